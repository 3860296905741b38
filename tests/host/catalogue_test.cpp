#include "host/hostfixture.h"

namespace {

using Examples = HostFixture;

TEST_F(Examples, LocalCatalogueIsListedAndTranslated)
{
    useExample("local");
    EXPECT_THAT(runCommands("apps tabbel\n"
                            "get mindmap name\n"
                            "get mindmap dependPlugins\n"
                            "get mindmap colour\n"
                            "get nothing name\n"),
                ElementsAre(R"(["approvals","calendar","charts","notes"])", R"("Mind Map")",
                            R"(["canvas"])", "null", "null"));

    qputenv("LC_ALL", "zh_CN.UTF-8");
    EXPECT_THAT(runCommands("get mindmap name"), ElementsAre(R"("思维导图")"));
}

TEST_F(Examples, OnlineCatalogueFallsBackForAnotherProductVersion)
{
    useExample("online");
    EXPECT_THAT(runCommands("apps\nget notes name"),
                ElementsAre(R"(["calendar","faxsender","mindmap","notes"])", R"("Notes")"));

    changeProfile({{"version", "2.0.0"}});
    EXPECT_THAT(runCommands("apps\nget notes name\nupdate 1 'ruv'\nupdate 0"),
                ElementsAre(R"(["notes","scanner"])", R"x("Notes (built in)")x",
                            R"({"data":["notes","scanner"],"finished":true})",
                            R"({"finished":false})"));
}

TEST_F(Examples, PublishingANewBuildRenamesAListedApp)
{
    useExample("online");
    const auto nameAfterAWait = [this] {
        host.write("wait 20\nget notes name\n");
        EXPECT_TRUE(waitUntil([this] { return host.canReadLine(); }));
        return host.readLine().trimmed();
    };
    startHost({"-"});
    ASSERT_EQ(nameAfterAWait(), R"("Notes")");

    publish(50001, appNode(json("{'baseInfo': {'appId': 'notes', 'buildId': 20261226, "
                                "'appName': 'Jotter'}, 'runEnvInfo': {}}")));
    EXPECT_TRUE(waitUntil([&] { return nameAfterAWait() == R"("Jotter")"; }));
    EXPECT_EQ(finishHost().status, 0);
}

} // namespace
