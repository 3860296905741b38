#include "support/fixture.h"

#include <QRegularExpression>

namespace {

constexpr int kProject = 119;

QVariant envScenes(const QString &envType, const QStringList &scenes)
{
    return QVariant::fromValue(AppMgr::EnvScenes(envType, scenes));
}

class TaskQueue : public Fixture
{
protected:
    TaskQueue()
    {
        goOnline();
        publishApps({appV2("a")});
        publishModuleIds("{'ruv': {'rbTabScene': 2000001, 'menu': 2, 'topics': 3}, 'solo': 4}");
        create();
    }

    void create()
    {
        manager.reset();
        manager = std::make_unique<OrvaneImpl>(nullptr);
        QObject::connect(manager.get(), &OrvaneImpl::loadFinished, [this] { heard << "loaded"; });
        QObject::connect(manager.get(), &OrvaneImpl::updateAppConfigFinished,
                         [this](const QString &queryId, int type) {
                             heard << QString::number(type);
                             answered << queryId;
                         });
    }

    void publishModuleIds(const QString &ids)
    {
        publish(kModuleIdList, json("{'data': " + ids + ", 'children': []}"));
    }

    /// The queries that went out since the last call, as their log lines name them.
    QStringList newQueries()
    {
        const QRegularExpression line("\\[OrvaneImpl::query\\w+\\] (.*),? requestId",
                                      QRegularExpression::InvertedGreedinessOption);
        QStringList queries;
        for (const QString &text : logged().filter(line))
            queries << line.match(text).captured(1);
        return queries.mid(std::exchange(queriesSeen, queries.size()));
    }

    QStringList heard;
    QStringList answered;
    int queriesSeen = 0;
};

TEST_F(TaskQueue, StartUpAsksForWhatTheProcessNeeds)
{
    const QString moduleIds = "query moduleId List.";
    const QString dashboard = "query common infos. envType: startpage, scenes: dashboard";
    const std::pair<const char *, QStringList> cases[] = {
        {"ruv",
         {moduleIds, "query appId list. appName: scrivel",
          "query common infos. envType: ruv, scenes: "
          "rbTabScene|rightMenuScene|fileMenuScene|objectFloatMenu",
          dashboard}},
        {"ruvoffice", {moduleIds, "query appId list. appName: ruvoffice", dashboard}},
        {"ruvbox", {moduleIds, "query appId list. appName: ruvbox"}},
        {"sorel", {"query appId list. appName: sorel"}},
    };
    for (const auto &[name, queries] : cases) {
        application.setApplicationName(name);
        create();
        startManager();
        EXPECT_EQ(newQueries(), queries) << name;
    }

    application.setApplicationName("ruv");
    application.setProperty("customLoadAppConfig", true);
    create();
    startManager();
    EXPECT_THAT(newQueries(), ElementsAre(moduleIds));
}

TEST_F(TaskQueue, IdListIsAnnouncedBeforeTheNextTaskAndCommonAnswersAfterIt)
{
    startManager();
    EXPECT_THAT(heard, ElementsAre("1", "2", "loaded", "5", "5"));
    EXPECT_THAT(logged("Orvane load finished. appCnt: 1"), SizeIs(1));
    EXPECT_THAT(manager->getSceneEntry(), SizeIs(13));
}

TEST_F(TaskQueue, UpdatesAreAnsweredInOrderAfterTheCallHasReturned)
{
    startManager();
    answered.clear();
    const QStringList asked{
        manager->updateAppConfig(AppMgr::QueryPageInfo, envScenes("ruv", {"menu"})),
        manager->updateAppConfig(AppMgr::QueryAppInfoList, QStringList{"a"}),
        manager->updateAppConfig(AppMgr::QueryCommonInfo, envScenes("ruv", {"menu"})),
    };
    EXPECT_EQ(manager->updateAppConfig(AppMgr::NoTask, {}), "");
    EXPECT_THAT(answered, IsEmpty());

    ASSERT_TRUE(waitUntil([this] { return answered.size() == 3; }));
    EXPECT_EQ(answered, asked);
    EXPECT_THAT(logged("add user task. taskType: QueryPageInfo, queryId: " + asked[0]), SizeIs(1));
    EXPECT_THAT(logged("async query page infos. envType: ruv, scenes: menu|topics,"), SizeIs(1));
    EXPECT_THAT(logged("queryId: " + asked[1] + ", apps size: 1"), SizeIs(1));
}

TEST_F(TaskQueue, ScenesAreAskedForByTheirModuleIds)
{
    publish(2000001,
            json("{'children': [{'name': 'home', 'children': [{'children': [{}, {}]}]}]}"));
    startManager();

    const std::tuple<const char *, QStringList, const char *> cases[] = {
        {"ruv", {"rbTabScene", "unknown"}, R"({"rbTabScene":{"home":{"appEntryList":[]}}})"},
        {"solo", {"recommend"}, R"({"solo":{}})"},
        {"solo", {"menu"}, "{}"},
        {"unknown", {"menu"}, "{}"},
    };
    for (const auto &[envType, scenes, answer] : cases)
        EXPECT_EQ(update(AppMgr::QueryCommonInfo, envScenes(envType, scenes)), answer);

    publishModuleIds("{'unknown': {'menu': 9}}");
    ASSERT_TRUE(waitUntil([this] { return !logged("rnl moduleId list update").isEmpty(); }));
    EXPECT_EQ(update(AppMgr::QueryCommonInfo, envScenes("unknown", {"menu"})), R"({"menu":{}})");
}

TEST_F(TaskQueue, EmptyModuleIdMapIsAskedForOnceBeforeSceneQueries)
{
    publishModuleIds("{}");
    startManager();
    newQueries();

    manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
    manager->updateAppConfig(AppMgr::QueryCommonInfo, envScenes("ruv", {"menu"}));
    update(AppMgr::QueryPageInfo, envScenes("ruv", {"menu"}));
    EXPECT_THAT(newQueries().filter("moduleId"), SizeIs(1));
}

TEST_F(TaskQueue, TasksThatCannotBeAnsweredAreDroppedWithoutASignal)
{
    startManager();
    heard.clear();

    const std::pair<int, QVariant> hopeless[] = {
        {AppMgr::QueryComponentInfo, {}},
        {AppMgr::QueryRecommandApp, {}},
        {11, {}},
        {-1, {}},
        {AppMgr::QueryListInfo, "guessYouLike"},
        {AppMgr::QueryCommonInfo, "no pair"},
        {AppMgr::QueryPageInfo, envScenes("", {"menu"})},
        {AppMgr::QueryPageInfo, envScenes("ruv", {})},
    };
    for (const auto &[type, args] : hopeless)
        EXPECT_NE(manager->updateAppConfig(AppMgr::TaskType(type), args), "");
    update(AppMgr::QueryAppInfoList);

    EXPECT_THAT(heard, ElementsAre("2"));
    EXPECT_THAT(logged("task dropped"), SizeIs(5));
    EXPECT_THAT(logged("argument is invalid"), SizeIs(3));
}

TEST_F(TaskQueue, SwitchThatEmptiesEveryTaskStillLetsLoadingEnd)
{
    vantor::setup::setSupport("AppCenterUpdateByApplist");
    startManager();
    EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(TaskQueue, ThousandsOfTasksInARowDoNotExhaustTheStack)
{
    // Each of these parks a module-id task, which is answered within its call, and is then dropped.
    constexpr int kTasks = 10000;
    publishModuleIds("{}");
    lumora::setup::setPluginManagerLoaded(false);
    for (int i = 0; i < kTasks; ++i)
        manager->updateAppConfig(AppMgr::QueryCommonInfo, {});

    startManager();
    EXPECT_THAT(logged("argument is invalid"), SizeIs(kTasks));
    EXPECT_EQ(heard.count("loaded"), 1);
}

TEST_F(TaskQueue, UnansweredRequestIsDroppedAtItsDeadlineAndALateAnswerIgnored)
{
    startManager();
    answered.clear();
    manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
    const QString second = manager->updateAppConfig(AppMgr::QueryAppInfoList, {});

    fireTimer(manager.get(), kMinuteMs);
    ASSERT_TRUE(waitUntil([this] { return !answered.isEmpty(); }));
    EXPECT_THAT(answered, ElementsAre(second));
    EXPECT_THAT(logged("task dropped, no answer came"), SizeIs(1));
    EXPECT_THAT(logged("query appInfos failed. requestId"), SizeIs(1));
}

TEST_F(TaskQueue, ParkedTasksRunExactlyOnce)
{
    lumora::setup::setRemoteProjectInited(kProject, false);
    lumora::setup::setPluginManagerLoaded(false);
    const QString early = manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
    startManager();
    EXPECT_EQ(answered.count(early), 1);

    const QString late = manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
    lumora::setup::setRemoteProjectInited(kProject, true);
    drainEvents();
    EXPECT_EQ(answered.count(late), 0);

    lumora::setup::setPluginManagerLoaded(true);
    ASSERT_TRUE(waitUntil([&] { return answered.contains(late); }));
    lumora::setup::setPluginManagerLoaded(true);
    update(AppMgr::QueryAppInfoList);
    EXPECT_EQ(answered.count(early), 1);
    EXPECT_EQ(answered.count(late), 1);
}

TEST_F(TaskQueue, TaskThatEndsBeforeTheStartUpDoesNotEndLoading)
{
    QObject::connect(manager.get(), &OrvaneImpl::initFinished, [this] {
        update(AppMgr::QueryAppInfoList);
        EXPECT_FALSE(manager->isLoaded());
    });
    startManager();
    EXPECT_THAT(heard, ElementsAre("2", "1", "2", "loaded", "5", "5"));
}

TEST_F(TaskQueue, EarlyPageWaitsForTheAppIdsUnlessTheHostOrdersTheStartUp)
{
    for (const auto &[custom, order] :
         {std::pair(false, "9 1 2 loaded 5 5 6"), {true, "6 9 loaded"}}) {
        application.setProperty("customLoadAppConfig", custom);
        heard.clear();
        create();
        manager->updateAppConfig(AppMgr::QueryPageInfo, envScenes("ruv", {"menu"}));
        manager->updateAppConfig(AppMgr::QueryQuickAccessApp, {});
        startManager();
        EXPECT_EQ(heard.join(' '), order);
    }
}

TEST_F(TaskQueue, NothingRunsInLocalMode)
{
    vantor::setup::setSwitch("Orvane", "onlineConfig", false);
    installApps({json("{'id': 'local'}")});
    startManager();
    EXPECT_NE(manager->updateAppConfig(AppMgr::QueryAppIdList, {}), "");
    drainEvents();
    EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(TaskQueue, ListInformationIsStoredByItsListId)
{
    startManager();
    manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
    const QString requestId = logged("async query").last().section("requestId: ", 1).left(38);

    ASSERT_TRUE(QMetaObject::invokeMethod(manager.get(), "onQueryListInfo", Q_ARG(bool, true),
                                          Q_ARG(QString, requestId), Q_ARG(QString, "GuessYouLike"),
                                          Q_ARG(QStringList, QStringList{"a"})));
    EXPECT_THAT(manager->getGuessYouLike(), ElementsAre("a"));
    EXPECT_THAT(manager->getListInfo("GuessYouLike"), IsEmpty());
}

} // namespace
