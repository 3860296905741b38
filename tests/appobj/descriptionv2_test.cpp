#include "appobj/kappobjv2impl.h"
#include "support/fixture.h"

#include <lumora/kappscheme.h>

namespace {

class SecondGeneration : public Fixture
{
protected:
    KAppObjv2Impl *app(const QJsonObject &description)
    {
        return new KAppObjv2Impl(&owner, description);
    }

    static QJsonObject withSchemes(const QString &schemes)
    {
        return appV2("a", "{'appName': 'App', 'appDesc': 'Of the app'}", "{}", schemes);
    }

    QObject owner;
};

TEST_F(SecondGeneration, PropertiesAreReadByPathOrByFirstGenerationName)
{
    const KAppObjv2Impl *notes = app(appV2(
        "a", "{'appName': 'Notes', 'both': 'base', 'params': 'x=1', 'alias': 'top', 'shadowed': 1}",
        "{'both': 'run', 'appClassify': {'launcherType': 'web', 'dependPlugins': [['p'], 'q']},"
        " 'extends': {'scriptId': 7, 'shadowed': 2}}"));

    const std::pair<const char *, QVariant> cases[] = {
        {"name", "Notes"},
        {"both", "run"},
        {"launchType", "web"},
        {"appClassify.launcherType", "web"},
        {"scriptId", 7},
        {"shadowed", 2},
        {"enableSearch", true},
        {"params.alias", "default"},
        {"appClassify.", "default"},
        {"", "default"},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(notes->getProperty(name, "default"), expected) << name;
    EXPECT_THAT(notes->dependPlugins(), ElementsAre("p", "q"));
    EXPECT_EQ(notes->property("isV2.0"), true);
}

TEST_F(SecondGeneration, EmptyTextIsAnEmptyList)
{
    const KAppObjv2Impl *notes =
        app(appV2("a", "{'ruvEnv': {'category': '', 'lang': 'en', 'platform': ['', 'win']}}",
                  "{'appClassify': {'dependPlugins': ''}}"));
    EXPECT_THAT(notes->dependPlugins(), IsEmpty());
    EXPECT_THAT(notes->envCategory(), IsEmpty());
    EXPECT_THAT(notes->envLang(), ElementsAre("en"));
    EXPECT_THAT(notes->envPlatform(), ElementsAre("win"));
}

TEST_F(SecondGeneration, ReadingStopsAtTheFirstSectionThatIsEmpty)
{
    QJsonObject description = withSchemes("[{'schemeId': 1}]");
    description["baseInfo"] = R"({"appId": "text"})";
    description["runEnvInfo"] = "{broken";
    const KAppObjv2Impl *partial = app(description);
    EXPECT_EQ(partial->id(), "text");
    EXPECT_EQ(partial->getSchemeById(1), nullptr);
    EXPECT_FALSE(partial->getProperty("enableSearch").isValid());

    description["baseInfo"] = "[1]";
    description["runEnvInfo"] = json("{'k': 1}");
    EXPECT_FALSE(app(description)->getProperty("k").isValid());
}

TEST_F(SecondGeneration, SectionIsReadAgainOnlyWithANewBuildNumber)
{
    KAppObjv2Impl *notes =
        app(appV2("a", "{'appName': 'One', 'buildId': 5, 'build_id': 7.9, 'k': 1}"));
    notes->updateAppJson(appV2("a", "{'appName': 'Two', 'buildId': 7}"));
    EXPECT_EQ(notes->name(), "One");
    notes->updateAppJson(appV2("a", "{'appName': 'Three', 'buildId': 5}"));
    EXPECT_EQ(notes->name(), "Three");
    EXPECT_EQ(notes->getProperty("k"), 1);

    notes = app(appV2("a", "{'appName': 'One', 'buildId': -1}", "{'buildId': -1, 'k': 1}"));
    notes->updateAppJson(appV2("a", "{'appName': 'Two', 'buildId': -1}"));
    EXPECT_EQ(notes->name(), "One");
    EXPECT_EQ(notes->getProperty("k"), 1);
}

TEST_F(SecondGeneration, RunningDescriptionFreezesOnceTheAppIsValidated)
{
    KAppObjv2Impl *notes = app(appV2("a", "{}", "{'buildId': 1, 'extends': {'a': 1}}"));
    notes->updateAppJson(appV2("a", "{}", "{'buildId': 2, 'extends': {'b': 1}}"));
    notes->checkIsValid();
    notes->updateAppJson(appV2("a", "{}", "{'buildId': 3, 'extends': {'c': 1}}"));
    EXPECT_THAT(notes->extends().keys(), ElementsAre("a", "b"));
    EXPECT_EQ(notes->getProperty("extends"), notes->extends());
}

TEST_F(SecondGeneration, IconKeysReadAsTheNamesRegisteredWithTheHost)
{
    goOnline();
    startManager();
    const KAppObjv2Impl *notes =
        app(appV2("%1", "{'iconCollection': {'big': {'1x': 'u1', '2x': 'u2'},"
                        "  'appCenterIcon': {'1x': 5}},"
                        " 'p': {'iconCollection': {'b': 'u3'}}}"));

    EXPECT_EQ(notes->getProperty("big"), "common_big_%1");
    EXPECT_EQ(notes->getProperty("appCenterIcon", "fallback"), "fallback");
    EXPECT_THAT(notes->getIconUrls("common_big_%1"), ElementsAre("u1", "u2"));
    EXPECT_THAT(notes->getIconUrls("common_p_%1"), ElementsAre("u3"));
    EXPECT_THAT(notes->getIconUrls(notes->getPropertyString("p.b")), ElementsAre("u3"));
    EXPECT_THAT(manager->getIconLocalPath("common_big_%1"), SizeIs(2));
}

TEST_F(SecondGeneration, RunInfoOfAnInstalledPluginOverridesTheNamesAsAsked)
{
    installPlugin("p", {{"runinfo.json",
                         "{'common': {'launcherDll': 'shared', 'appClassify.entryDll': 'e.dll'},"
                         " 'own': {'launcherDll': 'mine', 'name': null,"
                         "  'actualCmd': [{'x': 1}, {'action': 'open', 'x': 2}]}}"}});
    const QString run = "{'appClassify': {'pluginName': 'p'}}";
    const KAppObjv2Impl *own = app(appV2("own", "{'appName': 'Own'}", run));
    const KAppObjv2Impl *other = app(appV2("other", "{}", run));

    EXPECT_EQ(own->getProperty("launcherDll"), "mine");
    EXPECT_FALSE(own->getProperty("appClassify.launcherDll").isValid());
    EXPECT_EQ(own->name(), "Own");
    EXPECT_EQ(own->getActualCmd("OPEN").toMap()["x"], 2);
    EXPECT_TRUE(own->getActualCmd("").isNull());
    EXPECT_EQ(other->getProperty("launcherDll"), "shared");
    EXPECT_EQ(other->pluginDll(), "e");
}

TEST_F(SecondGeneration, SchemesAreFiledByIdAndType)
{
    QJsonObject description = withSchemes(
        "[{'schemeId': 9, 'schemeType': 'APPCENTER', 'action': 'Open', 'searchOpt': {'on': false}},"
        " {'schemeId': 0, 'schemeType': 'appCenter'}, {'schemeType': 'appCenter'}, 4,"
        " {'schemeId': 5, 'schemeType': 'appcenters'}]");
    description["schemes"] = description["schemes"].toArray()
                             << R"({"schemeId": 2, "schemeType": "appCenter"})";
    const KAppObjv2Impl *notes = app(description);

    EXPECT_THAT(notes->getSchemes(AppMgr::appCenter),
                ElementsAre(notes->getSchemeById(2), notes->getSchemeById(9)));
    EXPECT_THAT(notes->getSchemes(0), ElementsAre(notes->getSchemeById(5)));
    EXPECT_EQ(notes->getScheme(AppMgr::appCenter, "open"), nullptr);

    const auto scheme = notes->getScheme(AppMgr::appCenter, "Open");
    EXPECT_EQ(scheme->getProperty("searchOpt.on", true), false);
    EXPECT_THAT(scheme->keys(),
                ElementsAre("action", "schemeId", "schemeType", "searchOpt", "searchOpt.on"));
}

TEST_F(SecondGeneration, SchemeIsReadAgainWithANewBuildAndOutlivesItsApp)
{
    const QString pattern = "[{'schemeId': 12345678, 'buildId': %1, 'schemeType': '%2', "
                            "'iconCollection': {'icon': 'u', 'other': 'v', 'appStarIcon': ''}}]";
    KAppObjv2Impl *notes = app(withSchemes(pattern.arg("2000000", "appCenter")));
    const auto scheme = notes->getSchemeById(12345678);

    notes->updateAppJson(withSchemes(pattern.arg("2000000", "startpage")));
    EXPECT_EQ(scheme->schemeType(), AppMgr::appCenter);
    notes->updateAppJson(withSchemes(pattern.arg("2000001", "startpage")));
    EXPECT_THAT(notes->getSchemes(AppMgr::appCenter), IsEmpty());
    EXPECT_EQ(notes->getScheme(AppMgr::appCenter, ""), scheme);
    EXPECT_EQ(notes->getScheme(AppMgr::startpage, ""), scheme);

    delete notes;
    EXPECT_EQ(scheme->getProperty("icon"), "appcmd_icon_12345678");
    EXPECT_THAT(scheme->getIconUrls("common_other_12345678"), ElementsAre("v"));
    EXPECT_EQ(scheme->getPropertyString("appStarIcon", "none"), "none");
}

TEST_F(SecondGeneration, DisplayRecordPrefersTheActionsScheme)
{
    const KAppObjv2Impl *notes = app(
        withSchemes("[{'schemeId': 3, 'schemeType': 'appCenter', 'action': 'new', 'text': 'New',"
                    " 'iconCollection': {'appStarIcon': {'a': 'u1', 'b': 'u2'}}}]"));
    const auto summary = [notes](const QString &action) {
        const KAppInfoRecord info = notes->getAppInfo(action);
        return QVariantList{info.schemeData,  info.entryId,        info.name,
                            info.description, info.navigationIcon, info.navigationIconUrl};
    };
    EXPECT_THAT(summary("new"),
                ElementsAre(3, "a&new", "New", "Of the app", "nav_appStarIcon_3", "u1"));
    EXPECT_THAT(summary(""), ElementsAre(0, "a", "App", "Of the app", "", ""));
}

} // namespace
