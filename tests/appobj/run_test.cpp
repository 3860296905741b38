#include "runner/launchfixture.h"

#include "appobj/kappobjimpl.h"
#include "appobj/kappobjv2impl.h"

#include <vantor/settings.h>

#include <windows.h>

namespace {

class Run : public LaunchFixture
{
public:
    Run() { context.source = "test"; }

    /// What the entry object was last given.
    QJsonValue lastEntry() const { return records("launches.jsonl").last(); }
    QJsonValue entrySwitch(const QString &key) const { return lastEntry()["switches"][key]; }

    KAppContext context;
};

TEST_F(Run, FirstGenerationParamsWinInTheEntryContextAlone)
{
    KAppObjImpl app(nullptr, {}, json("{'id': 'a', 'params': 'view=month&compact'}"));
    context.switches = {{"view", "day"}, {"page", 2}};
    ASSERT_TRUE(app.run(context));

    EXPECT_EQ(lastEntry()["appId"], "a");
    EXPECT_EQ(lastEntry()["source"], "test");
    EXPECT_EQ(entrySwitch("view"), "month");
    EXPECT_EQ(entrySwitch("page"), 2);
    EXPECT_EQ(entrySwitch("compact"), "");
    EXPECT_EQ(entrySwitch("lastoperation"), "app object run");

    EXPECT_EQ(context.switches.value("view"), "day");
    EXPECT_FALSE(context.switches.contains("compact"));
    EXPECT_EQ(context.appId, "");
}

TEST_F(Run, SecondGenerationParamsOnlyFillGaps)
{
    KAppObjv2Impl app(nullptr, appV2("a", "{}", "{'params': 'view=month&pane=left'}"));
    context.switches = {{"view", "day"}, {"action", "open"}};
    ASSERT_TRUE(app.run(context));
    EXPECT_EQ(lastEntry()["appId"], "a");
    EXPECT_EQ(entrySwitch("view"), "day");
    EXPECT_EQ(entrySwitch("pane"), "left");
    EXPECT_EQ(entrySwitch("action"), "open");
}

TEST_F(Run, AliasRenamesTheActionForTheEntryObject)
{
    KAppObjv2Impl app(nullptr, appV2("a", "{}", "{'params': {'alias': 'cmd'}}"));
    context.switches = {{"action", "open"}};
    ASSERT_TRUE(app.run(context));
    EXPECT_EQ(entrySwitch("cmd"), "open");
    EXPECT_TRUE(entrySwitch("action").isUndefined());
    EXPECT_EQ(context.switches["action"], "open");
}

TEST_F(Run, OnlyTheFormsAppGetsTheCloudAddressAndOnlyWithTheFeature)
{
    lumora::setup::setDomain("form", "https://forms.example.com");
    KAppObjImpl forms(nullptr, {}, json("{'id': 'VarNotel', 'params': 'appWebUrl=own'}"));
    KAppObjImpl other(nullptr, {}, json("{'id': 'other'}"));
    ASSERT_TRUE(forms.run(context));
    EXPECT_EQ(entrySwitch("appWebUrl"), "own");

    vantor::setup::setSupport("Feature128");
    ASSERT_TRUE(forms.run(context));
    EXPECT_EQ(entrySwitch("appWebUrl"), "https://forms.example.com/form-list?ch=cloud");
    ASSERT_TRUE(other.run(context));
    EXPECT_TRUE(entrySwitch("appWebUrl").isUndefined());
}

TEST_F(Run, AiPreviewHoldsBackTheAppsThatAreNotMadeForIt)
{
    application.setProperty("isaipreviewmode", true);
    KAppObjv2Impl held(nullptr, appV2("held"));
    KAppObjv2Impl enabled(nullptr,
                          appV2("enabled", "{}", "{'extends': {'isEnableInAIPreviewMode': true}}"));
    EXPECT_TRUE(held.run(context));
    EXPECT_TRUE(enabled.run(context));
    EXPECT_THAT(entered(), ElementsAre("enabled"));
    EXPECT_THAT(steps(), ElementsAre("app object run: success, is ai preview mode",
                                     "app object run: success, start"));
}

TEST_F(Run, EntryObjectIsKeptWhileItLivesAndItsScriptApiRegisteredOnce)
{
    KAppObjImpl first(nullptr, {}, json("{'id': 'a'}"));
    KAppObjv2Impl second(nullptr, appV2("b"));
    QObject *entry = first.getAppEntryObject();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->parent(), &first);
    EXPECT_EQ(first.getAppEntryObject(), entry);

    delete entry;
    EXPECT_TRUE(first.run(context));
    EXPECT_TRUE(second.run(context));
    EXPECT_THAT(logged("script API registered: AppEntryObject"), SizeIs(1));
}

TEST_F(Run, MissingEntryLibraryFailsAndIsTriedAgain)
{
    SetDllDirectoryW(L"elsewhere");
    installPlugin("marrish");
    KAppObjImpl app(nullptr, {}, json("{'id': 'a'}"));
    EXPECT_FALSE(app.run(context));
    EXPECT_EQ(steps().last(), "app object run: failed, entry object is null");

    QDir(profile("addons/marrish")).removeRecursively();
    EXPECT_TRUE(app.run(context));

    wchar_t dllDirectory[MAX_PATH];
    GetDllDirectoryW(MAX_PATH, dllDirectory);
    EXPECT_STREQ(dllDirectory, L"elsewhere");
}

TEST_F(Run, RefusalIsNotReportedButAMissingEntryPointIs)
{
    struct AppWithoutEntryPoint : KAppObjImpl
    {
        using KAppObjImpl::KAppObjImpl;
        QObject *getAppEntryObject() override { return this; }
    };

    context.switches = {{"fail", true}};
    EXPECT_FALSE(KAppObjImpl(nullptr, {}, json("{'id': 'a'}")).run(context));
    EXPECT_FALSE(AppWithoutEntryPoint(nullptr, {}, json("{'id': 'b'}")).run(context));
    EXPECT_THAT(steps(),
                ElementsAre("app object run: success, start", "app object run: success, start",
                            "app object run: failed, invoke method failed"));
}

TEST_F(Run, BrowserSwitchesAreCopiedOnTheFirstRunOnly)
{
    KAppObjImpl app(nullptr, {}, json(R"({'id': 'a', 'glimora_config':
        [{'gpu': 1, 'zoom': true}, 'stray', {}, {'cache': false}]})"));
    ASSERT_TRUE(app.run(context));
    app.setExtends(json("{'glimora_config': [{'gpu': false}]}").toVariantMap());
    ASSERT_TRUE(app.run(context));

    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup("glimora");
    EXPECT_THAT(settings.childKeys(), ElementsAre("cache", "gpu"));
    EXPECT_EQ(settings.value("gpu").toString(), "true");
    EXPECT_EQ(settings.value("cache").toString(), "false");
}

} // namespace
