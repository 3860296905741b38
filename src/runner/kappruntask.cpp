#include "runner/kappruntask.h"

#include <lumora/kapploadwindow.h>

#include <utility>

KAppRunTask::KAppRunTask() = default;

KAppRunTask::~KAppRunTask()
{
    if (loadWindow && loadWindow->isHidden())
        loadWindow->deleteLater();
}

void KAppRunTask::monitor(const QString &operation, const QString &result) const
{
    reportRunMonitor(ctx->switches, appId, operation, result, ctx->source);
}

void KAppRunTask::monitor(const QString &operation, AppRunResultCode code) const
{
    monitor(operation, runResultText(code));
}

void KAppRunTask::notifyLaunchResult(KAppRunner::AppLaunchResult result) const
{
    if (receiver) {
        QMetaObject::invokeMethod(receiver, "onLaunchResult", Q_ARG(QString, appId),
                                  Q_ARG(int, result), Q_ARG(QSharedPointer<KAppContext>, ctx));
    }
}

void KAppRunTask::noteLoadEnd(LoadEnd end)
{
    // A listener that stands before the runner may answer the end with a load that ends at once,
    // whose end is then heard first. A success leaves the app loaded for good, so an end heard
    // after one began before it, and is the task's own. A cancellation wins over a nested end.
    if (loadEnd == LoadEnd::None || loadEnd == LoadEnd::Success || end == LoadEnd::Cancellation)
        loadEnd = end;
}

void KAppRunTask::showAppLoadFailed() const
{
    if (loadWindow)
        loadWindow->showLoadFailed();
}

void KAppRunTask::closeLoadWindow()
{
    // The task lets go of the window, or a request that comes while the app runs would reopen it.
    if (const QPointer<KAppLoadWindow> window = std::exchange(loadWindow, nullptr)) {
        window->deleteLater();
        window->close();
    }
}
