#include "support/fixture.h"
#include "support/translator.h"

namespace {

class LocalCatalogue : public Fixture
{
protected:
    QStringList listed(const QString &scene) { return idsOf(manager->getAppListByScene(scene)); }

    /// Initialises a manager that is not expected to load, and waits for the end of its parse task.
    void parseWithoutLoading()
    {
        manager = std::make_unique<OrvaneImpl>(nullptr);
        manager->init();
        waitForParseTask();
    }

    void waitForParseTask()
    {
        ASSERT_TRUE(waitUntil([&] { return isSchedulerIdle(); }));
    }
};

TEST_F(LocalCatalogue, BadDescriptionsFailAloneAndTheFirstOfAnIdWins)
{
    installCatalogue({
        {"applist.json", "{'orvane': {'appList': ['missing', 'cut', 'array', 'b', 'twin', 'a', "
                         "'hidden', 'shown', null]}}"},
        {"applist/cut/appcfg.json", "{'id': 'cut"},
        {"applist/array/appcfg.json", "[1]"},
        {"applist/b/appcfg.json", "{'id': 'b', 'name': 'first'}"},
        {"applist/twin/appcfg.json", "{'id': 'b', 'name': 'second'}"},
        {"applist/a/appcfg.json", "{'id': 'a', 'name': 7, 'scenes': 'all'}"},
        {"applist/hidden/appcfg.json", "{'id': 'hidden', 'filter': 'Labs'}"},
        {"applist/shown/appcfg.json", "{'id': 'shown', 'filter': '!Labs'}"},
    });
    startManager();
    EXPECT_THAT(listed(""), ElementsAre("a", "b", "shown"));
    EXPECT_EQ(manager->getApp("b")->name(), "first");
}

TEST_F(LocalCatalogue, ListsAndCategoriesAreRead)
{
    const ShoutingTranslator translator;
    installApps({json("{'id': 'a'}")},
                json("{'categorys': [{'id': 'w', 'name': '@writing'}, {}, 3, {'id': 'o', 'name': "
                     "'Office'}], 'navOrder': ['n'], 'sceneEntry': ['s'], 'guessYouLike': ['g']}"));
    startManager();
    EXPECT_THAT(manager->getCategoryIds(), ElementsAre("w", "o"));
    EXPECT_EQ(manager->getCategoryNames(),
              (QMap<QString, QString>{{"w", "WRITING"}, {"o", "Office"}}));
    EXPECT_THAT(manager->getNavOrder(), ElementsAre("n"));
    EXPECT_THAT(manager->getSceneEntry(), ElementsAre("s"));
    EXPECT_THAT(manager->getGuessYouLike(), ElementsAre("g"));
}

TEST_F(LocalCatalogue, SceneListsHoldTheValidAppsOfTheSceneAndOfAll)
{
    installApps({json("{'id': 'z', 'scenes': ['tabbel', 'all']}"),
                 json("{'id': 'sheet', 'scenes': ['tabbel']}"),
                 json("{'id': 'text', 'scenes': ['scrivel']}"),
                 json("{'id': 'invalid', 'scenes': ['all'], 'plugin_name': 'unknown'}")},
                json("{'appOrder': ['z', 'invalid', 'text', 'gone', 'z']}"));
    startManager();
    EXPECT_THAT(listed("tabbel"), ElementsAre("sheet", "z"));
    EXPECT_THAT(listed("prendo"), ElementsAre("z"));
    EXPECT_THAT(listed(""), ElementsAre("sheet", "text", "z"));

    vantor::setup::setSupport("AppCenterSortedByApplist");
    EXPECT_THAT(listed(""), ElementsAre("z", "text", "z"));
}

TEST_F(LocalCatalogue, MissingAppIsWarnedOfOnceAndAnInvalidOneNever)
{
    installApps({json("{'id': 'invalid', 'plugin_name': 'unknown'}")});
    startManager();
    for (const char *appId : {"gone", "invalid", "gone", "invalid"})
        EXPECT_EQ(manager->getApp(appId), nullptr);

    EXPECT_THAT(logged("App not found"), ElementsAre("warning orvane [OrvaneImpl::getApp] App not "
                                                     "found in appList. appId: gone"));
    EXPECT_THAT(logged("not valid"), ElementsAre("info orvane [KAppObjImpl::checkIsValid] App "
                                                 "exists but is not valid. appId: invalid"));
}

TEST_F(LocalCatalogue, FullModeWithTheRemoteSwitchKeepsAppsOnlyWhereScenesAreIgnored)
{
    installApps({json("{'id': 'a', 'scenes': ['all']}")});
    vantor::setup::setSupport("Rendal");

    const std::tuple<const char *, bool, bool> cases[] = {{"ruv", false, false},
                                                          {"ruv", true, true},
                                                          {"sorel", false, true},
                                                          {"velmar", false, true}};
    for (const auto &[name, ignoreScenes, loads] : cases) {
        application.setApplicationName(name);
        application.setProperty("ignoreAppScene", ignoreScenes);
        manager.reset();
        parseWithoutLoading();
        EXPECT_EQ(manager->isLoaded(), loads) << name << ignoreScenes;
    }
}

TEST_F(LocalCatalogue, ManagerMayGoWhileItsParseTaskRuns)
{
    installApps({json("{'id': 'a'}")});
    for (const bool simple : {false, true}) {
        vantor::setup::setSwitch("Orvane", "loadAppCfgSimpleMode", simple);
        // Without its resources, the task may find nothing to deliver.
        for (const bool keepsResources : {false, true}) {
            std::optional<OrvaneImpl> place(std::in_place, nullptr);
            place->init();
            if (!keepsResources)
                place->unInit();

            // A successor at the same address would get whatever was delivered to the first.
            place.emplace(nullptr);
            waitForParseTask();
            EXPECT_FALSE(place->isLoaded()) << simple << keepsResources;
            place->unInit();
        }
    }
}

class SimpleCatalogue : public LocalCatalogue
{
protected:
    SimpleCatalogue()
    {
        vantor::setup::setSwitch("Orvane", "loadAppCfgSimpleMode", true);
        vantor::setup::setSupport("Rendal");
    }

    QVariantList moduleFields(const QString &moduleId)
    {
        QVariantList fields;
        for (int field = 0; field <= int(ModuleInfoField::Corner); ++field)
            fields << manager->getModuleInfo(moduleId, ModuleInfoField(field));
        return fields;
    }
};

TEST_F(SimpleCatalogue, LoadsEvenWhenThereIsNothing)
{
    startManager();
    EXPECT_THAT(listed(""), IsEmpty());
}

TEST_F(SimpleCatalogue, KeepsTheAppsOfTheSuitesOwnScenes)
{
    installCatalogue({
        {"appidlistconfig/buildconfig.json",
         "{'apps': [{'id': 'a'}, {'id': 'b'}, {'id': 'c'}, 5]}"},
        {"appinfoconfig/a.json", "{'id': 'a', 'scenes': ['tabbel']}"},
        {"appinfoconfig/b.json", "{'id': 'b', 'scenes': ['all']}"},
    });
    startManager();
    EXPECT_THAT(listed(""), ElementsAre("a"));
    EXPECT_EQ(manager->getRemoteAppIds(), (QSet<QString>{"a", "b", "c"}));
}

TEST_F(SimpleCatalogue, TopicsBecomeModulesAndReferencesBecomeApps)
{
    installCatalogue({
        {"pageinfoconfig/all.json",
         "{'topics': [{'id': 7, 'type': 5, 'name': 'Plain', 'sub': 3, 'icon': 'qrc:/7.png', "
         "'apps': "
         "[{'app_id': 'a'}, {'topic_id': 1}, {'app_id': 'a'}, {'app_id': 'b'}]}]}"},
        {"pageinfoconfig/center.json",
         "{'topics': [{'id': 7, 'apps': [{'app_id': 'ignored'}]},"
         " {'id': 8, 'type': 2, 'apps': [{'app_id': 'a'}, {'topic_id': 9},"
         "  {'topic_id': 7, 'name': 'More', 'icon': 'qrc:/more.png'}]},"
         " {'id': 9, 'type': 2, 'apps': []}]}"},
    });
    startManager();

    EXPECT_THAT(manager->getPageAppIds("all"), ElementsAre("topic_id_7"));
    EXPECT_THAT(manager->getPageAppIds("center"), ElementsAre("topic_id_8"));
    EXPECT_THAT(manager->getListInfo("topic_id_7"), ElementsAre("a", "b"));
    EXPECT_THAT(manager->getListInfo("topic_id_8"), ElementsAre("a", "topic_id_7"));
    EXPECT_THAT(moduleFields("topic_id_7"),
                ElementsAre("topic_id_7", 1, "Plain", "topic_icon_topic_id_7",
                            "topic_focusicon_topic_id_7", QVariant(), 3));
    EXPECT_THAT(manager->getIconLocalPath("topic_icon_topic_id_7"), SizeIs(1));

    ASSERT_THAT(listed("startpage"), ElementsAre("topic_id_7", "topic_id_9"));
    const KAppObj *opener = manager->getApp("topic_id_7");
    EXPECT_EQ(opener->name(), "More");
    EXPECT_EQ(opener->getProperty("topicType"), "category");
    EXPECT_EQ(opener->getAppInfo({}).navigationIconUrl, "qrc:/more.png");

    EXPECT_FALSE(manager->getModuleInfo("unknown", ModuleInfoField::Id).isValid());
    vantor::setup::setSupport("Rendal", false);
    EXPECT_EQ(manager->getModuleInfo("topic_id_7", ModuleInfoField::Type).type(), QVariant::String);
}

TEST_F(SimpleCatalogue, CategoriesNeedBothTheirFiles)
{
    installCatalogue({
        {"appcommonconfig/1.json",
         "{'info': {'name': 'One', 'categorys': 'a:1,,b,c::2:x,d:2,e:3'}}"},
        {"appcommonconfig/2.json", "{'info': {'name': 'Two', 'icon_name': 'i', "
                                   "'icon_focus_name': 'f', 'icon_focus': 'qrc:/f.png'}}"},
        {"applistconfig/a.json", "{'app_order': ['x']}"},
        {"applistconfig/b.json", "{'app_order': ['x']}"},
        {"applistconfig/c.json", "{'app_order': ['z', 'y']}"},
        {"applistconfig/e.json", "{'app_order': ['x']}"},
    });
    startManager();
    EXPECT_THAT(manager->getPageAppIds("old_center"), ElementsAre("a", "c"));
    EXPECT_THAT(manager->getListInfo("c"), ElementsAre("z", "y"));
    EXPECT_THAT(moduleFields("c"), ElementsAre("c", 1, "Two", "i", "f", QVariant(), 1));
    EXPECT_THAT(manager->getIconLocalPath("f"), SizeIs(1));
}

} // namespace
