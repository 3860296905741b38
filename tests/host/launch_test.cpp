#include "host/hostfixture.h"

namespace {

using testing::Contains;

constexpr char kLaunched[] = R"({"accepted":true,"result":1})";
constexpr char kFailed[] = R"({"accepted":true,"result":2})";
constexpr char kNoResult[] = R"({"accepted":true,"result":null})";
constexpr char kRefused[] = R"({"accepted":false,"result":null})";

class LaunchCommand : public HostFixture
{
public:
    /// One member of each record in a file of the home.
    QStringList column(const QString &file, const QString &key) const
    {
        QStringList values;
        for (const QJsonValue &record : records(file))
            values << record[key].toString();
        return values;
    }
};

TEST_F(LaunchCommand, TourFetchesAPluginBehindTheLoadWindowAndLaunchesItsApp)
{
    useExample("local");
    const Outcome outcome = runHost({});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output.filter("Mind Map"), SizeIs(2));
    EXPECT_THAT(outcome.output.filter("Result 1"), SizeIs(1));

    EXPECT_TRUE(QFile::exists(home("addons/mindmap/mindmap.json")));
    EXPECT_THAT(column("launches.jsonl", "appId"), ElementsAre("mindmap"));
    ASSERT_THAT(column("windows.jsonl", "class"), ElementsAre("KAppLoadWindow"));
    EXPECT_THAT(records("windows.jsonl")[0]["texts"].toVariant().toStringList(),
                Contains("Turn any outline into a map with one click."));
    EXPECT_THAT(QDir(home("icons")).entryList({"*hint.svg"}), SizeIs(1));

    EXPECT_THAT(runHost({}).output.filter("installed already"), SizeIs(1));
}

TEST_F(LaunchCommand, GivesTheResultOrReturnsWhenNoneCanCome)
{
    useExample("local");
    changeProfile(json("{'failingPlugins': ['charts']}"));
    // Were the host to sit out its time limit, this test would run out of patience first.
    EXPECT_THAT(runCommands("launch calendar 3 {'day': 'next monday'}\n"
                            "launch notes 0 {'fail': true}\n"
                            "launch charts 1\n"
                            "launch proofreader\n"
                            "launch proofreader\n"
                            "launch nothing 3\n",
                            {"--timeout", "600000"}),
                ElementsAre(kLaunched, kFailed, kFailed, kLaunched, kNoResult, kRefused));

    ASSERT_THAT(column("launches.jsonl", "appId"),
                ElementsAre("calendar", "notes", "proofreader", "proofreader"));
    const QJsonValue calendar = records("launches.jsonl")[0];
    EXPECT_EQ(calendar["source"], "host");
    EXPECT_EQ(calendar["switches"]["day"], "next monday");
    EXPECT_EQ(calendar["switches"]["view"], "month");
}

TEST_F(LaunchCommand, ExampleAppsShowEachPromptAndNotice)
{
    useExample("local");
    EXPECT_THAT(runCommands("launch approvals\nlaunch scanner\nlaunch voicetyping\n"
                            "launch faxsender\nlaunch nothing\nlaunch postcards"),
                ElementsAre(kRefused, kRefused, kRefused, kLaunched, kRefused, kRefused));
    EXPECT_THAT(column("windows.jsonl", "class"),
                ElementsAre("KAppAccountTipWindow", "KAppEnvTipWindow", "KAppEnvTipWindow",
                            "KLiteContentDlg", "KAppEnvTipWindow", "KAppRemovalWidget"));
    EXPECT_THAT(eventField("vas_appcenter_platform_check", "type"),
                ElementsAre("no_net", "system_nonsupport", "app_not_configured"));
}

TEST_F(LaunchCommand, ProfileDescribesTheMachineThatTheChecksSee)
{
    useExample("local");
    changeProfile(json(R"({'account': {'userId': 'u1', 'type': 2}, 'windows': {
        'version': '11.0.0',
        'registry': {'SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4\\Full':
                     {'Install': 1, 'Servicing': 0, 'Release': 461808}}}})"));
    EXPECT_THAT(runCommands("launch approvals\nlaunch scanner\nlaunch voicetyping"),
                ElementsAre(kLaunched, kLaunched, kLaunched));
}

TEST_F(LaunchCommand, LaunchesTheOnlineCataloguesApps)
{
    useExample("online");
    EXPECT_THAT(runCommands("launch notes\nlaunch mindmap"), ElementsAre(kLaunched, kLaunched));
    EXPECT_EQ(records("launches.jsonl").value(0)["switches"]["pane"], "right");
    EXPECT_TRUE(QFile::exists(home("addons/canvas/shapes.json")));
}

} // namespace
