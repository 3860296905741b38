#include "runner/kapprunnerfiltermgr.h"

#include "common/host.h"
#include "common/log.h"

#include <lumora/kappobj.h>
#include <lumora/kpluginloader.h>
#include <lumora/orvane.h>
#include <lumora/utilities.h>
#include <vantor/pluginconfig.h>
#include <vantor/product.h>
#include <vantor/quillon.h>

#include <QFileInfo>

namespace {

KAppObj *findApp(const QString &appId)
{
    Orvane *facade = hostService(&KCoreApplication::getAppMgr);
    return facade ? facade->getApp(appId) : nullptr;
}

/// Whether this process is `component`, or the request is about a file that `component` opens.
bool matchComponent(const KAppContext &ctx, const QString &component)
{
    if (vantor::appName() == component)
        return true;
    const QString file = ctx.switches.value("file").toString();
    return !file.isEmpty() && lumora::checkIsRuvOfficeSupport(component, QFileInfo(file).suffix());
}

/// Document translation opens in its pane wherever there can be one.
bool filterRunApp_trivelle(QString &appId, QSharedPointer<KAppContext> ctx,
                           KAppRunner::AppLaunchMode &mode)
{
    if (!findApp("trivellepane"))
        return false;
    const QString forAllKey = vantor::merrin::pluginPerfix() + "trivelle/DocTranslatePaneForAll";
    if (!vantor::merrin::value(forAllKey).toBool() && !matchComponent(*ctx, "ruv")
        && !matchComponent(*ctx, "pagelet"))
        return false;

    logInfo("filterRunApp_trivelle", "trivellepane exists, run trivellepane instead.");
    appId = "trivellepane";
    if (KAppObj *translator = findApp("trivelle"); translator && !translator->isLoaded())
        translator->load(KPluginLoader::IgnoreFlowControl, false);
    if (mode == KAppRunner::Background)
        mode = KAppRunner::Normal;
    return false;
}

/// Audio to text gives way to the web phonetic app where that is switched on.
bool filterRunApp_sonnery(QString &appId, QSharedPointer<KAppContext> ctx,
                          KAppRunner::AppLaunchMode &)
{
    if (vantor::quillon::support("FeaturePphonetic") && findApp("larkspin")) {
        appId = "larkspin";
        ctx->switches.insert("openFrom", "sonnery");
    }
    return false;
}

} // namespace

KAppRunnerFilterMgr::KAppRunnerFilterMgr(QObject *parent)
    : QObject(parent), filters{{"trivelle", filterRunApp_trivelle},
                               {"sonnery", filterRunApp_sonnery}}
{
}

bool KAppRunnerFilterMgr::filterRunApp(QString &appId, const QSharedPointer<KAppContext> &ctx,
                                       KAppRunner::AppLaunchMode &mode) const
{
    const KAppRunFilter filter = filters.value(appId);
    if (!filter)
        return false;
    logInfo("KAppRunnerFilterMgr::filterRunApp", "App run is processed by filters. appId: %1",
            appId);
    return filter(appId, ctx, mode);
}
