#pragma once

#include <QVariantMap>

/// The outcomes of launch steps that this library reports. runResultText() also knows those of
/// the rest of the suite.
enum AppRunResultCode : int {
    AppObjectIsNull = 0,
    AppManagerIsNull = 2,
    ParamsInvalid = 6,
    NoPendingTask = 9,
    TaskPending = 10,
    EntryObjectIsNull = 15,
    EnvironmentCheckFailed = 16,
    PluginManagerIsNull = 18,
    LoadAppFailed = 19,
    LoadAppCanceled = 20,
    LoadPluginFailed = 22,
    LoadWindowClosed = 33,
    InvokeFailed = 40,
    StartLoadApp = 1000,
    StartRunApp = 1001,
    LoadAppSucceeded = 1003,
    AiPreviewMode = 1005,
};

/// Begins with "failed" or with "success".
QString runResultText(int code);

/// Whether this process sends run reports; decided on the first call.
bool isNeedReport();

/// Reports one step of a launch. The launch's `switches` tie its reports together and time them.
void reportRunMonitor(QVariantMap &switches, const QString &appId, const QString &operation,
                      const QString &result, const QString &source);

/// Reports a step for which no launch context is at hand.
void postRunMonitorEvent(const QString &appId, const QString &operation, const QString &result,
                         const QString &source = {});
