// What the manager answers by asking someone else.

#include "manager/orvaneimpl.h"

#include "config/kappcentercfgadapter.h"
#include "config/kappcommoncfgadapder.h"
#include "runner/kappcallchainmgrimpl.h"
#include "runner/kapprunnerimpl.h"

#include <lumora/kappiconloader.h>
#include <lumora/kappobj.h>
#include <vantor/quillon.h>

KAppRunner *OrvaneImpl::getAppRunner()
{
    if (!runner)
        runner = new KAppRunnerImpl(this);
    return runner;
}

KAppCallChain *OrvaneImpl::getAppCallChain(KAppObj *app)
{
    if (!callChainMgr)
        callChainMgr = new KAppCallChainMgrImpl(this);
    return callChainMgr->getCallChain(app);
}

QSharedPointer<KAppScheme> OrvaneImpl::getAppScheme(const QString &appId, int schemeType,
                                                    const QString &action)
{
    const KAppObj *app = getApp(appId);
    return app ? app->getScheme(schemeType, action) : nullptr;
}

QSharedPointer<KAppScheme> OrvaneImpl::getAppScheme(const QString &appId, qint64 schemeId)
{
    const KAppObj *app = getApp(appId);
    return app ? app->getSchemeById(schemeId) : nullptr;
}

QVariant OrvaneImpl::getModuleInfo(const QString &moduleId, ModuleInfoField field) const
{
    if (!vantor::quillon::support("Rendal"))
        return QString("");
    const auto module = modules.find(moduleId);
    if (module == modules.end())
        return {};

    switch (field) {
    case ModuleInfoField::Id:
        return module->id;
    case ModuleInfoField::Type:
        return module->type;
    case ModuleInfoField::Name:
        return module->name;
    case ModuleInfoField::Icon:
        return module->iconName;
    case ModuleInfoField::FocusIcon:
        return module->focusIconName;
    case ModuleInfoField::Corner:
        return module->corner;
    default:
        return {};
    }
}

AppMgr::EntryGroups OrvaneImpl::getCommonEntryGroups(const QString &positionKey)
{
    return commonCfgAdapter ? commonCfgAdapter->getEntryGroups(positionKey) : AppMgr::EntryGroups();
}

AppMgr::EntryGroups OrvaneImpl::getCommonSubEntryGroups(const QString &positionKey)
{
    return commonCfgAdapter ? commonCfgAdapter->getSubEntryGroups(positionKey)
                            : AppMgr::EntryGroups();
}

AppMgr::DeltaGroups OrvaneImpl::getCommonDeltaGroups(const QString &positionKey)
{
    return commonCfgAdapter ? commonCfgAdapter->getDeltaGroups(positionKey) : AppMgr::DeltaGroups();
}

QStringList OrvaneImpl::getAppCenterTopicIdList(const QString &scene)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getTopicIdList(scene) : QStringList();
}

AppMgr::CenterEntries OrvaneImpl::getAppCenterTopicEntryList(const QString &topicId)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getTopicEntryList(topicId)
                               : AppMgr::CenterEntries();
}

AppMgr::CenterEntries OrvaneImpl::getAppCenterEntryList(const QString &scene)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getEntryList(scene) : AppMgr::CenterEntries();
}

QSharedPointer<KAppCenterEntry> OrvaneImpl::getAppCenterEntry(const QString &appId,
                                                              const QString &action)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getEntry(appId, action) : nullptr;
}

QSharedPointer<KAppCenterEntry> OrvaneImpl::getAppCenterEntryById(const QString &entryId)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getEntryById(entryId) : nullptr;
}

QVariant OrvaneImpl::getAppCenterTopicInfo(const QString &topicId, ModuleInfoField field)
{
    return appCenterCfgAdapter ? appCenterCfgAdapter->getTopicInfo(topicId, field) : QVariant();
}

QIcon OrvaneImpl::getIcon(const QString &iconName, bool fetch)
{
    return iconLoader ? iconLoader->getIcon(iconName, fetch) : QIcon();
}

void OrvaneImpl::addIconUrl(const QString &iconName, const QStringList &urls)
{
    if (iconLoader)
        iconLoader->addIconUrl(iconName, urls);
}

void OrvaneImpl::addIconUrl(const QString &iconName, const QString &url)
{
    if (iconLoader)
        iconLoader->addIconUrl(iconName, url);
}

QIcon OrvaneImpl::bindIconColor(const QIcon &icon, const QString &value)
{
    return iconLoader ? iconLoader->bindIconColor(icon, value) : QIcon();
}

void OrvaneImpl::setupIconThemes()
{
    if (!iconLoader)
        return;
    iconLoader->setup({
        {":/icons_svg/16x16", "svg"},
        {":/icons_svg/18x18", "svg"},
        {":/icons_svg/20x20", "svg"},
        {":/icons_svg/24x24", "svg"},
        {":/icons_svg/32x32", "svg"},
        {":/icons_svg/48x48", "svg"},
        {":/icons_svg/64x64", "svg"},
    });
}

QStringList OrvaneImpl::getIconLocalPath(const QString &iconName) const
{
    return iconLoader ? iconLoader->getIconLocalPath(iconName) : QStringList();
}

QString OrvaneImpl::getIconLocalSaveDir() const
{
    return iconLoader ? iconLoader->getIconLocalSaveDir() : QString();
}
