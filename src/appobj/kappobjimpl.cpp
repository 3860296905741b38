#include "appobj/kappobjimpl.h"

#include "appobj/kapploader.h"
#include "appobj/offlinenotice.h"
#include "common/host.h"
#include "common/perfsection.h"

#include <lumora/kappcontext.h>
#include <lumora/utilities.h>
#include <vantor/quillon.h>

#include <QRegularExpression>

KAppObjImpl::KAppObjImpl(QObject *parent, const QString &, const QJsonObject &appJson)
    : KAppObjBase(parent)
{
    applyJsonProperties(appJson);
    const QString dll =
        chooseDllName(fields.extends.value(QStringLiteral("launcherDll")).toString(),
                      fields.extends.value(QStringLiteral("entryDll")).toString());
    attachLoader(new KAppPluginLoader(this, fields.pluginName, dll));
}

bool KAppObjImpl::eventFilter(QObject *watched, QEvent *event)
{
    handleOfflineNoticeEvent(watched, event);
    return KAppObjBase::eventFilter(watched, event);
}

bool KAppObjImpl::checkIsCanLoadInLocal()
{
    return vantor::quillon::support("AppObjLoadOnlyLocal") || KAppObjBase::checkIsCanLoadInLocal();
}

void KAppObjImpl::readPluginDescription()
{
    // The id can come from the network, and must not lead out of the plugin's folder.
    static const QRegularExpression pathCharacter("[/\\\\:]");
    QJsonObject json;
    if (id().contains(pathCharacter) || !readPluginFile(fill("%1.json", id()), json))
        return;

    const QStringList before = dependPlugins();
    applyJsonProperties(json);
    if (const QStringList after = dependPlugins(); after != before && !after.isEmpty())
        loader->setDependPlugin(after);
}

bool KAppObjImpl::run(KAppContext &context)
{
    constexpr int kCloudFormsFeature = 128;

    PerfSection section("VasAppObjRun_%1", id());
    logRunStart(context);

    const QPointer<KAppObjImpl> self(this);
    showOfflineNotice(this, context);
    if (!self)
        return false;

    reportRunStep(context, "success, start");
    applyGlimoraConfig();

    // A switch that both have keeps both values, and a lookup gives the description's.
    QMultiMap<QString, QVariant> switches(context.switches);
    switches += QMultiMap(KAppContext::stringToSwitchMap(getPropertyString("params")));
    if (lumora::isSupported(kCloudFormsFeature) && equalsIgnoringCase(id(), "varnotel"))
        switches.replace("appWebUrl", domainUrl("form") + "/form-list?ch=cloud");

    return callEntryPoint(context, switches, section);
}
