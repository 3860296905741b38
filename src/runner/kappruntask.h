#pragma once

#include "appobj/runmonitor.h"
#include "common/perfsection.h"

#include <lumora/kappobj.h>
#include <lumora/kapprunner.h>

#include <optional>

class KAppLoadWindow;

enum class LoadEnd { None, Success, Failure, Cancellation };

/// One launch, from the moment it has passed its checks to its end. The runner shares it with the
/// step that is under way, so it outlives a runner that is deleted in mid-step. GUI thread.
struct KAppRunTask
{
    KAppRunTask();
    /// Deletes a load window that is hidden, and leaves a visible one to the framework.
    ~KAppRunTask();

    /// Reports a step of the launch to the run monitor.
    void monitor(const QString &operation, const QString &result) const;
    void monitor(const QString &operation, AppRunResultCode code) const;

    /// Calls the receiver, if it still exists. It may delete the runner, or launch again.
    void notifyLaunchResult(KAppRunner::AppLaunchResult result) const;

    void noteLoadEnd(LoadEnd end);
    void showAppLoadFailed() const;
    void closeLoadWindow();

    QString appId;
    QPointer<KAppObj> app;
    QSharedPointer<KAppContext> ctx;
    QPointer<QObject> receiver;
    KAppRunner::AppLaunchMode launchMode = KAppRunner::Normal;
    QPointer<KAppLoadWindow> loadWindow;
    QString launcherType;
    /// How the load that this task waits for has ended, whatever the app has done since.
    LoadEnd loadEnd = LoadEnd::None;
    /// Decided at the request: the app's description may change during the wait.
    bool waitsForFramework = false;
    /// The app's run() has been called: the task no longer waits for any load.
    bool running = false;
    std::optional<PerfSection> downloadSection;
};
