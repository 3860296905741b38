#include "host/hostfixture.h"

namespace {

using ScriptCommand = HostFixture;

TEST_F(ScriptCommand, AListenerOutlivesItsScript)
{
    useExample("online");
    writeFile(profile("listen.js"),
              "appmgr.addEventListener('event.appmgr.updateappconfig.finished', json =>"
              "    print([JSON.parse(json), appmgr.getAppProp('notes', 'name').result]));"
              "print(undefined) // ends in a comment");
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
