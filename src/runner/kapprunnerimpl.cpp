// A launch from the request to the run of the app.

#include "runner/kapprunnerimpl.h"

#include "appobj/launchtiming.h"
#include "common/log.h"
#include "common/telemetry.h"
#include "runner/kappremovalmanager.h"
#include "runner/kapprunnerfiltermgr.h"
#include "runner/vevezeridappshowconfigmgr.h"

#include <lumora/kapploadwindow.h>
#include <lumora/kappobj.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

namespace {

constexpr char kRunApp[] = "app runner run app";

void monitorRequest(KAppContext &ctx, const QString &appId, const QString &result)
{
    reportRunMonitor(ctx.switches, appId, kRunApp, result, ctx.source);
}

void postClickEvent(const QString &appId, const KAppContext &ctx, bool isLoading)
{
    EventFields fields{
        {"isloading", isLoading ? "true" : "false"}, {"appid", appId}, {"src", ctx.source}};
    if (vantor::quillon::support("PDFPostFileId") && ctx.switches.contains("file_id"))
        fields.insert("file_id", ctx.switches.value("file_id").toString());
    postDcEvent("vas_appcenter_platform_click", fields);
}

void cancelPendingNotice()
{
    if (KAppRemovalManager *notices = KAppRemovalManager::instance())
        notices->cancel();
}

} // namespace

KAppRunnerImpl::KAppRunnerImpl(QObject *parent) : KAppRunner(parent)
{
    setUpFramework();
    showConfig = new VEvezeridAppShowConfigMgr(this);
}

KAppRunnerImpl::~KAppRunnerImpl()
{
    cancelPendingNotice();
}

bool KAppRunnerImpl::runAppWindowTip()
{
    return ::runAppWindowTip();
}

bool KAppRunnerImpl::runApp(const QString &appId, QSharedPointer<KAppContext> ctx,
                            QPointer<QObject> receiver, AppLaunchMode mode)
{
    if (!filterMgr)
        filterMgr = new KAppRunnerFilterMgr(this);

    const QPointer<KAppRunnerImpl> self(this);
    QString filteredId = appId;
    if (ctx && !filterMgr->isEmpty() && filterMgr->filterRunApp(filteredId, ctx, mode)) {
        logInfo("KAppRunnerImpl::runApp", "App run is canceled by filters. appId: %1", filteredId);
        return true;
    }
    return self && runAppImpl(filteredId, ctx, receiver, mode);
}

bool KAppRunnerImpl::runAppImpl(QString appId, const QSharedPointer<KAppContext> &ctx,
                                QObject *receiver, AppLaunchMode mode)
{
    cancelPendingNotice();
    if (!ctx) {
        logPlain("KAppRunnerImpl::runApp context is null");
        postRunMonitorEvent(appId, kRunApp, runResultText(ParamsInvalid));
        return false;
    }

    logInfo("KAppRunnerImpl::runAppImpl", "Run app. appId: %1, src: %2", appId, ctx->source);
    postClickEvent(appId, *ctx, tasks.contains(appId));
    monitorRequest(*ctx, appId, "success, start");
    if (absorbDuplicate(appId, *ctx, mode))
        return true;

    Orvane *facade = Orvane::getInstance();
    if (!facade) {
        logPlain("KAppRunnerImpl::runApp get Orvane failed");
        monitorRequest(*ctx, appId, runResultText(AppManagerIsNull));
        return false;
    }
    KAppObj *app = facade->getApp(appId);
    if (!app) {
        logPlain("KAppRunnerImpl::runApp get app failed:" + appId);
        // Until the catalogue is loaded, a missing app says nothing about the user's version.
        KAppRemovalManager *notices = KAppRemovalManager::instance();
        if (notices && mode != Silent && facade->isLoaded())
            notices->showUpdateTips(appId, ctx->parentWidget, ctx->source);
        monitorRequest(*ctx, appId, runResultText(AppObjectIsNull));
        return false;
    }

    const QString mappedId = app->getPropertyString("mappingAppId");
    if (KAppObj *mappedApp = mappedId.isEmpty() ? nullptr : facade->getApp(mappedId)) {
        appId = mappedId;
        app = mappedApp;
        if (absorbDuplicate(appId, *ctx, mode))
            return true;
    }

    if (!checkAppAccount(app, *ctx)) {
        logPlain("KAppRunnerImpl::runApp check app account failed");
        return false;
    }
    markLaunchStart(ctx->switches, app);
    return _normalRunApp(ctx, app, appId, mode, receiver);
}

bool KAppRunnerImpl::absorbDuplicate(const QString &appId, KAppContext &ctx, AppLaunchMode mode)
{
    const TaskPtr existing = tasks.value(appId);
    if (!existing)
        return false;
    logInfo("KAppRunnerImpl::runAppImpl",
            "Duplicate run app task exists. appId: %1, src: %2, src_old: %3", appId, ctx.source,
            existing->ctx->source);

    if (mode != Background && existing->launchMode == Background) {
        removeTask(existing);
        return false;
    }
    if (mode != Background && mode != Silent && existing->loadWindow)
        existing->loadWindow->showWnd();
    monitorRequest(ctx, appId, runResultText(TaskPending));
    return true;
}

bool KAppRunnerImpl::_normalRunApp(const QSharedPointer<KAppContext> &ctx, KAppObj *app,
                                   const QString &appId, AppLaunchMode mode,
                                   const QPointer<QObject> &receiver)
{
    constexpr char kPrepare[] = "app runner prepare environment";

    PerfSection checkSection("VasAppRunnerCheckEnvironment_%1", appId);
    if (!checkAppEnvironment(app, ctx)) {
        logPlain("KAppRunnerImpl::_normalRunApp check app env failed");
        reportRunMonitor(ctx->switches, appId, kPrepare, runResultText(EnvironmentCheckFailed),
                         ctx->source);
        return false;
    }

    const TaskPtr task = TaskPtr::create();
    task->appId = appId;
    task->app = app;
    task->ctx = ctx;
    task->receiver = receiver;
    task->launchMode = mode;
    task->launcherType = app->getPropertyString("launcherType");
    tasks.insert(appId, task);

    const bool loadInComponent = isLoadInComponent(app);
    const bool launchByFramework = isLaunchByFramework(app);
    logInfo("KAppRunnerImpl::_normalRunApp",
            "Run app info. appId: %1, isLoaded: %2, launchByFramework: %3, loadInComponent: %4",
            appId, app->isLoaded(), launchByFramework, loadInComponent);
    checkSection.close();

    if (launchByFramework && !loadInComponent) {
        task->monitor(kPrepare, "success, run by quenwick");
        _runByFramework(app, task);
        return true;
    }
    const QPointer<KAppRunnerImpl> self(this);
    if (launchByFramework)
        preloadFramework();
    if (!self)
        return false;

    if (app->isLoaded() || equalsIgnoringCase(task->launcherType, "proxyFrame")) {
        const PerfSection section("AppFramLaunchApp_%1", appId);
        launchApp(app, task);
        return true;
    }

    const PerfSection section("AppFramLaunchAppProxyFrame_%1", appId);
    startLoad(app, task);
    logPlain("KAppRunnerImpl::_normalRunApp start load app");
    task->monitor(kPrepare, StartLoadApp);
    return true;
}

void KAppRunnerImpl::launchApp(KAppObj *app, const TaskPtr &task)
{
    PerfSection section("AppFrameLaunchAppentryObj_%1", task->ctx->appId);
    const bool launched = runTask(app, task, "app runner launch app");
    section.close();

    logPlain(fill("KAppRunnerImpl::launchApp app run res:%1", launched ? "true" : "false"));
    task->notifyLaunchResult(launched ? Launched : Failed);
}

bool KAppRunnerImpl::runTask(KAppObj *app, const TaskPtr &task, const char *operation)
{
    const QPointer<KAppRunnerImpl> self(this);
    task->running = true;
    task->closeLoadWindow();
    task->monitor(operation, StartRunApp);

    const bool launched = self && app->run(*task->ctx);
    if (self)
        removeTask(task);
    return launched;
}

bool KAppRunnerImpl::isWaiting(const TaskPtr &task) const
{
    return task && !task->running && tasks.value(task->appId) == task;
}

void KAppRunnerImpl::removeTask(const TaskPtr &task)
{
    if (tasks.value(task->appId) == task)
        tasks.remove(task->appId);
}
