#include "support/fixture.h"

#include <lumora/orvane.h>

using vantor::setup::setSupport;

namespace {

/// A first-generation app that takes part in searches.
QJsonObject app(const QString &id, const QString &more)
{
    QJsonObject description = json(more);
    description["id"] = id;
    for (const char *key : {"enable_search", "enable_search_on_cloud_offline"}) {
        if (!description.contains(key))
            description[key] = true;
    }
    return description;
}

class Search : public Fixture
{
public:
    QVariantMap hits(const QString &keyword, const QString &scene = {},
                     AppMgr::AppSceneType sceneType = AppMgr::appCenter)
    {
        const QSignalSpy answers(manager.get(), &OrvaneImpl::appSearchFinished);
        const QString requestId = manager->search(keyword, scene, sceneType);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
        EXPECT_EQ(answers.value(0).value(0), requestId);
        return answers.value(0).value(1).toMap();
    }

    /// Has the index built again.
    void announceChange() { emit manager->appListChanged(); }
};

TEST_F(Search, FirstTextThatContainsOrIsContainedInTheKeywordGivesTheRank)
{
    installApps({app("cal", "{'name': 'Calendar', 'description': 'Plan Events', "
                            "'search_keywords': ['', 'calendars', 'events', 'Agenda', '日程']}"),
                 app("greek", "{'name': 'ΟΔΟΣ Über'}"), app("blank", "{'search_keywords': ['']}")});
    startManager();

    const std::pair<QString, QVariantMap> cases[] = {
        {"CAL", {{"cal", 0}}},
        {"my calendar tool", {{"cal", 0}}},
        {"events", {{"cal", 1}}},
        {"agenda", {{"cal", 2}}},
        {"我的日程表", {{"cal", 2}}},
        {"οδος üBER", {{"greek", 0}}},
        {"e", {{"cal", 0}, {"greek", 0}}},
        {QString(1'000'000, 'x') + "agenda", {{"cal", 2}}},
        {"nothing", {}},
        {"", {}},
    };
    for (const auto &[keyword, expected] : cases)
        EXPECT_EQ(hits(keyword), expected) << qPrintable(keyword.right(20));
    EXPECT_THAT(hits("cal", {}, AppMgr::ribbonTab), IsEmpty());
}

TEST_F(Search, AppsOptOutAltogetherOrWhileTheCloudIsOffline)
{
    installApps({app("always", "{'name': 'x'}"),
                 app("never", "{'name': 'x', 'enable_search': false}"),
                 app("cloud", "{'name': 'x', 'enable_search_on_cloud_offline': false}")});
    startManager();
    EXPECT_THAT(hits("x").keys(), ElementsAre("always"));

    vantor::setup::setEnabled("CloudDocOnline");
    announceChange();
    EXPECT_THAT(hits("x").keys(), ElementsAre("always", "cloud"));

    vantor::setup::setEnabled("CloudDocOnline", false);
    setSupport("FeatureNewPluginconfig");
    announceChange();
    EXPECT_THAT(hits("x").keys(), ElementsAre("always", "cloud"));
}

TEST_F(Search, AppCentreSchemesAreFoundInTheNewerMode)
{
    goOnline();
    setSupport("FeatureNewPluginconfig");
    publishApps({appV2("a", "{'appName': 'x'}", "{}", R"([
        {'schemeId': 1, 'schemeType': 'appCenter', 'action': 'text', 'text': 'x'},
        {'schemeId': 2, 'schemeType': 'appCenter', 'action': 'b&c', 'appDesc': 'x'},
        {'schemeId': 3, 'schemeType': 'ribbonTab', 'action': 'tab', 'text': 'x'},
        {'schemeId': 4, 'schemeType': 'appCenter', 'action': 'off', 'text': 'x',
         'searchOpt': {'enableSearch': false}}])"),
                 appV2("replaced", "{'appName': 'x'}", "{}",
                       "[{'schemeId': 5, 'schemeType': 'appCenter', "
                       "'searchOpt': {'searchKeywords': ['x']}}]"),
                 appV2("off", "{'appName': 'x', 'enableSearch': false}", "{}",
                       "[{'schemeId': 6, 'schemeType': 'appCenter', 'text': 'x'}]")});
    startManager();

    EXPECT_EQ(hits("x"), (QVariantMap{{"a", 0}, {"a&text", 0}, {"a&b&c", 1}, {"replaced", 2}}));
}

TEST_F(Search, HitsAreExactlyThoseThatTheSceneLists)
{
    installApps({app("all", "{'name': 'x', 'scenes': ['all']}"),
                 app("one", "{'name': 'x', 'scenes': ['one']}"),
                 app("both", "{'name': 'x', 'scenes': ['one', 'two']}"),
                 app("nowhere", "{'name': 'x'}")},
                json("{'appOrder': ['one', 'nowhere', 'all', 'one', 'unknown']}"));
    startManager();
    ASSERT_THAT(hits("x", "two").keys(), ElementsAre("all", "both"));

    // The index was built with every app, so it is the filter that has to heed the switch.
    for (const bool byOrder : {false, true}) {
        setSupport("AppCenterSortedByApplist", byOrder);
        for (const char *scene : {"", "all", "one", "two", "other"}) {
            QStringList listed = idsOf(manager->getAppListByScene(scene));
            listed.removeDuplicates();
            listed.sort();
            EXPECT_EQ(hits("x", scene).keys(), listed) << scene << byOrder;
        }
    }
}

TEST_F(Search, FinishedUpdateIsReflectedInTheHitsOfEachScene)
{
    goOnline();
    setSupport("FeatureNewPluginconfig");
    publishApps({appV2("a", "{'appName': 'x', 'buildId': 1}")});
    startManager();
    EXPECT_THAT(hits("x", "one").keys(), ElementsAre("a"));

    publishApps({appV2("a", "{'appName': 'x', 'buildId': 2, 'dependEnv': ['two']}"),
                 appV2("b", "{'appName': 'x'}")});
    ASSERT_TRUE(waitUntil([this] {
        return manager->getRemoteAppIds().contains("b")
               && manager->getApp("a")->getProperty("scenes").toStringList().contains("two");
    }));
    update(AppMgr::QueryAppIdList, "ruv");
    EXPECT_THAT(hits("x", "one").keys(), ElementsAre("b"));
    EXPECT_THAT(hits("x", "two").keys(), ElementsAre("a", "b"));
}

TEST_F(Search, ChangesThatTheServicePushesAreFoundWithoutAnUpdate)
{
    setSupport("FeatureNewPluginconfig");
    goOnline();
    publishApps({appV2("a", "{'appName': 'Old', 'buildId': 1000000}")});
    startManager();
    EXPECT_THAT(hits("old").keys(), ElementsAre("a"));

    publish(kFirstAppModule, appNode(appV2("a", "{'appName': 'New', 'buildId': 1000001}")));
    ASSERT_TRUE(waitUntil([this] { return manager->getApp("a")->name() == "New"; }));
    EXPECT_THAT(hits("new").keys(), ElementsAre("a"));

    publish(7, appNode(appV2("b", "{'appName': 'Newer'}")));
    publish(kAppIdList, json("{'data': {'b': 7}}"));
    ASSERT_TRUE(waitUntil([this] { return manager->getRemoteAppIds().contains("b"); }));
    EXPECT_THAT(hits("new").keys(), ElementsAre("a", "b"));
}

TEST_F(Search, SearchBeforeTheLoadIsEmptyAndOneRightAtItsEndIsNot)
{
    installApps({app("a", "{'name': 'x'}")});
    manager = std::make_unique<OrvaneImpl>(nullptr);
    QVariantMap atLoad;
    QObject::connect(Orvane::getInstance(), &Orvane::loadFinished, manager.get(),
                     [&] { atLoad = hits("x"); });

    EXPECT_THAT(hits("x"), IsEmpty());
    startManager();
    EXPECT_THAT(atLoad.keys(), ElementsAre("a"));
}

TEST_F(Search, EverySearchIsAnsweredOnceWhileTheIndexIsRebuilt)
{
    installApps({app("a", "{'name': 'x'}")});
    startManager();

    const QSignalSpy answers(manager.get(), &OrvaneImpl::appSearchFinished);
    QList<QVariantList> expected;
    for (int round = 0; round < 100; ++round) {
        expected << QVariantList{manager->search("x", {}, AppMgr::appCenter),
                                 QVariantMap{{"a", 0}}};
        announceChange();
    }
    ASSERT_TRUE(waitUntil([&] { return answers.size() >= expected.size(); }));
    drainEvents();
    EXPECT_THAT(answers, testing::UnorderedElementsAreArray(expected));
}

TEST_F(Search, NextManagerHearsNothingOfTheSearchesOrAppsOfTheLast)
{
    installApps({app("old", "{'name': 'x'}"), app("kept", "{'name': 'x'}")});
    startManager();
    QObject::connect(manager.get(), &OrvaneImpl::appSearchFinished, &application, [this] {
        manager->unInit();
        manager.reset();
    });
    for (int round = 0; round < 20; ++round)
        manager->search("x", {}, AppMgr::appCenter);
    ASSERT_TRUE(waitUntil([this] { return !manager; }));

    installApps({app("new", "{'name': 'x'}"), app("kept", "{'name': 'y'}")});
    manager = std::make_unique<OrvaneImpl>(nullptr);
    EXPECT_THAT(hits("x"), IsEmpty());
    startManager();
    EXPECT_THAT(hits("x").keys(), ElementsAre("new"));
}

} // namespace
