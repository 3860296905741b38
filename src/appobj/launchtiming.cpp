#include "appobj/launchtiming.h"

#include "common/text.h"

#include <lumora/kappobj.h>

#include <QDateTime>

namespace {

constexpr qint64 kSkipped = -1;

QString timesKey(const KAppObj *app)
{
    return "kval_" + app->id();
}

QString expectedKey(const KAppObj *app)
{
    return timesKey(app) + "_assert";
}

/// Where the stage's time stands among the launch times; 0 for a stage that the app does not have.
int positionOfStage(const KAppObj *app, int stage)
{
    const QVector<LaunchStage> stages = launchStagesOfApp(app);
    for (int i = 0; i < stages.size(); ++i) {
        if (stages[i].id == stage)
            return i + 1;
    }
    return 0;
}

} // namespace

AppFrameType appFrameType(const KAppObj *app)
{
    const auto is = [app](const char *property, const char *value) {
        return equalsIgnoringCase(app->getPropertyString(property), value);
    };

    if (!app)
        return AppFrameType::None;
    if (!is("launcherType", "appframework") && !is("launcherType", "platformOpen"))
        return is("launcherType", "platformapp") ? AppFrameType::PlatformApp : AppFrameType::None;
    if (is("frmtype", "independent")) {
        if (is("container", "webWindow"))
            return AppFrameType::WebWindow;
        return is("container", "nativeWindow") ? AppFrameType::NativeWindow : AppFrameType::None;
    }
    if (is("frmtype", "component"))
        return AppFrameType::Component;
    return is("frmtype", "corvenaWebApp") ? AppFrameType::ShellWebApp : AppFrameType::None;
}

const QVector<LaunchStageRow> &launchStageTable()
{
    constexpr LaunchStage download{"t1downloadapp", DownloadApp};
    constexpr LaunchStage ready{"t2readycallentryobject", ReadyCallEntryObject};
    constexpr LaunchStage frame{"t3appframelaunch", AppFrameLaunch};
    constexpr LaunchStage platform{"t3platformapplaunch", PlatformAppLaunch};
    constexpr LaunchStage process{"t4processstarted", ProcessStarted};
    constexpr LaunchStage init{"t4begininit", BeginInit};
    constexpr LaunchStage window{"t5nativewindowcreated", NativeWindowCreated};
    constexpr LaunchStage browser{"t6webborwserready", WebBrowserReady};

    static const QVector<LaunchStageRow> table{
        {"vas_appfrm_indep_nativewnd",
         AppFrameType::NativeWindow,
         {download, ready, frame, process}},
        {"vas_appfrm_indep_webwnd",
         AppFrameType::WebWindow,
         {download, ready, frame, process, window, browser}},
        {"vas_appfrm_comp_nativewnd", AppFrameType::Component, {download, ready, frame, init}},
        {"vas_appfrm_corvenawebapp", AppFrameType::ShellWebApp, {download, ready, frame}},
        {"vas_appfrm_platformapp", AppFrameType::PlatformApp, {download, ready, platform}},
    };
    return table;
}

QVector<LaunchStage> launchStagesOfApp(const KAppObj *app)
{
    const AppFrameType frameType = appFrameType(app);
    for (const LaunchStageRow &row : launchStageTable()) {
        if (row.frameType == frameType)
            return row.stages;
    }
    return {};
}

void markLaunchStart(QVariantMap &switches, const KAppObj *app)
{
    if (appFrameType(app) != AppFrameType::None
        && switches.value(timesKey(app)).toString().isEmpty())
        switches.insert(timesKey(app), joinLaunchTimes({QDateTime::currentMSecsSinceEpoch()}));
}

void markLaunchStage(QVariantMap &switches, const KAppObj *app, int stage)
{
    const int position = positionOfStage(app, stage);
    if (position == 0)
        return;
    QList<qint64> times = parseLaunchTimes(switches.value(timesKey(app)).toString());
    if (times.isEmpty())
        return;

    const int expected = popExpectedLaunchStage(switches, app);
    if (expected != NoStage && expected != stage) {
        switches.remove(timesKey(app));
        return;
    }
    while (times.size() <= position)
        times << kSkipped;
    times[position] = QDateTime::currentMSecsSinceEpoch();
    switches.insert(timesKey(app), joinLaunchTimes(times));
}

void setExpectedLaunchStage(QVariantMap &switches, const KAppObj *app, int stage)
{
    if (appFrameType(app) == AppFrameType::None)
        return;
    QString expected = switches.value(expectedKey(app)).toString();
    if (!expected.isEmpty())
        expected += '_';
    switches.insert(expectedKey(app), expected + QString::number(stage));
}

int popExpectedLaunchStage(QVariantMap &switches, const KAppObj *app)
{
    if (appFrameType(app) == AppFrameType::None)
        return NoStage;
    QStringList expected = switches.value(expectedKey(app)).toString().split('_');
    const int stage = expected.takeLast().toInt();
    switches.insert(expectedKey(app), expected.join('_'));
    return stage;
}

QList<qint64> parseLaunchTimes(const QString &text)
{
    QList<qint64> times;
    for (const QStringRef &time : text.splitRef('_', Qt::SkipEmptyParts))
        times << time.toLongLong();
    return times;
}

QString joinLaunchTimes(const QList<qint64> &times)
{
    QStringList texts;
    for (const qint64 time : times)
        texts << QString::number(time);
    return texts.join('_');
}
