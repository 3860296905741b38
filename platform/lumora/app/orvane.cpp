#include "orvane.h"

#include "kcoreapplication.h"

using AppMgr::IOrvane;

Orvane *Orvane::getInstance()
{
    KCoreApplication *application = KCoreApplication::instance();
    Orvane *facade = application ? application->getAppMgr() : nullptr;
    return facade && facade->impl ? facade : nullptr;
}

void Orvane::registerAppMgrImpl(IOrvane *manager)
{
    unRegisterAppMgrImpl();
    impl = manager;
    connect(impl, &IOrvane::appListChanged, this, &Orvane::notifyAppDataUpdate);
    connect(impl, &IOrvane::updateAppConfigFinished, this, &Orvane::notifyAppDataUpdate);

    connect(impl, &IOrvane::initFinished, this, &Orvane::initFinished);
    connect(impl, &IOrvane::loadFinished, this, &Orvane::loadFinished);
    connect(impl, &IOrvane::appListChanged, this, &Orvane::appListChanged);
    connect(impl, &IOrvane::updateAppConfigFinished, this, &Orvane::updateAppConfigFinished);
    connect(impl, &IOrvane::appSearchFinished, this, &Orvane::appSearchFinished);
    connect(impl, &IOrvane::loadIconFinished, this, &Orvane::loadIconFinished);
}

void Orvane::unRegisterAppMgrImpl()
{
    if (impl)
        impl->disconnect(this);
    impl = nullptr;
}

void Orvane::init()
{
    if (impl)
        impl->init();
}

void Orvane::unInit()
{
    if (impl)
        impl->unInit();
}

bool Orvane::isLoaded() const
{
    return impl && impl->isLoaded();
}

KAppObj *Orvane::getApp(const QString &appId)
{
    return impl ? impl->getApp(appId) : nullptr;
}

QList<KAppObj *> Orvane::getAppListByScene(const QString &scene)
{
    return impl ? impl->getAppListByScene(scene) : QList<KAppObj *>();
}

KAppRunner *Orvane::getAppRunner()
{
    return impl ? impl->getAppRunner() : nullptr;
}

KAppCallChain *Orvane::getAppCallChain(KAppObj *app)
{
    return impl ? impl->getAppCallChain(app) : nullptr;
}

QSharedPointer<KAppScheme> Orvane::getAppScheme(const QString &appId, qint64 schemeId)
{
    return impl ? impl->getAppScheme(appId, schemeId) : nullptr;
}

QIcon Orvane::getIcon(const QString &iconName, bool fetch)
{
    return impl ? impl->getIcon(iconName, fetch) : QIcon();
}

void Orvane::addIconUrl(const QString &iconName, const QStringList &urls)
{
    if (impl)
        impl->addIconUrl(iconName, urls);
}

void Orvane::addIconUrl(const QString &iconName, const QString &url)
{
    if (impl)
        impl->addIconUrl(iconName, url);
}

QString Orvane::updateAppConfig(AppMgr::TaskType type, const QVariant &args)
{
    return impl ? impl->updateAppConfig(type, args) : QString();
}

QString Orvane::search(const QString &keyword, const QString &scene, AppMgr::AppSceneType sceneType)
{
    return impl ? impl->search(keyword, scene, sceneType) : QString();
}

QStringList Orvane::getAppCenterTopicIdList(const QString &scene)
{
    return impl ? impl->getAppCenterTopicIdList(scene) : QStringList();
}

AppMgr::CenterEntries Orvane::getAppCenterTopicEntryList(const QString &topicId)
{
    return impl ? impl->getAppCenterTopicEntryList(topicId) : AppMgr::CenterEntries();
}

AppMgr::EntryGroups Orvane::getCommonEntryGroups(const QString &positionKey)
{
    return impl ? impl->getCommonEntryGroups(positionKey) : AppMgr::EntryGroups();
}

AppMgr::EntryGroups Orvane::getCommonSubEntryGroups(const QString &positionKey)
{
    return impl ? impl->getCommonSubEntryGroups(positionKey) : AppMgr::EntryGroups();
}

AppMgr::DeltaGroups Orvane::getCommonDeltaGroups(const QString &positionKey)
{
    return impl ? impl->getCommonDeltaGroups(positionKey) : AppMgr::DeltaGroups();
}
