/*
 * Checks apps that run by way of a shared framework plugin, quenwick. Requests that come before it
 * is loaded wait for it together, and its failure or a deadline ends them all but allows a new
 * attempt; later requests run at once. start() publishes apps that differ in the properties which
 * choose this route. The tests then launch some of them and compare the order in which the apps
 * were entered with the results that reached the caller. Time is simulated through the runner's
 * deadline timer.
 */
#include "runner/launchfixture.h"

#include <lumora/kpluginmanager.h>

#include <QTimer>

namespace {

using lumora::setup::PluginFault;
using testing::Contains;

class FrameworkRoute : public LaunchFixture
{
public:
    void start()
    {
        stockPlugin("remote");
        // An app that loads its own plugin "remote" never finishes, so a result for "a" proves
        // that it ran without that load.
        lumora::setup::setPluginFault("remote", PluginFault::NeverAnswers);
        // Of these, 'a' and 'b' wait for the framework. 'inside' lacks the false loadincomponet
        // and 'capitals' spells the type differently, so both load their own plugin instead.
        startWith(R"([
            {'id': 'a', 'launcher_type': 'appframework', 'loadincomponet': false,
             'plugin_name': 'remote'},
            {'id': 'b', 'launcher_type': 'appframework', 'loadincomponet': false},
            {'id': 'inside', 'launcher_type': 'appframework', 'plugin_name': 'remote'},
            {'id': 'capitals', 'launcher_type': 'AppFramework', 'loadincomponet': false,
             'plugin_name': 'remote'},
            {'id': 'open', 'launcher_type': 'platformopen', 'container': 'webWindow'},
            {'id': 'bare', 'launcher_type': 'platformOpen'}
        ])");
    }

    bool isFrameworkLoaded() const { return !logged("app framework loaded").isEmpty(); }
};

TEST_F(FrameworkRoute, AppsWaitForTheFrameworkAndLaterOnesRunAtOnceWithoutAResult)
{
    start();
    launch("inside");
    launch("capitals");
    EXPECT_TRUE(launch("a"));
    EXPECT_TRUE(launch("b", KAppRunner::Normal, {{"fail", true}}));
    ASSERT_TRUE(waitForResults(2));
    EXPECT_TRUE(isFrameworkLoaded());
    EXPECT_FALSE(manager->getApp("a")->isLoading());

    EXPECT_TRUE(launch("a"));
    EXPECT_TRUE(launch("a"));
    // Four runs but two results: once the framework is loaded, a launch enters the app without
    // reporting to the caller.
    EXPECT_THAT(entered(), ElementsAre("a", "b", "a", "a"));
    EXPECT_THAT(caller.results, ElementsAre("a=1", "b=2"));
    EXPECT_THAT(steps(),
                Contains("app runner run by quenwick in plugin: success, start run app object"));
}

TEST_F(FrameworkRoute, PlatformAppLoadsTheFrameworkOnlyWithAContainer)
{
    start();
    launch("bare");
    EXPECT_FALSE(lumora::setup::isAnyPluginLoading());
    launch("open");
    // Both conditions are awaited, which leaves open whether the result or the framework comes
    // first.
    ASSERT_TRUE(waitUntil([this] { return caller.results.size() == 2 && isFrameworkLoaded(); }));
    EXPECT_THAT(caller.results, ElementsAre("bare=1", "open=1"));
}

TEST_F(FrameworkRoute, FailedFrameworkFailsThoseWhoWaitAndMayBeRetried)
{
    vantor::setup::setSupport("BrisoltDependency");
    start();
    launch("a");
    launch("b");
    launch("inside");
    // The retry is made while "b" still waits for the failed load. It must join a new load and not
    // fail along with the old one, hence the order a=2, b=2, a=1.
    caller.onNextResult = [this] {
        installPlugin("brisolt");
        launch("a");
    };
    ASSERT_TRUE(waitForResults(3));
    EXPECT_THAT(caller.results, ElementsAre("a=2", "b=2", "a=1"));
    EXPECT_EQ(steps().count("app runner load quenwick: failed, load plugin failed"), 2);
}

TEST_F(FrameworkRoute, FrameworkThatNeverAnswersFailsAtTheDeadlineAndMayBeRetried)
{
    lumora::setup::setPluginFault("quenwick", PluginFault::NeverAnswers);
    start();
    launch("a");
    drainEvents();
    EXPECT_THAT(caller.results, IsEmpty());
    // The timer is fired by hand in place of a real minute; the empty results above show that
    // nothing ends the wait earlier.
    fireTimer(manager->getAppRunner(), kMinuteMs);
    EXPECT_THAT(caller.results, ElementsAre("a=2"));

    lumora::setup::setPluginFault("quenwick", PluginFault::None);
    launch("a");
    ASSERT_TRUE(waitForResults(2));
    EXPECT_THAT(caller.results, ElementsAre("a=2", "a=1"));
}

TEST_F(FrameworkRoute, DeadlineBeginsAnewOnlyWithNewProgress)
{
    lumora::setup::setPluginFault("quenwick", PluginFault::NeverAnswers);
    start();
    const auto report = [](double progress) {
        emit KPluginManager::getInstance()->getPlugin("quenwick")->loadProgress(progress);
    };
    auto *deadline = manager->getAppRunner()->findChild<QTimer *>();
    // Tells whether an event restarts the deadline: the interval is cut to 1 and must be back at a
    // full minute afterwards.
    const auto renews = [deadline](const std::function<void()> &event) {
        deadline->setInterval(1); // as if its minute were nearly over
        event();
        return deadline->interval() == kMinuteMs;
    };

    launch("inside");
    drainEvents();
    report(0.1);
    EXPECT_FALSE(deadline->isActive()) << "nobody waits for the framework alone";

    launch("a");
    EXPECT_TRUE(renews([&] { report(0.2); }));
    // The same value again is no progress, and neither is another app that joins the wait.
    EXPECT_FALSE(renews([&] { report(0.2); }));
    EXPECT_FALSE(renews([this] { launch("b"); }));
    // The interval is still the 1 that the last renews() left behind.
    fireTimer(manager->getAppRunner(), 1);
    EXPECT_THAT(caller.results, ElementsAre("a=2", "b=2"));
}

// In the second row progress at 30000 moves the end to 90000; "b", which joins at 50000, must not
// move it to 110000. In the third row the load takes 70000, longer than the deadline, but no pause
// exceeds 5000, so it succeeds.
TEST_F(FrameworkRoute, WaitEndsAMinuteAfterItsLastProgressWhoeverJoinsIt)
{
    const auto everyFiveSeconds = [](int untilMs) {
        QList<int> times;
        for (int ms = 5000; ms <= untilMs; ms += 5000)
            times << ms;
        return times;
    };
    const struct
    {
        const char *name;
        QList<int> progressAtMs;
        int secondAppAtMs;
        int loadedAtMs; // -1: the framework never answers
        int endsAtMs;
        QStringList results;
    } cases[] = {
        {"silent loader", {}, 3000, -1, kMinuteMs, {"a=2", "b=2"}},
        {"progress, then silence", {30000}, 50000, -1, 30000 + kMinuteMs, {"a=2", "b=2"}},
        {"steady download", everyFiveSeconds(65000), 56000, 70000, 70000, {"a=1", "b=1"}},
    };
    const auto plugin = [] { return KPluginManager::getInstance()->getPlugin("quenwick"); };

    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        caller.results.clear();
        lumora::setup::setPluginFault("quenwick", PluginFault::NeverAnswers);
        start();
        KAppRunner *runner = manager->getAppRunner();
        auto *deadline = runner->findChild<QTimer *>();
        // The clock is ours: the deadline's interval stands for the time that it has left.
        int now = 0;
        // Takes the elapsed time off the interval, for example 60000 to 59000 after a step of
        // 1000, and fires the timer when nothing is left. A restart by the runner sets the
        // interval back to a minute, and the countdown goes on from there.
        const auto advanceTo = [&](int ms) {
            const int left = deadline->interval() - (ms - now);
            now = ms;
            // An idle timer means that nobody waits, so only the clock moves on.
            if (!deadline->isActive())
                return;
            if (left > 0)
                deadline->setInterval(left);
            else
                fireTimer(runner, testing::_);
        };
        const auto ask = [this](const char *appId) {
            launch(appId);
            drainEvents(); // the framework's loader starts
        };

        for (int ms = 0; ms <= row.endsAtMs; ms += 1000) {
            // Time moves before the events of the same moment, so a deadline that is due now fires
            // ahead of them.
            advanceTo(ms);
            if (ms == 0)
                ask("a");
            if (ms == row.secondAppAtMs)
                ask("b");
            // The values rise with the time and stay below 1, 0.65 at the latest, so each counts
            // as new progress.
            if (row.progressAtMs.contains(ms))
                emit plugin()->loadProgress(ms / 100000.0);
            if (ms == row.loadedAtMs) {
                lumora::setup::setPluginFault("quenwick", PluginFault::None);
                emit plugin()->loadSuccess();
            }
            // A result ahead of time is reported with its moment, since the comparison after the
            // loop could not tell when it came.
            if (ms < row.endsAtMs && !caller.results.isEmpty()) {
                ADD_FAILURE() << "ended at " << ms << " ms";
                break;
            }
        }
        EXPECT_EQ(caller.results, row.results);
        destroyManager();
    }
}

TEST_F(FrameworkRoute, AppWhoseDescriptionChangesDuringTheWaitStillRuns)
{
    // The app's own load brings in this file during the wait and sets loadincomponet to true. A
    // new request would no longer take the framework route, but the one already waiting must still
    // run.
    installPlugin("own", {{"c.json", "{'loadincomponet': true}"}});
    startWith(R"([{'id': 'c', 'launcher_type': 'appframework', 'loadincomponet': false,
                   'plugin_name': 'own'}])");
    KAppObj *app = manager->getApp("c");
    app->load(0, false);
    launch("c");

    ASSERT_TRUE(waitForResults(1));
    EXPECT_TRUE(app->getProperty("loadincomponet").toBool());
    EXPECT_THAT(steps(), Contains("app runner load quenwick: success, start run app object"));
}

TEST_F(FrameworkRoute, AppRunsInThePackageWhenNoFrameworkIsConfigured)
{
    start();
    // The entry object has to be obtained before the add-on directories are replaced by ones
    // without the framework.
    QObject *entry = manager->getApp("b")->getAppEntryObject();
    ASSERT_TRUE(entry);
    vantor::setup::setAddonDirs({profile("addons")});

    EXPECT_TRUE(launch("b"));
    EXPECT_TRUE(launch("b"));
    EXPECT_THAT(entered(), ElementsAre("b", "b"));
    EXPECT_THAT(caller.results, IsEmpty());
    EXPECT_THAT(steps(),
                Contains("app runner run by quenwick in package: success, start run app object"));
}

TEST_F(FrameworkRoute, EachLaunchFailsWithoutAPluginManager)
{
    vantor::setup::setSupport("LoadQuenwick");
    start();
    lumora::setup::withhold(Service::PluginManager);
    // The launch is accepted all the same; the failure arrives as result 2, and the second attempt
    // fails afresh.
    EXPECT_TRUE(launch("b"));
    EXPECT_TRUE(launch("b"));
    EXPECT_THAT(caller.results, ElementsAre("b=2", "b=2"));
    EXPECT_EQ(steps().count("app runner run by quenwick: failed, plugin manager is null"), 2);
    EXPECT_FALSE(isFrameworkLoaded());
}

TEST_F(FrameworkRoute, SwitchLoadsTheFrameworkWithTheRunner)
{
    vantor::setup::setSupport("LoadQuenwick");
    start();
    EXPECT_FALSE(isFrameworkLoaded());
    // Asking for the runner is enough to load the framework, without a launch; starting the
    // manager is not.
    manager->getAppRunner();
    EXPECT_TRUE(isFrameworkLoaded());
}

TEST_F(FrameworkRoute, TaskThatIsReplacedWhileAnotherAppRunsIsNotRunTwice)
{
    start();
    launch("a");
    launch("b", KAppRunner::Background);
    // This request replaces the background task of "b" while the runner is still working through
    // those who waited. The replaced task must then be skipped, or "b" would be entered twice.
    duringRun("a", [this] { launch("b"); });
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(entered(), ElementsAre("a", "b"));
}

TEST_F(FrameworkRoute, ManagerMayGoWhileOthersWait)
{
    start();
    launch("a");
    launch("b");
    duringRun("a", [this] { destroyManager(); });
    ASSERT_TRUE(waitForResults(1));
    // The run that destroyed the manager still reports its result, while "b" is dropped without
    // one.
    EXPECT_THAT(caller.results, ElementsAre("a=1"));
    EXPECT_THAT(entered(), ElementsAre("a"));
}

} // namespace
