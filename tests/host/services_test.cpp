/*
 * Checks that the host, run as the app sorel, sends stored usage records as events and writes the
 * app list and the app configuration, and that under another name it leaves the stores as they
 * were. The constructor fills the settings files before any host starts, and the tests read the
 * same files again once the host has ended.
 */
#include "host/hostfixture.h"

#include <QSettings>

namespace {

/// The online example, on a home with a usage record of each generation and short start delays.
class BackgroundServices : public HostFixture
{
public:
    BackgroundServices()
    {
        useExample("online");
        store("Moxell/Duvize.conf").setValue("6.0/plugins/orvane/InfoCRelayDelayRngSec", 1);
        store("base.ini").setValue(firstRecord + "/event", "Open");
        store("base.ini").setValue(firstRecord + "/file", "a.txt");
        store("plugins.ini").setValue("extinfoc/delayRngSec", 1);
        store("plugins.ini").setValue(secondRecord, "ZXY=|aw==:dg==");
    }

    QSettings store(const QString &file) const
    {
        // QSettings cannot be copied, so the braces build the result in place. A temporary writes
        // its changes to the file when it is destroyed, at the end of the caller's statement.
        return {home("settings/" + file), QSettings::IniFormat};
    }

    // Both keys are set before the constructor's body runs, which already uses them.
    const QString firstRecord = "6.0/ashgrove/infoc/2024-01-01 10:00:00/1";
    const QString secondRecord = "extinfoc/shell/2024-01-01 10:00:00/1";
};

TEST_F(BackgroundServices, RunInTheCloudServiceProcess)
{
    changeProfile(json("{'hiddenEntries': ['app/notes']}"));
    startHost({"--app", "sorel", "-"});
    ASSERT_TRUE(waitUntil([this] {
        // The wait prints nothing, so each round yields one line, from apps. It has to be read, or
        // the next round would find the old line and not wait for the host.
        host.write("wait 20\napps\n");
        EXPECT_TRUE(waitUntil([this] { return host.canReadLine(); }));
        host.readLine();
        return !events("vas_systemmenu_Open").isEmpty() && !events("ev").isEmpty();
    }));
    // QProcess gives 0 once the process has ended, so the id is taken before finishHost.
    const qint64 processId = host.processId();
    EXPECT_EQ(finishHost().status, 0);

    EXPECT_THAT(eventField("vas_systemmenu_Open", "file"), ElementsAre("a.txt"));
    EXPECT_THAT(eventField("ev", "k"), ElementsAre("v"));
    EXPECT_THAT(store("base.ini").allKeys(), IsEmpty());
    EXPECT_FALSE(store("plugins.ini").contains(secondRecord));

    // The hidden notes is left out of this list but stays in the configuration file below.
    EXPECT_EQ(store("plugins.ini").value("orvane/CloudSvrAppList"),
              QString("version:1.0.0,pid:%1|mindmap,calendar").arg(processId));
    EXPECT_EQ(QJsonDocument::fromJson(readFile(home("extappconfig/appconfig.json"))).object(),
              json("{'appinfo': [{'id': 'notes', 'plugin_name': 'notes', 'depend_plugins': []},"
                   "{'id': 'calendar', 'plugin_name': '', 'depend_plugins': []},"
                   "{'id': 'mindmap', 'plugin_name': 'mindmap', 'depend_plugins': ['canvas']}]}"));
}

TEST_F(BackgroundServices, RunInNoOtherProcess)
{
    // The wait is longer than either start delay.
    runCommands("wait 1200", {"--app", "Sorel"});

    // This name differs from the other test's in its capital S alone, so the match is case
    // sensitive. Both records must still be there.
    EXPECT_TRUE(store("base.ini").contains(firstRecord + "/event"));
    EXPECT_THAT(store("plugins.ini").allKeys(), ElementsAre("extinfoc/delayRngSec", secondRecord));
    EXPECT_FALSE(QFile::exists(home("extappconfig")));
}

} // namespace
