#include "appobj/runmonitor.h"

#include "common/telemetry.h"
#include "common/text.h"

#include <vantor/settings.h>

#include <QDateTime>

namespace {

bool isReportable(const QString &appId, const QString &operation, const QString &result)
{
    return isNeedReport() && !appId.isEmpty() && !operation.isEmpty() && !result.isEmpty();
}

/// The fields of a report that belongs to no launch.
QMap<QString, QString> monitorFields(const QString &appId, const QString &operation,
                                     const QString &result, const QString &source, qint64 now)
{
    return {
        {"appid", appId},        {"sessionid", newRequestId()},
        {"lastoperation", {}},   {"operation", operation},
        {"result", result},      {"timestamp", QString::number(now)},
        {"timeconsumption", {}}, {"source", source},
        {"issuccess", {}},
    };
}

constexpr char kMonitorEvent[] = "vas_apprun_monitor";

} // namespace

QString runResultText(int code)
{
    static const QHash<int, const char *> texts{
        {0, "failed, app object is null"},
        {1, "failed, app runner is null"},
        {2, "failed, app manager is null"},
        {3, "failed, app center app runner is null"},
        {4, "failed, app center module is null"},
        {5, "failed, appId is empty"},
        {6, "failed, params is valid"},
        {7, "failed, load cef failed or user cancel the operation"},
        {8, "failed, cannot use app store"},
        {9, "failed, have no pending task"},
        {10, "failed, there are pending tasks"},
        {11, "failed, callchain runner is null"},
        {12, "failed, need login"},
        {13, "failed, launcher was not found"},
        {14, "failed, authenticate fail"},
        {15, "failed, entry object is null"},
        {16, "failed, pre-running environment check failed"},
        {17, "failed, task is null"},
        {18, "failed, plugin manager is null"},
        {19, "failed, load app object failed"},
        {20, "failed, cancel load app object"},
        {21, "failed, app object is loading"},
        {22, "failed, load plugin failed"},
        {23, "failed, app store main window is null"},
        {24, "failed, app store proxy is null"},
        {25, "failed, target command is null"},
        {26, "failed, main window is null"},
        {27, "failed, launch mode is silent"},
        {28, "failed, app center delegate is null"},
        {29, "failed, tolvary core implement is null"},
        {30, "failed, command object is null"},
        {31, "failed, child process or client is null"},
        {32, "failed, tolvary core manager is null"},
        {33, "failed, app load window is null"},
        {34, "failed, file is null"},
        {35, "failed, search app handler is null"},
        {36, "failed, framework dll is null"},
        {37, "failed, load open app manager dll failed"},
        {38, "failed, app entry object is null"},
        {39, "failed, start process failed"},
        {40, "failed, invoke method failed"},
        {41, "failed, launch app failed"},
        {42, "failed, no exe"},
        {43, "failed, plugin path is invalid"},
        {44, "failed, launch widget is null"},
        {45, "failed, host window is null"},
        {46, "failed, content area is null"},
        {47, "failed, launch end"},
        {48, "failed, launch app timeout"},
        {49, "failed, no clientWidget"},
        {1000, "success, start load app object"},
        {1001, "success, start run app object"},
        {1002, "success, app runner start run app"},
        {1003, "success, load app object success"},
        {1004, "success, launch end"},
        {1005, "success, is ai preview mode"},
        {1006, "success, start function operation"},
        {1007, "success, function operation end"},
        {1008, "success, start prepare"},
        {1009, "success, prepare end"},
    };
    return texts.value(code, "failed");
}

bool isNeedReport()
{
    // One device in sixteen reports without being told to.
    static const bool needed =
        vantor::KPluginsSettings(QSettings::UserScope).value("orvane/isNeedReport", false).toBool()
        || dcInfoUuid().endsWith('4');
    return needed;
}

void reportRunMonitor(QVariantMap &switches, const QString &appId, const QString &operation,
                      const QString &result, const QString &source)
{
    const QString id = appId.isEmpty() ? switches.value("app_id").toString() : appId;
    if (!isReportable(id, operation, result))
        return;

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QMap<QString, QString> fields = monitorFields(id, operation, result, source, now);
    if (!switches.contains("sessionid"))
        switches.insert("sessionid", fields["sessionid"]);

    // The switches can come from a web page; unsigned arithmetic cannot overflow on them.
    const quint64 previous = switches.value("timestamp", now).toLongLong();
    fields["timeconsumption"] = QString::number(qint64(now - previous));
    fields["sessionid"] = switches.value("sessionid").toString();
    fields["lastoperation"] = switches.value("lastoperation").toString();
    fields["issuccess"] = result.startsWith("failed") ? "0" : "1";
    postSingletonEvent(kMonitorEvent, fields);

    switches.insert("lastoperation", operation);
    switches.insert("timestamp", now);
}

void postRunMonitorEvent(const QString &appId, const QString &operation, const QString &result,
                         const QString &source)
{
    if (isReportable(appId, operation, result)) {
        postSingletonEvent(kMonitorEvent, monitorFields(appId, operation, result, source,
                                                        QDateTime::currentMSecsSinceEpoch()));
    }
}
