/*
 * Checks the life of a launch from the request through the load window and the plugin's load to
 * the app's entry point and the caller's callback. A result reads app=1 for a run, 2 for a failure
 * and 3 for a cancelled load. start() publishes a catalogue whose apps differ in what they must
 * load; plugin faults, duringRun() and caller.onNextResult then let a test interfere at a chosen
 * moment. Many tests guard one rule: a request is answered once, by its own load, even if others
 * launch, cancel or destroy the manager meanwhile.
 */
#include "runner/launchfixture.h"

#include "runner/kappaccounttipwindow.h"
#include "runner/kappenvtipwindow.h"

#include <lumora/kapploadwindow.h>
#include <lumora/orvane.h>

#include <QTimer>

namespace {

using lumora::setup::PluginFault;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Logged for a request that joins a launch already under way; such a request is still accepted
// with true.
constexpr char kPending[] = "app runner run app: failed, there are pending tasks";

class Launch : public LaunchFixture
{
public:
    Launch()
    {
        // "installed" is there from the start, while "remote" has to be fetched first.
        installPlugin("installed");
        stockPlugin("remote");
    }

    void start()
    {
        // 'needy' has its own plugin at hand but depends on one that must be fetched. 'old' is
        // mapped to another app, 'astray' to one that does not exist.
        startWith(R"([
            {'id': 'plain'},
            {'id': 'local', 'plugin_name': 'installed'},
            {'id': 'needy', 'plugin_name': 'installed', 'depend_plugins': ['remote']},
            {'id': 'fetched', 'plugin_name': 'remote', 'launcher_type': 'platformapp',
             'loadingWidgetSubTitle': 'Almost there'},
            {'id': 'proxy', 'plugin_name': 'remote', 'launcher_type': 'PROXYframe'},
            {'id': 'old', 'mappingAppId': 'fetched'},
            {'id': 'astray', 'mappingAppId': 'nothing'},
            {'id': 'business', 'allowAccountList': [3, 2]},
            {'id': 'single', 'allowAccountList': [2, 1]},
            {'id': 'combined', 'allowAccountList': [3]}
        ])");
    }

    static QList<KAppLoadWindow *> loadWindows() { return windows<KAppLoadWindow>(); }
};

TEST_F(Launch, FetchesThePluginBehindTheWindowAndReportsEachStep)
{
    start();
    ASSERT_TRUE(launch("fetched", KAppRunner::Normal, {{"page", 2}}));
    ASSERT_THAT(loadWindows(), SizeIs(1));
    EXPECT_TRUE(loadWindows()[0]->isVisible());
    // Both sections stay open during the fetch and must be closed by the time the result is in.
    EXPECT_THAT(openSections(),
                ElementsAre("VasAppRunnerDownload_fetched", "stub VasAppRunnerDownload_fetched"));

    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("fetched=1"));
    EXPECT_EQ(caller.lastContext->switches["page"], 2);
    EXPECT_THAT(loadWindows(), IsEmpty());
    EXPECT_THAT(openSections(), IsEmpty());
    EXPECT_THAT(steps(),
                ElementsAre("app runner run app: success, start",
                            "app runner prepare environment: success, start load app object",
                            "app runner load specific app object success: success, load app "
                            "object success",
                            "app runner launch app: success, start run app object",
                            "app object run: success, start"));

    const QJsonValue switches = records("launches.jsonl").value(0)["switches"];
    EXPECT_THAT(switches["kval_fetched"].toString().toStdString(),
                testing::MatchesRegex("[0-9]+_[0-9]+_[0-9]+"));
}

TEST_F(Launch, LoadedAndProxyAppsRunAtOnceWithTheEntryPointsAnswer)
{
    start();
    ASSERT_TRUE(launch("plain"));
    EXPECT_THAT(caller.results, IsEmpty()) << "the load signal is queued";
    ASSERT_TRUE(waitForResults(1));

    // The app is loaded now, so it runs and reports before launch() returns; the switch makes its
    // entry point fail.
    EXPECT_TRUE(launch("plain", KAppRunner::Normal, {{"fail", true}}));
    // A proxy app is entered without loading its plugin, though that one would have to be fetched.
    EXPECT_TRUE(launch("proxy"));
    EXPECT_THAT(caller.results, ElementsAre("plain=1", "plain=2", "proxy=1"));
    EXPECT_FALSE(manager->getApp("proxy")->isLoading());
    EXPECT_THAT(loadWindows(), IsEmpty());
}

TEST_F(Launch, ClickEventCarriesTheFileIdOnlyWhenSwitchedOn)
{
    start();
    launch("fetched", KAppRunner::Silent, {{"file_id", 7}});
    vantor::setup::setSupport("PDFPostFileId");
    // The first launch is still loading, hence 'true' for isloading in the second event.
    launch("fetched", KAppRunner::Silent, {{"file_id", 7}});
    EXPECT_THAT(
        events("vas_appcenter_platform_click"),
        ElementsAre(
            json("{'appid': 'fetched', 'src': 'test', 'isloading': 'false'}"),
            json("{'appid': 'fetched', 'src': 'test', 'isloading': 'true', 'file_id': '7'}")));
}

TEST_F(Launch, RefusesANullContextAnUnknownAppAndAMissingManager)
{
    vantor::setup::setSupport("OrvaneShowUpdateTips");
    start();
    // A null context is refused before the filters see the request, as the missing log entry
    // shows.
    EXPECT_FALSE(manager->getAppRunner()->runApp("trivelle", {}, &caller, KAppRunner::Normal));
    EXPECT_THAT(logged("processed by filters"), IsEmpty());

    // A silent request for an unknown app is refused like a normal one but shows no tip.
    EXPECT_FALSE(launch("nothing", KAppRunner::Silent));
    EXPECT_THAT(windows<KAppEnvTipWindow>(), IsEmpty());
    EXPECT_FALSE(launch("nothing"));
    EXPECT_THAT(windows<KAppEnvTipWindow>(), SizeIs(1));

    Orvane::getInstance()->unRegisterAppMgrImpl();
    EXPECT_FALSE(launch("plain"));

    EXPECT_THAT(caller.results, IsEmpty());
    EXPECT_THAT(steps().filter("failed"),
                ElementsAre("app runner run app: failed, params is valid",
                            "app runner run app: failed, app object is null",
                            "app runner run app: failed, app object is null",
                            "app runner run app: failed, app manager is null"));
}

TEST_F(Launch, AppAskedForBeforeTheCatalogueIsLoadedIsRefusedWithoutATip)
{
    vantor::setup::setSupport("OrvaneShowUpdateTips");
    // The manager is created before start() so that the listener is connected when initFinished
    // arrives.
    manager = std::make_unique<OrvaneImpl>(nullptr);
    bool accepted = true;
    // At this moment the catalogue is not loaded yet, so even "plain" is unknown. A tip would be
    // wrong, as the same launch succeeds a little later.
    QObject::connect(manager.get(), &OrvaneImpl::initFinished, [&] { accepted = launch("plain"); });
    start();

    EXPECT_FALSE(accepted);
    EXPECT_THAT(logged("get app failed:plain"), SizeIs(1));
    EXPECT_THAT(steps().filter("failed"),
                ElementsAre("app runner run app: failed, app object is null"));
    EXPECT_THAT(windows<KAppEnvTipWindow>(), IsEmpty());

    EXPECT_TRUE(launch("plain"));
    EXPECT_FALSE(launch("nothing"));
    EXPECT_THAT(windows<KAppEnvTipWindow>(), SizeIs(1));
}

// The tip names the allowed kinds that have a name: 2 is the company account and 1 the personal
// one. Kind 3 has none, so [3, 2] names only the company, and [3] alone leads to the general text.
TEST_F(Launch, AccountTipNamesTheAccountsThatWouldDo)
{
    const struct
    {
        const char *app;
        int account;
        const char *content;
    } cases[] = {
        {"business", 1, "this app require company account, please switch to correct account"},
        {"single", 3,
         "this app require company accountChinese serial commapersonal account, please switch to "
         "correct account"},
        {"combined", 1, "this app can not work with current account, please switch to another one"},
    };
    start();
    QWidget parent;
    parentWidget = &parent;
    for (const auto &[app, account, content] : cases) {
        lumora::setup::signIn({"u1", account, {}});
        EXPECT_FALSE(launch(app));
        const auto tips = windows<KAppAccountTipWindow>();
        ASSERT_THAT(tips, SizeIs(1));
        EXPECT_EQ(tips[0]->parentWidget(), &parent);
        EXPECT_THAT(textsOf(tips[0]),
                    IsSupersetOf({"recommended to switch accounts", content, "switch accounts"}));
        // Each tip is closed so that the next row finds only its own.
        tips[0]->close();
    }

    // Without a signed-in user the list of accounts does not apply.
    lumora::setup::signIn({});
    EXPECT_TRUE(launch("business"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("business=1"));
}

TEST_F(Launch, WindowShowsOnlyWhenSomethingMustBeFetched)
{
    start();
    launch("local");
    ASSERT_THAT(loadWindows(), SizeIs(1));
    // The window exists even for a purely local load, but it stays hidden until something has to
    // be fetched.
    EXPECT_TRUE(loadWindows()[0]->isHidden());
    ASSERT_TRUE(waitForResults(1));

    launch("needy");
    ASSERT_THAT(loadWindows(), SizeIs(1));
    EXPECT_TRUE(loadWindows()[0]->isVisible());
}

TEST_F(Launch, WindowTakesTheRemoteTextAndTheAppsStyle)
{
    // Entries that are no objects or whose text is no string are skipped, and of several valid
    // ones for an app the last wins: "Later", not "First".
    writeFile(profile("remote/60/20402.json"), R"({'value': {'icon': 5, 'appshowtext': [
        {'appid': 'fetched', 'showtext': 'First'}, 'stray', {'appid': 'fetched', 'showtext': 'Later'},
        {'appid': 'fetched', 'showtext': 3}, {'appid': 'needy', 'showtext': 'Other'}]}})");
    lumora::setup::setRemoteDir(profile("remote"));
    lumora::setup::setRemoteProjectInited(60, false);
    start();
    // The launch is cancelled and its events are processed, so the next call starts a new load
    // with a new window.
    const auto shownTexts = [this] {
        launch("fetched");
        const QStringList texts = textsOf(loadWindows().at(0));
        manager->getApp("fetched")->cancelLoad();
        drainEvents();
        return texts;
    };
    // Neither text may appear yet: the remote project is not initialised, and the subtitle needs
    // the new style.
    EXPECT_THAT(shownTexts(),
                testing::AllOf(Not(Contains("Later")), Not(Contains("Almost there"))));

    lumora::setup::setRemoteProjectInited(60, true);
    vantor::setup::setSupport("AppLoadWidgetNewStyle");
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Later", "Almost there"}));
}

// Mode 0 keeps the window to show the failure, mode 1 shows it only while loading, and modes 2 and
// 3 have none at all. Mode 9 behaves like 0 here.
TEST_F(Launch, LoadFailureIsShownOnlyInTheModesThatAskForIt)
{
    const struct
    {
        int mode;
        int windowsDuring;
        int windowsAfter;
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {9, 1, 1}};

    lumora::setup::setPluginFault("remote", PluginFault::Fails);
    start();
    for (const auto &[mode, windowsDuring, windowsAfter] : cases) {
        SCOPED_TRACE(mode);
        caller.results.clear();
        ASSERT_TRUE(launch("fetched", mode));
        EXPECT_THAT(loadWindows(), SizeIs(windowsDuring));
        ASSERT_TRUE(waitForResults(1));
        EXPECT_THAT(caller.results, ElementsAre("fetched=2"));
        EXPECT_THAT(openSections(), IsEmpty());
        ASSERT_THAT(loadWindows(), SizeIs(windowsAfter));
        // A window that is left over shows the failure and must be closed, or the next row would
        // count it.
        for (KAppLoadWindow *window : loadWindows()) {
            EXPECT_TRUE(window->isVisible());
            window->close();
        }
    }
    EXPECT_THAT(entered(), IsEmpty());
}

TEST_F(Launch, OnlyLocalSwitchFetchesNothing)
{
    vantor::setup::setSupport("AppObjLoadOnlyLocal");
    start();
    launch("fetched", KAppRunner::Silent);
    // The launch still ends with a result, though nothing was fetched.
    ASSERT_TRUE(waitForResults(1));
    EXPECT_FALSE(QDir(home("addons/remote")).exists());
}

// Four attempts follow one another: a failure, a load that hangs until it is cancelled, and two
// runs. All but the first start inside the callback of the one before, so a launch must be off the
// list of pending ones before its caller is told.
TEST_F(Launch, CallerMayRetryFromItsCallback)
{
    const auto retry = [this] { EXPECT_TRUE(launch("fetched")); };
    lumora::setup::setPluginFault("remote", PluginFault::Fails);
    start();

    // Each callback serves a single result, so it has to be set again for the next one.
    caller.onNextResult = [&] {
        lumora::setup::setPluginFault("remote", PluginFault::NeverAnswers);
        retry();
    };
    launch("fetched", 9); // a mode in which only the runner switches the window to its failure
    KAppLoadWindow *firstWindow = loadWindows().at(0);
    ASSERT_TRUE(waitForResults(1));

    caller.onNextResult = [&] {
        lumora::setup::setPluginFault("remote", PluginFault::None);
        // Set before retry(), because the retry's own result is to start the fourth attempt.
        caller.onNextResult = retry;
        retry();
    };
    manager->getApp("fetched")->cancelLoad();
    ASSERT_TRUE(waitForResults(4));

    EXPECT_THAT(caller.results, ElementsAre("fetched=2", "fetched=3", "fetched=1", "fetched=1"));
    EXPECT_THAT(steps(), Not(Contains(kPending)));
    // No attempt may add a second window; the one from the first launch is the only one left.
    ASSERT_THAT(loadWindows(), ElementsAre(firstWindow));
    EXPECT_TRUE(firstWindow->isVisible());
}

TEST_F(Launch, ClosingTheWindowEndsTheLaunchWithoutAResult)
{
    start();
    launch("fetched");
    QCloseEvent byUser;
    // A spontaneous event counts as coming from the window system, as when a user closes the
    // window, and not as a close() call by the program.
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    application.notify(loadWindows().at(0), &byUser);

    // The load goes on without its window. When it ends, the runner finds the window gone and
    // drops the launch without telling the caller.
    ASSERT_TRUE(waitUntil([this] { return !steps().filter("load window is null").isEmpty(); }));
    EXPECT_THAT(caller.results, IsEmpty());
    EXPECT_THAT(entered(), IsEmpty());
    EXPECT_THAT(loadWindows(), IsEmpty());

    // The plugin was loaded in the meantime, so this launch has its result at once.
    launch("fetched");
    EXPECT_THAT(caller.results, ElementsAre("fetched=1"));
}

// All three repeated requests are accepted and share one run and one result. Background and silent
// ones leave the hidden window alone; only the normal one shows it.
TEST_F(Launch, RepeatedRequestJoinsTheFirstAndMayShowItsWindow)
{
    start();
    launch("local");
    KAppLoadWindow *window = loadWindows().at(0);
    EXPECT_TRUE(launch("local", KAppRunner::Background));
    EXPECT_TRUE(launch("local", KAppRunner::Silent));
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(launch("local"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(steps().count(kPending), 3);

    ASSERT_TRUE(waitForResults(1));
    drainEvents();
    EXPECT_THAT(caller.results, ElementsAre("local=1"));
    EXPECT_THAT(loadWindows(), IsEmpty());
}

// The second background request merely joins the first, and its switches are lost. The silent one
// replaces the task, so the app runs with "third". The replaced task reports nothing but must
// close its sections.
TEST_F(Launch, BackgroundTaskGivesWayToAnyOtherMode)
{
    start();
    launch("fetched", KAppRunner::Background, {{"who", "first"}});
    launch("fetched", KAppRunner::Background, {{"who", "second"}});
    launch("fetched", KAppRunner::Silent, {{"who", "third"}});
    ASSERT_TRUE(waitForResults(1));
    drainEvents();

    EXPECT_THAT(caller.results, ElementsAre("fetched=1"));
    EXPECT_EQ(caller.lastContext->switches["who"], "third");
    EXPECT_THAT(steps().filter("failed"), ElementsAre(kPending));
    EXPECT_THAT(openSections(), IsEmpty());
}

TEST_F(Launch, LoadSignalThatWasOvertakenDoesNotRunTheAppAgain)
{
    start();
    launch("plain", KAppRunner::Background);
    // The background launch has left its load signal in the queue. Processing events during the
    // run delivers it when the app is already entered, and it must find no pending task.
    duringRun("plain", drainEvents);
    launch("plain");

    EXPECT_THAT(entered(), ElementsAre("plain"));
    EXPECT_THAT(caller.results, ElementsAre("plain=1"));
    EXPECT_THAT(steps().filter("have no pending task"), SizeIs(1));
}

TEST_F(Launch, EndOfAnEarlierLoadDoesNotEndTheLaunchThatFollowedIt)
{
    start();
    launch("fetched", KAppRunner::Background);
    // The cancelled load belonged to the background launch, which the next one replaces. Its end
    // must not reach the new launch as result 3.
    manager->getApp("fetched")->cancelLoad();
    launch("fetched");

    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("fetched=1"));
}

TEST_F(Launch, EndOfALoadDoesNotEndTheLaunchThatOneOfItsListenersBegan)
{
    start();
    KAppObj *app = manager->getApp("fetched");
    // Slots are called in the order of their connection, so this listener launches before the
    // runner hears of the cancellation. The runner then gets the same signal and must not take it
    // for the end of the new launch.
    QObject::connect(app, &KAppObj::loadCanceled, [this] { launch("fetched"); });
    launch("fetched", KAppRunner::Background);
    app->cancelLoad();

    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("fetched=1"));
}

// The listener starts another load of the app as soon as the first one ends. The launch must
// report how its own load ended, whatever becomes of the second, and must not run the app even if
// that one succeeds.
TEST_F(Launch, EndsWithItsOwnLoadThoughAListenerLoadsAgain)
{
    const struct
    {
        const char *app;
        void (KAppObj::*end)();
        bool onlyLocal; // such a load ends within the listener
        const char *result;
    } cases[] = {
        {"needy", &KAppObj::loadCanceled, false, "needy=3"},
        {"local", &KAppObj::loadCanceled, true, "local=3"},
        {"fetched", &KAppObj::loadFailed, false, "fetched=2"},
        {"local", &KAppObj::loadFailed, true, "local=2"},
    };
    for (const auto &row : cases) {
        // Both orders matter: a listener connected before the launch hears the end ahead of the
        // runner, one connected afterwards hears it later.
        for (const bool listenerFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << row.result << (listenerFirst ? ", listener first" : ", listener last"));
            caller.results.clear();
            start();
            KAppObj *app = manager->getApp(row.app);
            // An earlier pass may have left the plugin failing, and this load has to begin without
            // a fault.
            lumora::setup::setPluginFault(app->pluginName(), PluginFault::None);
            // As the context of the connection it ends the listening when the pass is over.
            const QObject listener;
            const auto listen = [&] {
                QObject::connect(app, row.end, &listener, [&] { app->load(1, row.onlyLocal); });
            };

            if (listenerFirst)
                listen();
            launch(row.app);
            if (!listenerFirst)
                listen();
            if (row.end == &KAppObj::loadCanceled)
                app->cancelLoad();
            else
                lumora::setup::setPluginFault(app->pluginName(), PluginFault::Fails);
            ASSERT_TRUE(waitForResults(1));
            EXPECT_THAT(caller.results, ElementsAre(row.result));
            destroyManager();
        }
    }
    EXPECT_THAT(entered(), IsEmpty());
}

TEST_F(Launch, MappedAppRunsInPlaceOfTheRequestedOneAndOnlyOnce)
{
    start();
    EXPECT_TRUE(launch("old", KAppRunner::Normal, {{"who", "first"}}));
    // The second request is mapped as well and joins the task of 'fetched', so the first one's
    // switches are kept.
    EXPECT_TRUE(launch("old"));
    EXPECT_THAT(loadWindows(), SizeIs(1));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(caller.lastContext->switches["who"], "first");

    // The target of this mapping does not exist, so the requested app runs itself.
    launch("astray");
    ASSERT_TRUE(waitForResults(2));
    EXPECT_THAT(caller.results, ElementsAre("fetched=1", "astray=1"));
    // The click events carry the id that was asked for, not the one it was mapped to.
    EXPECT_THAT(eventField("vas_appcenter_platform_click", "appid"),
                ElementsAre("old", "old", "astray"));
}

TEST_F(Launch, AppThatIsListedUnderAnotherIdThanItsOwnStillRuns)
{
    goOnline();
    publishApps({appV2("listed")});
    // The description gives the app another id than the list does; the launch and its result must
    // keep the listed one.
    publish(kFirstAppModule, appNode(appV2("described")));
    startManager();

    EXPECT_TRUE(launch("listed"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("listed=1"));
}

TEST_F(Launch, RequestDuringTheRunNeitherRunsTheAppNorReopensTheWindow)
{
    start();
    // The task stays pending while the app runs, so a request from inside the run joins it and
    // must not bring the window back.
    duringRun("fetched", [this] {
        EXPECT_TRUE(launch("fetched"));
        for (const KAppLoadWindow *window : loadWindows())
            EXPECT_TRUE(window->isHidden());
    });
    launch("fetched");
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(entered(), SizeIs(1));
    EXPECT_THAT(steps(), Contains(kPending));
    EXPECT_THAT(loadWindows(), IsEmpty());
}

TEST_F(Launch, BackgroundRunThatEndsLeavesItsReplacementAlone)
{
    start();
    duringRun("proxy", [this] {
        // Without its launcher type the app is no longer a proxy, so the second launch needs a
        // load and outlives the run it began in. When that run ends, it must not remove the task
        // that replaced its own.
        manager->getApp("proxy")->setProperty("launcherType", "");
        launch("proxy");
    });
    launch("proxy", KAppRunner::Background);
    ASSERT_TRUE(waitForResults(2));
    EXPECT_THAT(caller.results, ElementsAre("proxy=1", "proxy=1"));
}

TEST_F(Launch, ReceiverMayBeMissingOrGone)
{
    start();
    auto receiver = std::make_unique<Caller>();
    KAppRunner *runner = manager->getAppRunner();
    runner->runApp("plain", QSharedPointer<KAppContext>::create(), nullptr, KAppRunner::Normal);
    runner->runApp("local", QSharedPointer<KAppContext>::create(), receiver.get(),
                   KAppRunner::Normal);
    // The receiver goes while "local" is still loading. Both apps must be entered all the same,
    // one with no receiver and one with a dead one.
    receiver.reset();
    EXPECT_TRUE(waitUntil([this] { return entered().size() == 2; }));
}

// If the manager goes before the app is entered, the caller hears nothing; if it goes during the
// run or in the callback, the one result still arrives. In each case no window and no open section
// may remain.
TEST_F(Launch, ManagerMayGoAtAnyPoint)
{
    const auto destroy = [this] { destroyManager(); };
    // The manager is to go in the callback that reports the failure, so the fault has to be set
    // before the launch.
    const auto failAndDestroy = [&] {
        lumora::setup::setPluginFault("remote", PluginFault::Fails);
        caller.onNextResult = destroy;
    };
    const struct
    {
        const char *when;
        const char *app;
        std::function<void()> prepare;
        QStringList results;
    } cases[] = {
        {"in a direct run", "proxy", [&] { duringRun("proxy", destroy); }, {"proxy=1"}},
        {"in a run after a load", "local", [&] { duringRun("local", destroy); }, {"local=1"}},
        {"in the callback", "local", [&] { caller.onNextResult = destroy; }, {"local=1"}},
        {"as the load starts",
         "fetched",
         [&] { QObject::connect(manager->getApp("fetched"), &KAppObj::loadProgress, destroy); },
         {}},
        {"during the load", "fetched", [&] { QTimer::singleShot(0, &caller, destroy); }, {}},
        {"with the load signal queued",
         "plain",
         [&] { QObject::connect(manager->getApp("plain"), &KAppObj::loadSuccess, destroy); },
         {}},
        {"in the callback of a failure", "fetched", failAndDestroy, {"fetched=2"}},
    };
    for (const auto &[when, app, prepare, results] : cases) {
        SCOPED_TRACE(when);
        caller.results.clear();
        start();
        prepare();
        // launch() returns true even when the manager is destroyed inside it. In this mode a
        // failure leaves no window behind that would spoil the check below.
        EXPECT_TRUE(launch(app, KAppRunner::NoFailureView));
        ASSERT_TRUE(waitUntil([this] { return !manager; }));
        // Signals that were queued for the destroyed manager get their chance to do harm here.
        drainEvents();
        EXPECT_EQ(caller.results, results);
        EXPECT_THAT(loadWindows(), IsEmpty());
        EXPECT_THAT(openSections(), IsEmpty());
    }
}

// By default a Qt application quits when its last window is closed, so closing a load window or a
// tip must never count as that.
TEST_F(Launch, NoWindowCountsAsTheHostsLast)
{
    vantor::setup::setSupport("OrvaneShowUpdateTips");
    lumora::setup::signIn({"u1", 1, {}});
    startWith(R"([{'id': 'plain'}, {'id': 'fetched', 'plugin_name': 'remote'},
                  {'id': 'business', 'allowAccountList': [2]},
                  {'id': 'retiring', 'offline': {'needOffline': true}}])");
    const QSignalSpy lastClosed(&application, &QGuiApplication::lastWindowClosed);
    // Without an interval the timer fires on each pass of the event loop, so windows are closed
    // soon after they appear.
    QTimer user;
    user.callOnTimeout([this] {
        QApplication::closeAllWindows();
        // Only "plain" and "retiring" report a result. The load of "fetched" has to be awaited
        // separately, as its launch ends silently with its window.
        if (caller.results.size() == 2 && !lumora::setup::isAnyPluginLoading())
            application.quit();
    });
    user.start();

    // Qt looks for the last window only while exec() runs.
    for (const char *appId : {"plain", "fetched", "business", "unknown", "retiring"})
        QTimer::singleShot(0, &caller, [this, appId] { launch(appId); });
    application.exec();

    EXPECT_THAT(lastClosed, IsEmpty());
    EXPECT_THAT(entered(), testing::UnorderedElementsAre("plain", "retiring"));
}

TEST_F(Launch, ManagerMayGoDuringAModalNotice)
{
    startWith(R"([{'id': 'retiring', 'offline':
        {'needOffline': true, 'offlineTime': 'June', 'offlineNotifyTime': 'May'}}])");
    QTimer user;
    user.callOnTimeout([this] {
        // This runs in the event loop of the notice, while the outer launch() has not returned.
        // The second request joins the pending one, then the manager goes, and closing the notice
        // lets the outer call resume without it.
        if (QWidget *notice = QApplication::activeModalWidget()) {
            EXPECT_TRUE(launch("retiring"));
            destroyManager();
            notice->close();
        }
    });
    user.start();

    launch("retiring");
    ASSERT_TRUE(waitForResults(1));
    // The launch ends as a failure and the app is not entered, although the manager was gone
    // before the notice closed.
    EXPECT_THAT(caller.results, ElementsAre("retiring=2"));
    EXPECT_THAT(steps(), Contains(kPending));
    EXPECT_THAT(entered(), IsEmpty());
}

} // namespace
