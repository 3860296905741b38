/*
 * Checks the catalogue that the host prints: topics, groups and search results for its online
 * example, then topics and groups under another product version. The fixture picks the example
 * before each test, and its helpers feed command lines to the host and take one output line by its
 * index.
 */
#include "host/hostfixture.h"

namespace {

class Places : public HostFixture
{
public:
    Places() { useExample("online"); }

    QString topics()
    {
        return runCommands("update 6 {'envType': 'ruv', 'scenes': ['center']}\ntopics center")
            .value(1);
    }

    QJsonValue groups() { return json(runCommands("groups insertTab").value(0)); }
};

TEST_F(Places, OnlineExampleHasTopicsAndGroupsWithEveryKindOfDelta)
{
    EXPECT_EQ(topics(), R"([{"entries":["notes","notes&new","mindmap"],"id":"topic_id_1"},)"
                        R"({"entries":["calendar"],"id":"topic_id_2"}])");

    const QJsonValue shown = groups();
    EXPECT_EQ(shown["deltas"], json("{'1': ['insert', 'replace', 'extend', 'remove']}"));
    EXPECT_EQ(shown["entryGroups"]["1"][0]["text"], "Notes");
    EXPECT_EQ(shown["subEntryGroups"]["2"][0]["text"], "New note");
}

TEST_F(Places, AnotherProductVersionShowsTheBuiltInOnes)
{
    changeProfile({{"version", "2.0.0"}});
    EXPECT_EQ(topics(), R"([{"entries":["notes","scanner"],"id":"topic_id_9"}])");
    EXPECT_EQ(groups()["deltas"], json("{'9': ['insert']}"));
}

TEST_F(Places, SearchFindsAppsAndSchemesAtEveryRank)
{
    // A further word narrows the result: mindmap has rank 2 for "note" and drops out with
    // "tabbel". No match prints an empty object, so each search still gives one line.
    EXPECT_THAT(runCommands("search note\nsearch note tabbel\nsearch 脑图\nsearch zebra"),
                ElementsAre(R"({"calendar":1,"mindmap":2,"notes":0,"notes&new":0})",
                            R"({"calendar":1,"notes":0,"notes&new":0})", R"({"mindmap":2})", "{}"));
}

} // namespace
