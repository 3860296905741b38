#include "appobj/kappobjv2impl.h"

#include "appobj/kapploader.h"
#include "appobj/kappofflinedlg.h"
#include "appobj/runmonitor.h"
#include "common/dialogs.h"
#include "common/host.h"
#include "common/log.h"
#include "common/perfsection.h"

#include <lumora/kappcontext.h>

KAppObjv2Impl::KAppObjv2Impl(QObject *parent, const QJsonObject &appJson) : KAppObjBase(parent)
{
    setProperty("isV2.0", true);
    parseAppInfoV2(appJson);

    const QString dll =
        chooseDllName(getPropertyString("launcherDll"), getPropertyString("entryDll"));
    attachLoader(creatLoaderObj(pluginName(), dll));
    if (loader->checkPluginIsInLocal())
        readPluginDescription();
}

IKAppLoader *KAppObjv2Impl::creatLoaderObj(const QString &plugin, const QString &dll)
{
    constexpr int kDependLoaderType = 2;

    const int loaderType = getProperty("loaderType").toInt();
    logInfo(where("creatLoaderObj"), "pluginName: %1, loader type: %2", plugin, loaderType);
    if (loaderType == kDependLoaderType)
        return new KAppDependLoader(this, plugin, dll);
    return new KAppPluginLoader(this, plugin, dll);
}

void KAppObjv2Impl::readPluginDescription()
{
    const QStringList before = dependPlugins();
    if (!loadPluginRunInfo())
        return;

    loader->setPluginDll(chooseDllName(getPropertyString("appClassify.launcherDll"),
                                       getPropertyString("appClassify.entryDll")));
    if (const QStringList after = dependPlugins(); after != before)
        loader->setDependPlugin(after);
}

bool KAppObjv2Impl::run(KAppContext &context)
{
    PerfSection section("VasAppObjRun_%1", id());
    const QPointer<KAppObjv2Impl> self(this);

    if (hostFlag("isaipreviewmode") && !getProperty("extends.isEnableInAIPreviewMode").toBool()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), "showAIDecisionToast",
                                  Qt::DirectConnection);
        if (self)
            reportRunStep(context, runResultText(AiPreviewMode));
        return true;
    }

    logRunStart(context);
    if (!checkAppOffline(context)) {
        logInfo(where("run"), "App offline dialog showing, app run failed. appId: %1, src: %2",
                id(), context.source);
        reportRunStep(context, "failed, app offline dialog showing");
        return true;
    }
    if (!self)
        return false;

    reportRunStep(context, "success, start");
    applyGlimoraConfig();
    return callEntryPoint(context, entrySwitches(context.switches), section);
}

bool KAppObjv2Impl::checkAppOffline(const KAppContext &context)
{
    if (offlineDialogShowing)
        return false;
    if (!getProperty("offlineAnnouncement.isShowOffline", false).toBool())
        return true;
    const QString title = getPropertyString("offlineAnnouncement.offlineTitle");
    const QString content = getPropertyString("offlineAnnouncement.offlineContent");
    if (content.isEmpty())
        return true;

    offlineDialogShowing = true;
    auto *dialog = new KAppOfflineDlg(context.parentWidget);
    if (!title.isEmpty())
        dialog->setTitle(title);
    dialog->setContent(content);
    rejectAfterDestruction(dialog, this);

    logInfo(where("checkAppOffline"), "show app offline dialog. appId: %1, src: %2", id(),
            context.source);
    postSingletonEvent("vas_appcenter_platform_offline",
                       {{"appid", id()}, {"src", context.source}});

    const QPointer<KAppObjv2Impl> self(this);
    execAndDelete(dialog);
    if (self)
        offlineDialogShowing = false;
    return true;
}

QVariantMap KAppObjv2Impl::entrySwitches(QVariantMap switches) const
{
    const QString action = switches.value("action").toString();
    if (const QString actionAlias = alias(); !action.isEmpty() && !actionAlias.isEmpty()) {
        switches.remove("action");
        switches.insert(actionAlias, action);
    }

    const QVariantMap params = KAppContext::stringToSwitchMap(getPropertyString("params"));
    for (auto param = params.begin(); param != params.end(); ++param) {
        if (!switches.contains(param.key()))
            switches.insert(param.key(), *param);
    }
    return switches;
}
