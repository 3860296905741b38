#include "support/fixture.h"

#include <lumora/kappscheme.h>
#include <lumora/krendal.h>

namespace {

class OnlineCatalogue : public Fixture
{
protected:
    OnlineCatalogue() { goOnline(); }

    QStringList listed(const QString &scene) { return idsOf(manager->getAppListByScene(scene)); }
    int appObjects() const { return manager->findChildren<KAppObj *>().size(); }
};

TEST_F(OnlineCatalogue, EachProcessKeepsTheAppsOfItsScenes)
{
    QList<QJsonObject> apps;
    for (const QString scene : {"all", "corvena", "other", "ruvoffice", "scrivel", "startpage"})
        apps << appV2(scene, "{'dependEnv': ['tabbel', '" + scene + "']}");
    publishApps(apps);

    const std::tuple<const char *, bool, bool, const char *> cases[] = {
        {"ruv", false, false, "all scrivel"},
        {"ruv", true, false, "all corvena scrivel startpage"},
        {"ruvoffice", false, false, "all corvena startpage"},
        {"other", false, false, "all other"},
        {"ruv", false, true, "all corvena other ruvoffice scrivel startpage"},
    };
    for (const auto &[name, shellless, ignoreScenes, expected] : cases) {
        application.setApplicationName(name);
        application.setProperty("ignoreAppScene", ignoreScenes);
        vantor::setup::setShellless(shellless);
        manager.reset();
        startManager();
        EXPECT_EQ(listed("").join(' '), expected) << name;
    }
}

TEST_F(OnlineCatalogue, AppsAreBuiltOnlyWhenAskedFor)
{
    publishApps(
        {appV2("a", "{}", "{}", "[{'schemeId': 1234567, 'schemeType': 'appCenter'}]"), appV2("b")});
    startManager();
    update(AppMgr::QueryAppInfoList, QStringList{"a", "b"});
    EXPECT_EQ(appObjects(), 0);

    const auto scheme = manager->getAppScheme("a", 1234567);
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(manager->getAppScheme("a", AppMgr::appCenter, ""), scheme);
    EXPECT_EQ(manager->getAppScheme("unknown", 1234567), nullptr);
    EXPECT_EQ(appObjects(), 1);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a", "b"));
}

TEST_F(OnlineCatalogue, CloudServiceProcessBuildsTheAppsThatItQueries)
{
    application.setApplicationName("sorel");
    publishApps({appV2("a"), appV2("b")});
    startManager();
    update(AppMgr::QueryAppInfoList, QStringList{"b"});
    EXPECT_EQ(appObjects(), 1);
    EXPECT_THAT(listed("all"), ElementsAre("a", "b"));
}

TEST_F(OnlineCatalogue, AppsOfALaterListJoinAndNoneLeaves)
{
    publishApps({appV2("a"), appV2("b")});
    startManager();
    const KAppObj *first = manager->getAppListByScene("scrivel").value(0);
    const QSignalSpy announced(manager.get(), &OrvaneImpl::updateAppConfigFinished);

    publish(7, appNode(appV2("c")));
    publish(kAppIdList, json("{'data': {'c': 7}}"));
    ASSERT_TRUE(waitUntil([this] { return manager->getRemoteAppIds().contains("c"); }));
    EXPECT_THAT(listed("scrivel"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(manager->getApp("a"), first);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(OnlineCatalogue, AppWhoseDescriptionComesLateJoinsItsScenes)
{
    publishApps({appV2("a"), appV2("b"), appV2("c")});
    for (const int app : {0, 1, 2})
        publish(kFirstAppModule + app, {});
    startManager();
    EXPECT_THAT(listed("scrivel"), IsEmpty());

    publish(kFirstAppModule, appNode(appV2("a")));
    EXPECT_NE(manager->getApp("a"), nullptr);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a"));

    // Also when the lists are built by then.
    publish(kFirstAppModule + 1, appNode(appV2("b")));
    EXPECT_NE(manager->getApp("b"), nullptr);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a", "b"));

    // And when nobody asks for it by its id.
    publish(kFirstAppModule + 2, appNode(appV2("c")));
    EXPECT_TRUE(waitUntil([this] { return listed("scrivel") == QStringList{"a", "b", "c"}; }));
}

TEST_F(OnlineCatalogue, ListThatAdmittedNothingIsTriedAgain)
{
    publishApps({appV2("a")});
    application.setProperty("customLoadAppConfig", true);
    manager = std::make_unique<OrvaneImpl>(nullptr);
    QObject::connect(manager.get(), &OrvaneImpl::initFinished, [this] {
        update(AppMgr::QueryAppIdList);
        EXPECT_THAT(listed("scrivel"), IsEmpty()) << "the process's scenes are not known yet";
    });
    startManager();
    EXPECT_THAT(listed("scrivel"), ElementsAre("a"));
}

TEST_F(OnlineCatalogue, AppThatIsLookedUpLaterJoinsTheScenesOnlyOnceItIsListed)
{
    installCatalogue({{"appinfo/a.json", appV2("a")},
                      {"appinfo/b.json", appV2("b")},
                      {"appidlist/appidlist.json", "{'apps': [{'appId': 'a'}]}"}});
    delete KRendal::getInstance(); // with a client, an unlisted app has no description
    startManager();
    ASSERT_THAT(listed("scrivel"), ElementsAre("a"));

    EXPECT_NE(manager->getApp("b"), nullptr);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a"));
    update(AppMgr::QueryAppIdList);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a"));

    goOnline();
    publishApps({appV2("b")});
    update(AppMgr::QueryAppIdList);
    EXPECT_THAT(listed("scrivel"), ElementsAre("a", "b"));
}

TEST_F(OnlineCatalogue, ProjectThatIsPublishedAfterStartUpIsHeardOf)
{
    ASSERT_TRUE(QDir(profile("remote/119")).removeRecursively());
    startManager();

    // The first list is there before the folder can be watched, and the second comes afterwards.
    for (const QString appId : {"a", "b"}) {
        publishApps({appV2(appId)});
        ASSERT_TRUE(waitUntil([&] { return manager->getRemoteAppIds().contains(appId); }));
    }
}

TEST_F(OnlineCatalogue, AppFollowsItsModuleAndOutlivesIt)
{
    publishApps({appV2("a", "{'appName': 'Old', 'buildId': 1000000}")});
    startManager();
    const KAppObj *app = manager->getApp("a");

    publish(kFirstAppModule, appNode(appV2("a", "{'appName': 'New', 'buildId': 1000001}")));
    ASSERT_TRUE(waitUntil([app] { return app->name() == "New"; }));

    QFile::remove(profile("remote/119/%1.json").arg(kFirstAppModule));
    ASSERT_TRUE(waitUntil([this] { return !logged("app: a object is empty").isEmpty(); }));
    EXPECT_EQ(manager->getApp("a")->name(), "New");
}

} // namespace
