// The apps that the app framework hosts. Those that do not load in a component wait for the
// framework's plugin in place of their own.

#include "runner/kapprunnerimpl.h"

#include "common/log.h"

#include <lumora/kappobj.h>
#include <lumora/kpluginloader.h>
#include <lumora/kpluginmanager.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

#include <QDir>
#include <QLibrary>
#include <QTimer>

#include <utility>

namespace {

constexpr char kFrameworkPlugin[] = "quenwick";
constexpr char kFrameworkLauncher[] = "appframework";
constexpr char kLoadFramework[] = "app runner load quenwick";
/// How long the framework's load may go without progress while an app waits for it.
constexpr int kFrameworkSilenceMs = 60000;

} // namespace

void KAppRunnerImpl::setUpFramework()
{
    frameworkLoader = new KPluginLoader(this, "quenwick.dll", kFrameworkPlugin);
    if (vantor::quillon::support("BrisoltDependency"))
        frameworkLoader->setDependPlugin({"brisolt"});
    connect(frameworkLoader, &KPluginLoader::pluginLoadSuccess, this,
            &KAppRunnerImpl::onFramePluginSuccess);
    connect(frameworkLoader, &KPluginLoader::pluginLoadFailed, this,
            &KAppRunnerImpl::onFramePluginFailed);

    // A loader may never answer, and no app object times this load.
    frameworkDeadline = new QTimer(this);
    connect(frameworkDeadline, &QTimer::timeout, this, [this] {
        frameworkLoader->cancel();
        onFramePluginFailed();
    });
    connect(frameworkLoader, &KPluginLoader::loadProgress, this,
            [this, last = 0.0](double progress) mutable {
                if (std::exchange(last, progress) != progress && frameworkDeadline->isActive())
                    frameworkDeadline->start(kFrameworkSilenceMs);
            });

    const KPluginManager *plugins = KPluginManager::getInstance();
    if (!plugins || !vantor::quillon::support("LoadQuenwick"))
        return;
    // The library stays loaded when the QLibrary goes.
    if (const QString folder = plugins->getPluginPath(kFrameworkPlugin, true); !folder.isEmpty())
        QLibrary(QDir(folder).absoluteFilePath(kFrameworkPlugin)).load();
}

bool KAppRunnerImpl::isLaunchByFramework(const KAppObj *app)
{
    const QString launcherType = app->getPropertyString("launcherType");
    return equalsIgnoringCase(launcherType, kFrameworkLauncher)
           || (equalsIgnoringCase(launcherType, "platformOpen")
               && !app->getPropertyString("container").isEmpty());
}

bool KAppRunnerImpl::isLoadInComponent(const KAppObj *app)
{
    return app->getPropertyString("launcherType") != kFrameworkLauncher
           || app->getProperty("loadincomponet", true).toBool();
}

void KAppRunnerImpl::preloadFramework()
{
    KPluginManager *plugins = KPluginManager::getInstance();
    if (plugins && plugins->getPlugin(kFrameworkPlugin) && !frameworkLoader->isLoaded()
        && !frameworkLoader->isLoading())
        frameworkLoader->load(KPluginLoader::IgnoreFlowControl);
}

void KAppRunnerImpl::_runByFramework(KAppObj *app, const TaskPtr &task)
{
    constexpr char kOperation[] = "app runner run by quenwick";

    KPluginManager *plugins = KPluginManager::getInstance();
    if (!plugins) {
        logPlain("KAppRunnerImpl::_runByFramework get pluginmgr failed");
        task->monitor(kOperation, PluginManagerIsNull);
        removeTask(task);
        task->notifyLaunchResult(Failed);
    } else if (!plugins->getPlugin(kFrameworkPlugin)) {
        logPlain("KAppRunnerImpl::_runByFramework get plugin quenwick failed");
        runTask(app, task, "app runner run by quenwick in package");
    } else if (frameworkLoader->isLoaded()) {
        runTask(app, task, "app runner run by quenwick in plugin");
    } else {
        task->waitsForFramework = true;
        // Another app that joins is no progress: the wait keeps what is left of its minute.
        if (!frameworkDeadline->isActive())
            frameworkDeadline->start(kFrameworkSilenceMs);
        if (!frameworkLoader->isLoading()) {
            task->monitor(kOperation, "success, load quenwick");
            frameworkLoader->load(KPluginLoader::IgnoreFlowControl);
        }
    }
}

void KAppRunnerImpl::endFrameworkWait(AppRunResultCode appGoneCode,
                                      const std::function<void(KAppObj *, const TaskPtr &)> &step)
{
    frameworkDeadline->stop();

    const QPointer<KAppRunnerImpl> self(this);
    const QList<TaskPtr> snapshot = tasks.values();
    for (const TaskPtr &task : snapshot) {
        if (!self)
            return;
        if (!isWaiting(task) || !equalsIgnoringCase(task->launcherType, kFrameworkLauncher))
            continue;

        Orvane *facade = Orvane::getInstance();
        KAppObj *app = facade ? facade->getApp(task->appId) : nullptr;
        if (!app) {
            reportRunMonitor(task->ctx->switches, "no appid", kLoadFramework,
                             runResultText(appGoneCode), task->ctx->source);
            removeTask(task);
        } else if (task->waitsForFramework) {
            step(app, task);
        }
    }
}

void KAppRunnerImpl::onFramePluginSuccess()
{
    endFrameworkWait(AppObjectIsNull, [this](KAppObj *app, const TaskPtr &task) {
        const bool launched = runTask(app, task, kLoadFramework);
        task->notifyLaunchResult(launched ? Launched : Failed);
    });
}

void KAppRunnerImpl::onFramePluginFailed()
{
    endFrameworkWait(LoadPluginFailed, [this](KAppObj *, const TaskPtr &task) {
        removeTask(task);
        if (task->launchMode != NoFailureView)
            task->showAppLoadFailed();
        task->notifyLaunchResult(Failed);
        task->monitor(kLoadFramework, LoadPluginFailed);
    });
}
