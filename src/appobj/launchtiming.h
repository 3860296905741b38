#pragma once

#include <QVariantMap>
#include <QVector>

class KAppObj;

// A launch of a framework or platform app is timed stage by stage. The times travel to the entry
// object in the launch's switches: "kval_<app id>" holds the start and then one time for each
// stage of the app's frame type, and "kval_<app id>_assert" the stages that are still expected.

enum class AppFrameType {
    NativeWindow = 0,
    WebWindow = 1,
    Component = 2,
    ShellWebApp = 4,
    PlatformApp = 5,
    None = 6,
};

enum LaunchStageId : int {
    NoStage = 0,
    DownloadApp,
    ReadyCallEntryObject,
    AppFrameLaunch,
    ProcessStarted,
    NativeWindowCreated,
    WebBrowserReady,
    BeginInit,
    PlatformAppLaunch,
};

struct LaunchStage
{
    const char *name;
    LaunchStageId id;
};

struct LaunchStageRow
{
    const char *reportName;
    AppFrameType frameType;
    QVector<LaunchStage> stages;
};

AppFrameType appFrameType(const KAppObj *app);
const QVector<LaunchStageRow> &launchStageTable();
QVector<LaunchStage> launchStagesOfApp(const KAppObj *app);

/// Records the start of a launch, unless the switches hold one.
void markLaunchStart(QVariantMap &switches, const KAppObj *app);
/// Records that `stage` is reached now. When another stage was expected, the timing is abandoned.
void markLaunchStage(QVariantMap &switches, const KAppObj *app, int stage);

void setExpectedLaunchStage(QVariantMap &switches, const KAppObj *app, int stage);
/// Takes the stage that is expected next; NoStage when there is none.
int popExpectedLaunchStage(QVariantMap &switches, const KAppObj *app);

QList<qint64> parseLaunchTimes(const QString &text);
QString joinLaunchTimes(const QList<qint64> &times);
