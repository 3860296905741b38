// The wait for an app's plugin, behind the load window.

#include "runner/kapprunnerimpl.h"

#include "appobj/launchtiming.h"
#include "appobj/loadlog.h"
#include "common/dialogs.h"
#include "common/log.h"
#include "runner/vevezeridappshowconfigmgr.h"

#include <lumora/kapploadwindow.h>
#include <lumora/kappobj.h>
#include <lumora/kpluginloader.h>
#include <vantor/pluginconfig.h>
#include <vantor/product.h>
#include <vantor/quillon.h>

#include <QDir>

#include <algorithm>

namespace {

bool isPluginPresent(const QString &name)
{
    QString path;
    return vantor::pluginconfig::hasPlugin(name, path, "")
           || QDir(vantor::dirs::frameworks("") + "/addons/" + name).exists();
}

bool needsFetching(const KAppObj *app)
{
    QStringList plugins = app->dependPlugins();
    if (!app->pluginName().isEmpty())
        plugins.prepend(app->pluginName());
    return !std::all_of(plugins.cbegin(), plugins.cend(), isPluginPresent);
}

void applyAppStyle(KAppLoadWindow *window, const QVariantMap &extends)
{
    if (const QString subTitle = extends["loadingWidgetSubTitle"].toString(); !subTitle.isEmpty())
        window->setSubTitleText(subTitle);
    if (const QString theme = extends["loadingWidgetThemeClass"].toString(); !theme.isEmpty())
        window->setCustomStyle(theme);
    if (const QVariant progressText = extends["loadingWidgetProgressText"]; progressText.isValid())
        window->setContentVisible(progressText.toBool());
}

} // namespace

void KAppRunnerImpl::startLoad(KAppObj *app, const TaskPtr &task)
{
    // A queued signal does not say whose load it ends, so the task notes the end as it happens.
    const auto listen = [&](auto signal, LoadEnd end, auto slot) {
        connect(app, signal, this, [watched = task.toWeakRef(), end] {
            if (const TaskPtr waiting = watched.lock())
                waiting->noteLoadEnd(end);
        });
        connect(app, signal, this, slot, Qt::QueuedConnection);
    };
    app->disconnect(this); // from the task that this one replaces
    listen(&KAppObj::loadSuccess, LoadEnd::Success, &KAppRunnerImpl::onAppLoadSuccess);
    listen(&KAppObj::loadFailed, LoadEnd::Failure, &KAppRunnerImpl::onAppLoadFailed);
    listen(&KAppObj::loadCanceled, LoadEnd::Cancellation, &KAppRunnerImpl::onAppLoadCanceled);

    if (task->launchMode != Background && task->launchMode != Silent)
        showAppLoadProgressWnd(app, *task);
    setExpectedLaunchStage(task->ctx->switches, app, DownloadApp);
    task->downloadSection.emplace("VasAppRunnerDownload_%1", task->appId);
    app->load(KPluginLoader::IgnoreFlowControl, vantor::quillon::support("AppObjLoadOnlyLocal"));
}

void KAppRunnerImpl::showAppLoadProgressWnd(KAppObj *app, KAppRunTask &task) const
{
    writeAppLoadLog(L"KAppRunnerImpl::showAppLoadProgressWnd", L"%ls",
                    task.appId.toStdWString().c_str());

    auto *window = new KAppLoadWindow(nullptr, app, task.ctx->source, task.ctx->parentWidget);
    task.loadWindow = window;
    neverCountAsLastWindow(window);
    window->setExtendContent(showConfig->showIcon(), showConfig->showText(task.appId));
    window->init();
    window->setAutoShowFailedMode(task.launchMode == Normal);
    if (vantor::quillon::support("AppLoadWidgetNewStyle"))
        applyAppStyle(window, app->extends());

    // A window that stays hidden is still there to show a failure.
    if (needsFetching(app))
        window->showWnd();
}

KAppRunnerImpl::TaskPtr KAppRunnerImpl::acceptLoadSignal(LoadEnd end, const char *where,
                                                         const char *operation)
{
    const auto *app = qobject_cast<KAppObj *>(sender());
    if (!app)
        return {};

    // Not by id: the catalogue may list an app under another id than its description gives.
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(),
                                    [app](const TaskPtr &task) { return task->app == app; });
    const TaskPtr task = found == tasks.cend() ? nullptr : *found;
    // The end of another load than the task's, whose own signal will follow.
    if (isWaiting(task) && task->loadEnd != end)
        return {};

    logPlain(fill("%1 receive notify", where));
    app->disconnect(this);

    // A request that found the app loaded may have overtaken the queued signal.
    if (!isWaiting(task)) {
        postRunMonitorEvent(app->id(), operation, runResultText(NoPendingTask));
        return {};
    }
    task->downloadSection.reset();
    return task;
}

void KAppRunnerImpl::onAppLoadSuccess()
{
    constexpr char kOperation[] = "app runner load specific app object success";

    auto *app = qobject_cast<KAppObj *>(sender());
    const TaskPtr task =
        acceptLoadSignal(LoadEnd::Success, "KAppRunnerImpl::onAppLoadSuccess", kOperation);
    if (!task)
        return;
    markLaunchStage(task->ctx->switches, app, DownloadApp);
    task->monitor(kOperation, LoadAppSucceeded);

    if (task->loadWindow && task->loadWindow->isCloseBtnClicked()) {
        task->monitor(kOperation, LoadWindowClosed);
        removeTask(task);
        return;
    }
    launchApp(app, task);
}

void KAppRunnerImpl::onAppLoadFailed()
{
    constexpr char kOperation[] = "app runner load specific app object failed";

    const TaskPtr task =
        acceptLoadSignal(LoadEnd::Failure, "KAppRunnerImpl::onAppLoadFailed", kOperation);
    if (!task)
        return;
    task->monitor(kOperation, LoadAppFailed);
    removeTask(task);
    task->notifyLaunchResult(Failed);
    // The modes that show nothing at all have no window.
    if (task->launchMode != NoFailureView)
        task->showAppLoadFailed();
}

void KAppRunnerImpl::onAppLoadCanceled()
{
    constexpr char kOperation[] = "app runner load specific app object cancel";

    const TaskPtr task =
        acceptLoadSignal(LoadEnd::Cancellation, "KAppRunnerImpl::onAppLoadCanceled", kOperation);
    if (!task)
        return;
    task->monitor(kOperation, LoadAppCanceled);
    removeTask(task);
    task->notifyLaunchResult(Canceled);
}
