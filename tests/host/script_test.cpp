/*
 * Runs script files through the host and checks the printed lines, the exit status and the records
 * of launches, windows and events. A test picks an example, mostly writes its own script into the
 * profile folder, and starts the host either with a script command among others or with the script
 * as its argument. The records are read after the host has ended.
 */
#include "host/hostfixture.h"

namespace {

using ScriptCommand = HostFixture;

TEST_F(ScriptCommand, ExampleReadsChecksLaunchesAndHearsOfItsUpdate)
{
    useExample("online");
    // The second update is answered after the script's, so its answer ends the wait for that.
    EXPECT_THAT(
        runCommands(("script " + profile("script.js") + "\nupdate 2 []").toUtf8()).mid(0, 3),
        ElementsAre(R"("Notes")", "true", R"({"callstatus":"ok"})"));

    const QList<QJsonValue> launches = records("launches.jsonl");
    ASSERT_THAT(launches, SizeIs(1));
    EXPECT_EQ(launches[0]["source"], "page");
    EXPECT_EQ(launches[0]["switches"]["page"], "2");
}

TEST_F(ScriptCommand, WaitsForTheAppsThatTheScriptLaunches)
{
    useExample("local");
    writeFile(profile("run.js"),
              "appmgr.runApp({appId: 'notes'}); appmgr.runApp({appId: 'mindmap'})");
    // The script is over as soon as both calls have returned, so the two records below show that
    // the host stays until the launches have left their trace.
    EXPECT_EQ(runHost({"script", profile("run.js")}).status, 0);
    EXPECT_THAT(records("launches.jsonl"), SizeIs(2));
}

TEST_F(ScriptCommand, HostEndsCleanlyWithListenersANoticeAndALaunchUnderWay)
{
    useExample("online");
    writeFile(profile("busy.js"), "appmgr.addEventListener('event', () => {});"
                                  "appmgr.runApp({appId: 'unknown'});"
                                  "appmgr.runApp({appId: 'mindmap'});"
                                  "appmgr.updateAppConfig();"
                                  "throw 'the host does not wait';");
    // The throw comes last, so the host ends with status 2 while the listener, both launches and
    // the update have already been started.
    const Outcome outcome = runHost({"script", profile("busy.js")});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, SizeIs(1));

    // Work begun before the throw still leaves its records, though the run itself counts as
    // failed.
    EXPECT_THAT(records("windows.jsonl"), SizeIs(2));
    EXPECT_THAT(eventField("vas_appcenter_platform_load", "type"), ElementsAre("load"));
}

TEST_F(ScriptCommand, AListenerOutlivesItsScript)
{
    useExample("online");
    writeFile(profile("listen.js"),
              "appmgr.addEventListener('event.appmgr.updateappconfig.finished', json =>"
              "    print([JSON.parse(json), appmgr.getAppProp('notes', 'name').result]));"
              "print(undefined) // ends in a comment");
    // The script's own print comes first, as null for undefined. The listener's line then comes
    // before the answer to the update, so the callback runs, and can still call appmgr, after its
    // script has returned.
    EXPECT_THAT(runCommands(("script " + profile("listen.js") + "\nupdate 2 []").toUtf8()),
                ElementsAre("null", R"([{"callstatus":"ok"},"Notes"])",
                            R"({"data":null,"finished":true})"));
}

TEST_F(ScriptCommand, AScriptThatFailsGivesOneLineAndStatusTwo)
{
    useExample("local");
    const QString path = profile("bad.js");
    const std::pair<const char *, const char *> cases[] = {
        {nullptr, "cannot read the script"},
        {"\n\n)", "bad.js:3: SyntaxError"},
        {"\nappmgr.getAppProp('nothing', 'name')", "bad.js:2: Error: appObj is null"},
        {"throw 'two\\nlines'", "bad.js: two lines"},
    };
    for (const auto &[source, complaint] : cases) {
        if (source)
            writeFile(path, source);
        const Outcome outcome = runHost({"script", path});
        EXPECT_EQ(outcome.status, 2);
        ASSERT_THAT(outcome.errors, SizeIs(1));
        EXPECT_THAT(outcome.errors[0].toStdString(), testing::HasSubstr(complaint));
    }
}

} // namespace
