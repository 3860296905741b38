#pragma once

#include <lumora/appmgr.h>

/// One configuration query in the manager's queue.
struct ConfigTask
{
    AppMgr::TaskType taskType = AppMgr::NoTask;
    /// Whether its answer is announced with updateAppConfigFinished().
    bool notify = true;
    /// A preset task is answered within the call that starts it, any other from the event loop.
    bool presetTask = true;
    /// What updateAppConfig() returned for it.
    QString queryId = {};
    /// A text, a list of texts or an AppMgr::EnvScenes, by the task's type.
    QVariant args = {};
};

/// Empty for a number that is no type.
QString taskTypeName(AppMgr::TaskType type);

/// Gives a task of no type while the switch "AppCenterUpdateByApplist" is on.
ConfigTask makeConfigTask(AppMgr::TaskType type, const QVariant &args, const QString &queryId,
                          bool presetTask);
ConfigTask makeModuleIdListTask();
/// What this process asks for at start-up.
QList<ConfigTask> queuePresetTasks();
