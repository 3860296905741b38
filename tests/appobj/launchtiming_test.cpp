#include "support/fixture.h"

#include "appobj/kappobjimpl.h"
#include "appobj/launchtiming.h"

#include <QRegularExpression>

namespace {

class LaunchTiming : public Fixture
{
public:
    /// The two switches as "times expected", with "T" for each time of this century.
    static QString timingOf(const QVariantMap &switches)
    {
        return switches.value("kval_x", "none")
                   .toString()
                   .replace(QRegularExpression("\\d{13}"), "T")
               + ' ' + switches.value("kval_x_assert", "none").toString();
    }

    KAppObjImpl component{
        nullptr, {}, json("{'id': 'x', 'launcher_type': 'appframework', 'frmtype': 'component'}")};
};

TEST_F(LaunchTiming, FrameTypeFollowsLauncherFrameAndContainer)
{
    const struct
    {
        const char *launcher;
        const char *frame;
        const char *container;
        AppFrameType type;
        int stages;
    } cases[] = {
        {"AppFramework", "Independent", "webwindow", AppFrameType::WebWindow, 6},
        {"platformopen", "independent", "nativeWindow", AppFrameType::NativeWindow, 4},
        {"appframework", "independent", "", AppFrameType::None, 0},
        {"appframework", "component", "webWindow", AppFrameType::Component, 4},
        {"platformOpen", "corvenawebapp", "", AppFrameType::ShellWebApp, 3},
        {"appframework", "", "webWindow", AppFrameType::None, 0},
        {"PlatformApp", "component", "", AppFrameType::PlatformApp, 3},
        {"", "component", "", AppFrameType::None, 0},
    };
    for (const auto &[launcher, frame, container, type, stages] : cases) {
        SCOPED_TRACE(std::string(launcher) + '/' + frame + '/' + container);
        const KAppObjImpl app(
            nullptr, {},
            {{"launcher_type", launcher}, {"frmtype", frame}, {"container", container}});
        EXPECT_EQ(appFrameType(&app), type);
        EXPECT_THAT(launchStagesOfApp(&app), SizeIs(stages));
    }
}

TEST_F(LaunchTiming, StageIsRecordedAtItsPositionUnlessAnotherWasExpected)
{
    const struct
    {
        const char *times;
        const char *expected;
        int stage;
        const char *after;
    } cases[] = {
        {"1000", "", AppFrameLaunch, "1000_-1_-1_T "},
        {"1000__2000", "", BeginInit, "1000_2000_-1_-1_T "},
        {"1000_1_2_3", "3_2", ReadyCallEntryObject, "1000_1_T_3 3"},
        {"1000", "3_2", BeginInit, "none 3"},
        {"1000", "3_2", ProcessStarted, "1000 3_2"},
        {"", "3_2", ReadyCallEntryObject, " 3_2"},
    };
    for (const auto &[times, expected, stage, after] : cases) {
        QVariantMap switches{{"kval_x", times}, {"kval_x_assert", expected}};
        markLaunchStage(switches, &component, stage);
        EXPECT_EQ(timingOf(switches), after);
    }
}

TEST_F(LaunchTiming, StartIsSetOnceAndOnlyForATimedApp)
{
    QVariantMap switches;
    const KAppObjImpl untimed(nullptr, {}, json("{'id': 'x'}"));
    markLaunchStart(switches, &untimed);
    setExpectedLaunchStage(switches, &untimed, DownloadApp);
    markLaunchStage(switches, nullptr, DownloadApp);
    EXPECT_THAT(switches, IsEmpty());

    markLaunchStart(switches, &component);
    setExpectedLaunchStage(switches, &component, AppFrameLaunch);
    setExpectedLaunchStage(switches, &component, DownloadApp);
    EXPECT_EQ(timingOf(switches), "T 3_1");

    switches["kval_x"] = "1000";
    markLaunchStart(switches, &component);
    EXPECT_EQ(timingOf(switches), "1000 3_1");
}

} // namespace
