#include "appobj/kappobjimpl.h"
#include "appobj/kappobjv2impl.h"
#include "appobj/loadlog.h"
#include "support/fixture.h"

using lumora::setup::PluginFault;

namespace {

constexpr char kLoadEvent[] = "vas_appcenter_platform_load";

class LoadFixture : public Fixture
{
protected:
    void watch(KAppObj *made)
    {
        app.reset(made);
        heard.clear();
        QObject::connect(made, &KAppObj::loadSuccess, [this] { heard << "success"; });
        QObject::connect(made, &KAppObj::loadFailed, [this] { heard << "failed"; });
        QObject::connect(made, &KAppObj::loadCanceled, [this] { heard << "canceled"; });
    }

    void loadToTheEnd(int mode = 0)
    {
        heard.clear();
        app->load(mode, false);
        ASSERT_TRUE(waitUntil([this] { return !heard.isEmpty(); }));
    }

    QStringList eventTypes() const { return eventField(kLoadEvent, "type"); }

    std::unique_ptr<KAppObj> app;
    QStringList heard;
};

/// The life cycle that both generations share; the parameter is the generation.
class Load : public LoadFixture, public testing::WithParamInterface<int>
{
protected:
    void makeApp(const QString &plugin, const QString &depends = "[]")
    {
        const QString names = "'pluginName': '" + plugin + "', 'dependPlugins': " + depends;
        if (GetParam() == 1)
            watch(new KAppObjImpl(nullptr, {}, json("{'id': 'a', " + names + "}")));
        else
            watch(new KAppObjv2Impl(nullptr, appV2("a", "{}", "{'appClassify': {" + names + "}}")));
        ASSERT_TRUE(app->checkIsValid());
    }

    /// What a plugin holds to tell the app of other dependencies.
    Files naming(const QByteArray &depends) const
    {
        const QByteArray object = "{'dependPlugins': " + depends + "}";
        return GetParam() == 1
                   ? Files{{"a.json", object.constData()}}
                   : Files{{"runinfo.json", QByteArray("{'a': " + object + "}").constData()}};
    }
};

INSTANTIATE_TEST_SUITE_P(Generation, Load, testing::Values(1, 2),
                         testing::PrintToStringParamName());

TEST_P(Load, AppWithoutAPluginIsLoadedAtOnceAndOnlyOnce)
{
    makeApp("");
    app->load(0, false);
    app->load(0, false);
    EXPECT_TRUE(app->isLoaded());
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_THAT(events(kLoadEvent), ElementsAre(json("{'type': 'load', 'appid': 'a'}")));
    EXPECT_THAT(logged(QString("kappload %1::load--->").arg(app->metaObject()->className())),
                SizeIs(2));
}

TEST_P(Load, FetchesThePluginAndItsDependenciesWithProgress)
{
    stockPlugin("p", {{"data/file.txt", "content"}});
    stockPlugin("d");
    makeApp("p", "['d']");
    const QSignalSpy progress(app.get(), &KAppObj::loadProgress);
    const QSignalSpy downloaded(app.get(), &KAppObj::downloaded);

    loadToTheEnd(7);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_THAT(eventTypes(), ElementsAre("load", "loadsuccess"));
    EXPECT_THAT(events(kLoadEvent).last().keys(), ElementsAre("appid", "time", "type"));
    EXPECT_THAT(logged("load in mode 0 for source 2, reason 4294967295: p"), SizeIs(1));
    EXPECT_EQ(progress.first().first(), 0.0);
    EXPECT_GT(progress.last().first().toDouble(), 0.0);
    EXPECT_THAT(downloaded, SizeIs(1));
    EXPECT_EQ(readFile(app->pluginDirPath() + "/data/file.txt"), "content");
    EXPECT_EQ(app->dependPluginsDirPath().value("d"), home("addons/d"));
}

TEST_P(Load, FailedLoadCanBeTriedAgain)
{
    stockPlugin("p");
    lumora::setup::setPluginFault("p", PluginFault::Fails);
    makeApp("p");
    loadToTheEnd();
    EXPECT_TRUE(app->cancelLoad());
    EXPECT_THAT(heard, ElementsAre("failed"));

    lumora::setup::setPluginFault("p", PluginFault::None);
    loadToTheEnd();
    EXPECT_THAT(eventTypes(), ElementsAre("load", "loadfail", "load", "loadsuccess"));
    EXPECT_EQ(events(kLoadEvent)[1]["progress"], "0");
}

TEST_P(Load, CancelledLoadLeavesNothingBehind)
{
    stockPlugin("p", {{"file.txt", "content"}});
    makeApp("p");
    QObject::connect(app.get(), &KAppObj::loadProgress, [this](double progress) {
        if (progress > 0)
            app->cancelLoad();
    });
    loadToTheEnd();
    EXPECT_THAT(heard, ElementsAre("canceled"));
    EXPECT_THAT(eventTypes(), ElementsAre("load", "loadcancel"));
    EXPECT_THAT(QDir(home("addons")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                IsEmpty());
}

TEST_P(Load, TimeoutFailsTheLoadAndLateProgressStartsNothing)
{
    stockPlugin("p");
    makeApp("p");
    app->load(0, false);
    fireTimer(app.get(), kMinuteMs);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_THAT(eventTypes(), ElementsAre("load", "loadtimeout", "loadfail"));

    ASSERT_TRUE(waitUntil([this] { return !app->pluginDirPath().isEmpty(); }));
    EXPECT_THAT(logged("onRealProgress"), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_P(Load, LocalCheckDuringALoadLeavesItRunning)
{
    stockPlugin("p");
    makeApp("p");
    app->load(0, false);
    EXPECT_FALSE(app->checkIsCanLoadInLocal());
    EXPECT_TRUE(app->isLoading());
    ASSERT_TRUE(waitUntil([this] { return !heard.isEmpty(); }));
    EXPECT_TRUE(app->isLoaded());
}

TEST_P(Load, LocalOnlyLoadNeedsAnInstalledPluginWithoutDependencies)
{
    installPlugin("here");
    stockPlugin("away");
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"here", "[]", "success"}, {"here", "['here']", "failed"}, {"away", "[]", "failed"}};
    for (const auto &[plugin, depends, outcome] : cases) {
        makeApp(plugin, depends);
        app->load(1, true);
        EXPECT_THAT(heard, ElementsAre(outcome)) << plugin << depends;
    }

    vantor::setup::setSupport("AppObjLoadOnlyLocal");
    EXPECT_EQ(app->checkIsCanLoadInLocal(), GetParam() == 1);
}

TEST_P(Load, DependencyThatThePluginNamesIsFetchedInASecondPass)
{
    stockPlugin("p", naming("['d']"));
    stockPlugin("d");
    makeApp("p");
    loadToTheEnd();
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_TRUE(QFile::exists(home("addons/d")));
    EXPECT_THAT(logged("load in mode 1"), SizeIs(1));
}

TEST_P(Load, AppMayBeDeletedByWhoeverHearsOfItsLoad)
{
    int round = 0;
    const auto deleteAt = [&](auto signal) {
        const QString plugin = "p" + QString::number(++round);
        stockPlugin(plugin);
        makeApp(plugin);
        QObject::connect(app.get(), signal, [this] { app.reset(); });
        app->load(0, false);
        ASSERT_TRUE(waitUntil([this] { return !app; }));
        drainEvents();
    };
    deleteAt(&KAppObj::loadProgress);
    deleteAt(&KAppObj::downloaded);
    deleteAt(&KAppObj::loadSuccess);
    EXPECT_EQ(eventTypes().count("loadsuccess"), 1);
}

using LoadOfOneGeneration = LoadFixture;

TEST_F(LoadOfOneGeneration, AppIdNeverLeadsOutOfThePluginFolder)
{
    const Content renamed = "{'name': 'Renamed'}";
    installPlugin("p", {{"a.json", renamed},
                        {"sub/a.json", renamed},
                        {"c:a.json", renamed},
                        {"sub\\a.json", renamed}});
    for (const QString id : {"a", "../p/a", "sub/a", "sub\\a", "c:a"}) {
        watch(new KAppObjImpl(nullptr, {}, {{"id", id}, {"plugin_name", "p"}}));
        loadToTheEnd();
        EXPECT_EQ(app->name(), id == "a" ? "Renamed" : "") << qPrintable(id);
    }
}

TEST_F(LoadOfOneGeneration, SecondLoaderTypeTakesDependenciesFromThePlugin)
{
    stockPlugin("p", {{"plugin-depends.json", "['d']"}});
    stockPlugin("d", {{"plugin-depends.json", "['e', 'p']"}});
    stockPlugin("e");
    watch(new KAppObjv2Impl(nullptr, appV2("a", "{'loaderType': '2'}",
                                           "{'appClassify': {'pluginName': 'p', "
                                           "'dependPlugins': ['d', 'undeclared']}}")));
    loadToTheEnd(1);

    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_THAT(app->dependPluginsDirPath().values(),
                ElementsAre(home("addons/d"), home("addons/e")));
    EXPECT_THAT(
        logged("KAppDependLoader func"),
        ElementsAre("error KAppDependLoader func: KAppDependLoader::setDependPlugin, error: "
                    "The dependPlugin: undeclared isn't in theplugin-depends.json file!",
                    "info KAppDependLoader func: KAppDependLoader::load, info: "
                    "appmgr use dependLoader obj!"));
}

TEST_F(LoadOfOneGeneration, LoadLogTakesWideTextsOfAnyUsualLength)
{
    const QString id = QString(5000, 'x') + "便笺";
    writeAppLoadLog(L"A::b", L"%ls at 100%% or %f", id.toStdWString().c_str(), 0.8);
    EXPECT_THAT(logged(), ElementsAre("info kappload A::b--->" + id + " at 100% or 0.800000"));
}

} // namespace
