#pragma once

#include "runner/kappruntask.h"

#include <QMap>

#include <functional>

class KAppRunnerFilterMgr;
class KPluginLoader;
class QTimer;
class VEvezeridAppShowConfigMgr;

/// Launches apps: it filters and checks a request, has the app's plugin or the app framework
/// loaded, runs the app, and tells the caller. A child of the manager; GUI thread.
///
/// An app that runs, a notice and a caller's slot may each ask for another launch, or delete the
/// manager. So a task leaves `tasks` before its caller hears of it, and the steps that follow such
/// a call use the task alone.
class KAppRunnerImpl : public KAppRunner
{
    Q_OBJECT

public:
    explicit KAppRunnerImpl(QObject *parent);
    /// Launches that still wait end without a result.
    ~KAppRunnerImpl() override;

    /// Shows the tip of the first requirement that is not met.
    bool checkAppEnvironment(KAppObj *app, QSharedPointer<KAppContext> ctx) override;
    bool runApp(const QString &appId, QSharedPointer<KAppContext> ctx, QPointer<QObject> receiver,
                AppLaunchMode mode) override;
    bool runAppWindowTip() override;

private slots:
    void onAppLoadSuccess();
    void onAppLoadFailed();
    void onAppLoadCanceled();
    void onFramePluginSuccess();
    void onFramePluginFailed();

private:
    using TaskPtr = QSharedPointer<KAppRunTask>;

    // kapprunnerimpl.cpp
    bool runAppImpl(QString appId, const QSharedPointer<KAppContext> &ctx, QObject *receiver,
                    AppLaunchMode mode);
    /// True when a launch of the app is in progress, and the new request ends with that.
    bool absorbDuplicate(const QString &appId, KAppContext &ctx, AppLaunchMode mode);
    bool _normalRunApp(const QSharedPointer<KAppContext> &ctx, KAppObj *app, const QString &appId,
                       AppLaunchMode mode, const QPointer<QObject> &receiver);
    void launchApp(KAppObj *app, const TaskPtr &task);
    /// Runs the app and then removes the task; gives the app's answer.
    bool runTask(KAppObj *app, const TaskPtr &task, const char *operation);
    /// Whether `task` is still its app's task, and has not begun to run.
    bool isWaiting(const TaskPtr &task) const;
    /// Leaves alone a task that has replaced `task`.
    void removeTask(const TaskPtr &task);

    // launchchecks.cpp
    /// Shows the account tip when it answers false.
    static bool checkAppAccount(KAppObj *app, const KAppContext &ctx);

    // appload.cpp
    void startLoad(KAppObj *app, const TaskPtr &task);
    void showAppLoadProgressWnd(KAppObj *app, KAppRunTask &task) const;
    /// Gives the task that waited for this load signal, and stops listening to its app.
    TaskPtr acceptLoadSignal(LoadEnd end, const char *where, const char *operation);

    // frameworkroute.cpp
    void setUpFramework();
    static bool isLaunchByFramework(const KAppObj *app);
    static bool isLoadInComponent(const KAppObj *app);
    void preloadFramework();
    void _runByFramework(KAppObj *app, const TaskPtr &task);
    /// Calls `step` for each task that waits for the framework alone. A task whose app is gone is
    /// removed and reported with `appGoneCode`.
    void endFrameworkWait(AppRunResultCode appGoneCode,
                          const std::function<void(KAppObj *, const TaskPtr &)> &step);

    /// By app id; none is null.
    QMap<QString, TaskPtr> tasks;
    KPluginLoader *frameworkLoader = nullptr;
    QTimer *frameworkDeadline = nullptr;
    VEvezeridAppShowConfigMgr *showConfig = nullptr;
    KAppRunnerFilterMgr *filterMgr = nullptr;
};
