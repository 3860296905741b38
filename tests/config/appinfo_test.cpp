#include "common/text.h"
#include "config/krendalappconfigmgr.h"
#include "config/krendalappinfoconfig.h"
#include "manager/resources.h"
#include "support/fixture.h"

#include <vantor/perfproxy.h>
#include <vantor/settings.h>

namespace {

class AppInfoConfig : public Fixture
{
protected:
    AppInfoConfig()
    {
        installCatalogue({
            {"appidlist/appidlist.json",
             "{'apps': [{'appId': 'z', 'moduleId': 7000000}, {}, {'appId': ''}, {'appId': 'y'}]}"},
            {"appinfo/z.json", "{'from': 'resources'}"},
            {"appinfo/y.json", "{'from': 'resources'}"},
            {"secret.json", "{'from': 'elsewhere'}"},
        });
        registerAppListResources();
    }

    const QJsonObject local = json("{'from': 'resources'}");
    KRendalAppInfoConfig config;
};

TEST_F(AppInfoConfig, WithoutAClientEverythingComesFromTheResources)
{
    EXPECT_EQ(config.getAppObj("y"), local);
    EXPECT_THAT(config.loadAppIds(), ElementsAre("z", "y"));
    EXPECT_THAT(config.loadAppObjs({"", "unknown", "z"}),
                ElementsAre(QJsonObject{{"appId", "z"}, {"z", local}}));
}

TEST_F(AppInfoConfig, NamesFromOutsideNeverLeaveTheirResourceFolder)
{
    EXPECT_TRUE(config.getAppObj("../secret").isEmpty());
    EXPECT_EQ(readLocalConfigFile("appinfo/..", "secret"), "");
    EXPECT_EQ(readLocalConfigFile("", "appinfo/z"), "");
    EXPECT_NE(readLocalConfigFile("", "secret"), "");
}

TEST_F(AppInfoConfig, DataOfAnotherVersionGivesWayToTheResources)
{
    goOnline();
    vantor::setup::setVersion("1.0.0-rc");
    publish(kAppIdList, json("{'data': {'remote': 1}}"), "1.0.0-RC");
    EXPECT_THAT(config.loadAppIds(), ElementsAre("z", "y"));
    EXPECT_THAT(
        logged("failed"),
        ElementsAre("info orvane [KRendalAppInfoConfig::loadAppIds] get rendal data [49118] "
                    "failed, data isNull: 0, dataRuvVersion: 1.0.0-RC, current verison: "
                    "1.0.0-rc. start to load local data."));

    // The module ids of the local list are used with the service.
    EXPECT_EQ(config.getAppObj("z"), local);
    publish(7000000, appNode(appV2("z")), "1.0.0-rc");
    EXPECT_TRUE(config.getAppObj("z").contains("baseInfo"));
    EXPECT_TRUE(config.getAppObj("y").isEmpty());
    EXPECT_THAT(logged("not exist app[y]"), SizeIs(1));
}

TEST_F(AppInfoConfig, DamagedIdListIsEmptyRatherThanLocal)
{
    goOnline();
    for (const char *root : {"null", "{}", "{'data': '{cut'}", "{'data': [1]}"}) {
        writeFile(profile("remote/119/49118.json"),
                  json(QString("{'version': '1.0.0', 'root': %1}").arg(root)));
        EXPECT_THAT(config.loadAppIds(), IsEmpty()) << root;
    }
}

TEST_F(AppInfoConfig, ModuleIdsOfTheServiceListAreRoundedWholeNumbers)
{
    goOnline();
    const std::pair<const char *, qint64> cases[] = {
        {"100001.7", 100002},       {"100001.2", 100001}, {"2.5", 3},  {"'42'", 42},
        {"5000000000", 5000000000}, {"'1.5'", 0},         {"true", 0}, {"1e300", 0},
    };
    for (const auto &[value, moduleId] : cases) {
        publish(kAppIdList, json(fill("{'data': {'a': %1}}", value)));
        ASSERT_THAT(config.loadAppIds(), ElementsAre("a"));
        if (moduleId != 0)
            publish(moduleId, appNode(appV2("a")));
        EXPECT_EQ(config.getAppObj("a").contains("baseInfo"), moduleId != 0) << value;
    }
    EXPECT_THAT(logged("not exist app[a]"), SizeIs(3));
}

TEST_F(AppInfoConfig, EnvelopeNeedsItsTwoSectionsUnderTheirExactNames)
{
    goOnline();
    publish(kAppIdList, json("{'data': {'b': 2, 'a': '1'}}"));
    ASSERT_THAT(config.loadAppIds(), ElementsAre("a", "b"));

    const QString base = "{'name': 'appbaseinfo', 'data': 'B'}";
    const QString run =
        "{'name': 'appRunEnvInfo', 'children': [null, {'name': 'appRunEnvInfoScheme'},"
        " {'name': 'appRunEnvInfoScheme', 'data': 'R'},"
        " {'name': 'appRunEnvInfoScheme', 'data': 'later'}]}";
    const QString schemes = "{'name': 'appsceneschemas', 'children': [{'name': 'sceneschema'},"
                            " {'name': 'sceneschema', 'data': 'S'}, {'name': 'x', 'data': 'X'}]}";
    const std::pair<QStringList, const char *> cases[] = {
        {{base, run, "null"}, "{'baseInfo': 'B', 'runEnvInfo': 'R'}"},
        {{schemes, run, base}, "{'baseInfo': 'B', 'runEnvInfo': 'R', 'schemes': ['S']}"},
        {{"{'name': 'AppBaseInfo', 'data': 'B'}", run}, "{}"},
        {{base, "{'name': 'appRunEnvInfo', 'children': [{'name': 'x'}]}"}, "{}"},
    };
    for (const auto &[children, envelope] : cases) {
        publish(1, json("{'children': [" + children.join(',') + "]}"));
        EXPECT_EQ(config.getAppObj("a"), json(envelope));
    }
}

TEST_F(AppInfoConfig, ListHoldsTheAskedAppsInTheOrderOfTheData)
{
    goOnline();
    publishApps({appV2("c"), appV2("b"), appV2("a")});
    QStringList ids;
    for (const QJsonObject &item : config.loadAppObjs({"a", "c", "unknown"}))
        ids << item["appId"].toString();
    EXPECT_THAT(ids, ElementsAre("c", "a"));

    publish(kAllApps, {{"name", "AppInfo"}, {"children", QJsonArray{appNode(appV2("a"))}}});
    EXPECT_THAT(config.loadAppObjs({"a"}), IsEmpty());
}

TEST_F(AppInfoConfig, EachChangeOfAWatchedModuleIsReportedOnce)
{
    goOnline();
    publishApps({appV2("a")});
    for (int i = 0; i < 2; ++i) {
        config.loadAppIds();
        config.getAppObj("a");
    }
    const QSignalSpy infos(&config, &KRendalAppInfoConfig::notifyAppInfoUpdate);
    const QSignalSpy lists(&config, &KRendalAppInfoConfig::notifyAppListUpdate);

    publishApps({appV2("a")});
    ASSERT_TRUE(waitUntil([&] { return !lists.isEmpty(); }));
    EXPECT_THAT(lists, SizeIs(1));
    EXPECT_THAT(infos, ElementsAre(QVariantList{"a"}));
}

TEST_F(AppInfoConfig, SettingsOverrideTheFixedModuleIds)
{
    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.setValue("orvane/moduleId/appIdList", "5000000000");
    settings.setValue("orvane/moduleId/appInfo", -1);
    settings.setValue("orvane/moduleId/moduleList", "many");
    EXPECT_EQ(appIdListModuleId(), 5000000000);
    EXPECT_EQ(appInfoModuleId(), kAllApps);
    EXPECT_EQ(moduleListModuleId(), 0);
}

TEST_F(AppInfoConfig, ReadIsBracketedForThePerformanceTool)
{
    goOnline();
    PerfProxy::g_perfToolEnabled = true;
    config.loadAppIds();
    EXPECT_EQ(vantor::setup::perfTrace().join('|').remove("KRendalAppInfoConfig::"),
              "+loadAppIds|+loadAppIds_49118|+stub loadAppIds_49118|"
              "-loadAppIds_49118|-stub loadAppIds_49118|-loadAppIds");
}

TEST_F(AppInfoConfig, AnswerThatCannotBeDeliveredIsDropped)
{
    KRendalAppConfigMgr configMgr(nullptr);
    configMgr.dispatchQuery(KRendalAppConfigMgr::AppIdList, "", {}, {}, &config, "");
    configMgr.dispatchQuery(KRendalAppConfigMgr::AppIdList, "r", {}, {}, &config, "");
    configMgr.dispatchQuery(6, "r", {}, {}, &config, "slot");

    auto receiver = std::make_unique<QObject>();
    configMgr.issueQueuedQuery("queryAppIdListConfig", {"ruv"}, receiver.get(), "slot");
    receiver.reset();
    drainEvents();

    EXPECT_THAT(logged("load local appId list data"), SizeIs(3));
    EXPECT_THAT(logged("onPublishResult").replaceInStrings(QRegExp(".*\\] "), ""),
                ElementsAre("publish result error. requestId is Empty",
                            "publish result error. inovkeMethod is Empty. requestId: r"));
}

} // namespace
