#include "appobj/kappobjimpl.h"
#include "support/fixture.h"
#include "support/translator.h"

namespace {

class FirstGeneration : public Fixture
{
protected:
    KAppObjImpl *app(const QString &description)
    {
        return new KAppObjImpl(&owner, {}, json(description));
    }

    QObject owner;
};

TEST_F(FirstGeneration, KeysFillPropertiesOrLandInExtends)
{
    const ShoutingTranslator translator;
    const std::tuple<const char *, const char *, QVariant> cases[] = {
        {"{'plugin_type': 'web'}", "type", "web"},
        {"{'name': '@key'}", "name", "KEY"},
        {"{'name': 5}", "name", ""},
        {"{'sub_type': 3}", "cornerType", 3},
        {"{'mode': '3'}", "mode", 0},
        {"{'need_login': true}", "needLogin", true},
        {"{'need_login': 1}", "needLogin", false},
        {"{}", "enSearchOnCloudOffline", true},
        {"{'plugin_name': 'a', 'pluginName': 'b'}", "pluginName", "a"},
        {"{'search_keywords': ['', '@key', 7]}", "searchKeywords", QStringList{"", "KEY", "7"}},
        {"{'dependPlugins': ['a'], 'depend_plugins': ['']}", "dependPlugins", QStringList{"a"}},
        {"{'dependPlugins': ['a'], 'depend_plugins': 'b'}", "dependPlugins", QStringList{"a"}},
        {"{'webapp_show_context_menu': true}", "webappContextMenu", true},
        {"{'offline': '@key'}", "offline", "@key"},
        {"{'Extends': {'title': '@key'}}", "title", "KEY"},
        {"{'alpha': 1, 'extends': {'alpha': 2}}", "alpha", 2},
        {"{'omega': 1, 'extends': {'omega': 2}}", "omega", 1},
        {"{'gone': null}", "gone", "default"},
        {"{'invoke_auth_check': true}", "invokeAuthCheck", false},
        {"{'invoke_auth_check': true}", "invoke_auth_check", true},
    };
    for (const auto &[description, property, expected] : cases)
        EXPECT_EQ(app(description)->getProperty(property, "default"), expected) << description;
}

TEST_F(FirstGeneration, SwitchAddsTheLaterProperties)
{
    vantor::setup::setSupport("AppCenterAddProperty");
    const KAppObjImpl *paid = app("{'invoke_auth_check': true, 'payment_src_startpage_left': 'l'}");
    EXPECT_EQ(paid->getProperty("invokeAuthCheck"), true);
    EXPECT_EQ(paid->property("paymentSrcStartPageLeft"), "l");
    EXPECT_THAT(paid->extends(), IsEmpty());
}

TEST_F(FirstGeneration, WritingExtendsMergesAndSettingItReplaces)
{
    KAppObjImpl *notes = app("{'a': 1, 'b': 1}");
    notes->setProperty("extends", QVariantMap{{"b", 2}, {"c", 2}});
    EXPECT_EQ(notes->extends(), (QVariantMap{{"a", 1}, {"b", 2}, {"c", 2}}));
    notes->setExtends({{"d", 3}});
    EXPECT_EQ(notes->extends(), (QVariantMap{{"d", 3}}));
}

TEST_F(FirstGeneration, DllIsTheLaunchersOrTheEntrysOrThePlugins)
{
    EXPECT_EQ(app("{'launcher_dll': 'a.dll', 'entry_dll': 'b'}")->pluginDll(), "a");
    EXPECT_EQ(app("{'entry_dll': 'b.DLL', 'plugin_name': 'c'}")->pluginDll(), "b.DLL");
    EXPECT_EQ(app("{'plugin_name': 'c.dll'}")->pluginDll(), "c");
}

TEST_F(FirstGeneration, DisplayRecordFindsEachIconsUrl)
{
    const KAppObjImpl *notes = app(
        "{'id': 'n', 'description': 'd', 'appcenter_icon': 'c', 'navigation_icon': 'v', "
        "'icon_url': [{}, {'iconName': 'c', 'url': 'first'}, {'iconName': 'c', 'url': 'second'},"
        " {'iconName': 'appmarket_n', 'url': 'm'}, {'iconName': 'appmarket_other'}]}");
    const KAppInfoRecord info = notes->getAppInfo("ignored");

    EXPECT_THAT((QStringList{info.entryId, info.action, info.description, info.starIcon}),
                ElementsAre("n", "", "d", "v"));
    EXPECT_THAT((QStringList{info.centerIconUrl, info.navigationIconUrl, info.marketIconUrl}),
                ElementsAre("first", "", "m"));
    EXPECT_EQ(notes->getProperty("appMarketIcon"), "appmarket_other");
}

TEST_F(FirstGeneration, CommandsAreReadFromTheTargetDescription)
{
    const KAppObjImpl *tool =
        app("{'target_cmd': {'entrys': [{'name': 'bare'}, 3, {'name': 'go', 'callChainId': 'c'}],"
            " 'displays': [{}, {'id': 'd', 'text': 'Go', 'width': 4}],"
            " 'callchains': [{'id': 'c', 'type': 'menu'}]}}");

    EXPECT_THAT(tool->entrys(), SizeIs(1));
    EXPECT_EQ(tool->entry("go").callChainId, "c");
    EXPECT_EQ(tool->entry("bare").name, "");
    EXPECT_EQ(tool->display("d").text, "Go");
    EXPECT_EQ(tool->display("other").id, "");
    EXPECT_EQ(tool->displayValue("d", "width"), 4);
    EXPECT_TRUE(tool->displayValue("other", "width").isNull());
    EXPECT_EQ(tool->callChainType("c"), "menu");
    EXPECT_TRUE(tool->callChain("other").isEmpty());
}

TEST_F(FirstGeneration, AccountMustBeOfAListedTypeUnlessNobodyIsSignedIn)
{
    KAppObjImpl *picky = app("{'allowAccountList': [1, '3', 7, 'x', 4294967298]}");
    EXPECT_THAT(picky->allowAccountList(), ElementsAre(1, 3));

    for (const auto &[type, allowed] : {std::pair(0, true), {1, true}, {2, false}, {3, true}}) {
        lumora::setup::signIn({"u1", type, {}});
        EXPECT_EQ(picky->isAccountAllowed(), allowed) << type;
        EXPECT_TRUE(app("{'id': 'open'}")->isAccountAllowed());
    }
    lumora::setup::signIn({"u1", 2, {}});
    lumora::setup::withhold(Service::AccountSdk);
    EXPECT_TRUE(picky->isAccountAllowed());
}

} // namespace
