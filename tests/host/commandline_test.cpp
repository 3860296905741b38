#include "host/hostfixture.h"

namespace {

using CommandLine = HostFixture;

TEST_F(CommandLine, WrongUsageGivesOneLineAndStatusTwo)
{
    useExample("local");
    const QList<QStringList> cases{
        {"dance"},
        {"get", "notes"},
        {"apps", "a", "b"},
        {"wait", "soon"},
        {"update", "1", "[broken"},
        {"launch", "notes", "quietly"},
        {"launch", "notes", "0", "[]"},
        {"--colour", "apps"},
        {"--timeout", "-5", "apps"},
        {"--profile", profile("nowhere"), "apps"},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        const Outcome outcome = runHost(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.output, IsEmpty());
        EXPECT_THAT(outcome.errors, SizeIs(1));
    }
}

TEST_F(CommandLine, MalformedProfileGivesOneLineAndStatusTwo)
{
    for (const char *text : {"{'app': ", "[]", "{'support': 'Rendal'}"}) {
        writeFile(profile("profile.json"), text);
        const Outcome outcome = runHost({"apps"});
        EXPECT_EQ(outcome.status, 2) << text;
        EXPECT_THAT(outcome.errors, SizeIs(1)) << text;
    }
}

TEST_F(CommandLine, LoadingThatNeverFinishesGivesStatusOne)
{
    changeProfile({});
    const Outcome outcome = runHost({"--timeout", "50", "apps"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, SizeIs(1));
}

TEST_F(CommandLine, LibraryThatDoesNotLoadGivesStatusOne)
{
    changeProfile({});
    const QString lonelyHost = profile("orvane-host");
    ASSERT_TRUE(QFile::copy(HOST_PROGRAM, lonelyHost));
    qputenv("LD_LIBRARY_PATH", ADDONS_DIR "/..");

    host.start(lonelyHost, {"--profile", profile(), "--home", home(), "apps"});
    const Outcome outcome = finishHost();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors.filter("orvane.so"), SizeIs(1));
}

} // namespace
