#include "common/text.h"
#include "config/kappcommoncfgadapder.h"
#include "support/fixture.h"
#include "support/translator.h"

#include <lumora/kappgroup.h>

namespace {

/// An entry with a delta.
QString placed(const char *name)
{
    return fill("{'n': '%1', 'posInfo': {'posType': 'absolute', 'posInfo': {'opt': 'insert'}}}",
                name);
}

QString group(const char *type, int id, const QStringList &entries)
{
    return fill("{'type': '%1', 'groupId': %2, 'maxShowAppThreshold': 3, 'appEntryList': [%3]}",
                type, id, entries.join(','));
}

QString namesIn(const KAppCommonEntryGroup &group)
{
    QString names;
    for (const auto &entry : group.appEntries())
        names += entry->attrMap().value("n").toString();
    return names;
}

QString namesIn(const KAppDeltaGroup &group)
{
    QString names;
    for (const auto &delta : group.deltas())
        names += delta->entry->attrMap().value("n").toString();
    return names;
}

/// Each group as its id and the names of its entries.
template <class Groups>
QString outline(const Groups &groups)
{
    QStringList texts;
    for (auto group = groups.begin(); group != groups.end(); ++group)
        texts << fill("%1:%2", group.key(), namesIn(**group));
    texts.sort();
    return texts.join(' ');
}

class CommonAdapter : public Fixture
{
public:
    void parse(const QStringList &groups, const char *position = "tab")
    {
        adapter.parseConfig(
            json(fill("{'scene': {'%1': {'appEntryList': [%2]}}}", position, groups.join(','))));
    }

    /// The delta of an entry, which joins its group with or without one.
    QSharedPointer<KAppCommandDelta> deltaOf(const char *posType, const QString &details)
    {
        parse({group("entryGroup", 1,
                     {fill("{'n': 'a', 'posInfo': {'posType': '%1', 'posInfo': {%2}}}", posType,
                           details)})});
        EXPECT_EQ(outline(adapter.getEntryGroups("tab")), "1:a");
        const auto deltas = adapter.getDeltaGroups("tab").value(1);
        return deltas ? deltas->deltas().first() : nullptr;
    }

    KAppCommonCfgAdapder adapter;
};

TEST_F(CommonAdapter, GroupCarriesItsFieldsAndItsEntriesTheirAttributesAndIcons)
{
    const ShoutingTranslator translator;
    parse({R"({'type': 'entryGroup', 'groupId': 5000000000.7, 'groupName': 'G',
               'maxShowAppThreshold': 2.9, 'appEntryList': [
                   {'text': '@key', 'iconCollection': {'icon': 'u'}}, )"
           + placed("a") + "]}"});

    const auto entries = adapter.getEntryGroups("tab").value(5000000000);
    const auto deltas = adapter.getDeltaGroups("tab").value(5000000000);
    ASSERT_TRUE(entries && deltas);
    for (const KAppGroup *group : QList<KAppGroup *>{entries.get(), deltas.get()}) {
        EXPECT_EQ(group->groupId(), 5000000000);
        EXPECT_EQ(group->groupName(), "G");
        EXPECT_EQ(group->maxShowCount(), 2);
    }
    EXPECT_EQ(entries->appEntries()[0]->attrMap()["text"], "KEY");
    EXPECT_EQ(entries->appEntries()[0]->iconMap(), (QVariantMap{{"icon", "u"}}));
    EXPECT_EQ(deltas->deltas()[0]->entry, entries->appEntries()[1]);
}

TEST_F(CommonAdapter, GroupsMergeByIdAndOnlyAnEntryGroupStartsADeltaGroup)
{
    parse({group("subEntryGroup", 1, {placed("a")}),
           group("ENTRYGROUP", 1, {placed("b"), "{'n': 'c'}"}),
           group("entrygroup", 1, {placed("d")}), group("subentrygroup", 1, {placed("e")}),
           group("other", 1, {placed("f")}), group("other", 2, {placed("g")}),
           group("subEntryGroup", 3, {placed("h")})});

    EXPECT_EQ(outline(adapter.getEntryGroups("tab")), "1:bcd");
    EXPECT_EQ(outline(adapter.getSubEntryGroups("tab")), "1:ae 3:h");
    EXPECT_EQ(outline(adapter.getDeltaGroups("tab")), "1:bdef");
}

TEST_F(CommonAdapter, MalformedGroupsAndEntriesAreSkippedOneByOne)
{
    const auto broken = [](const char *from, const char *to) {
        return group("entryGroup", 7, {placed("x")}).replace(from, to);
    };
    parse({"4", placed("x"), broken("7", "'7'"), broken("3", "null"), broken("'type'", "'kind'"),
           broken("appEntryList", "list"), group("entryGroup", 8, {"{}"}),
           group("entryGroup", 1, {"[]", "{}", "{'n': 'a', 'posInfo': 1}"})});

    EXPECT_EQ(outline(adapter.getEntryGroups("tab")), "1:a");
    EXPECT_THAT(adapter.getDeltaGroups("tab"), IsEmpty());
}

TEST_F(CommonAdapter, ReplyReplacesOnlyThePositionsThatItNames)
{
    const QStringList groups{group("entryGroup", 1, {placed("a")}),
                             group("subEntryGroup", 2, {placed("b")})};
    parse(groups);
    parse(groups, "menu");
    const AppMgr::EntryGroups held = adapter.getEntryGroups("tab");

    parse(groups);
    adapter.parseConfig(json("{'bad': 1, 'scene': {'menu': 'bad', 'tab': {'appEntryList': []}}}"));
    EXPECT_THAT(adapter.getEntryGroups("tab"), IsEmpty());
    EXPECT_THAT(adapter.getSubEntryGroups("tab"), IsEmpty());
    EXPECT_THAT(adapter.getDeltaGroups("tab"), IsEmpty());
    EXPECT_EQ(outline(adapter.getEntryGroups("menu")), "1:a");
    EXPECT_EQ(outline(held), "1:a");
}

TEST_F(CommonAdapter, PlacementDecidesTheDelta)
{
    const char *const cases[][3] = {
        {"absolute", "'opt': 'insert', 'absolutePos': 4", "insert at 4"},
        {"absolute", "'opt': 'replace', 'absolutePos': 4, 'isInsertHead': true", "replace at 0"},
        {"absolute", "'opt': 'insert', 'isInsertHead': true, 'isInsertTail': true", "insert at -1"},
        {"relative",
         "'opt': 'insert', 'dependAnchor': {'anchor': 'X', 'offset': 2, 'pos': 'front'}",
         "insert X -2"},
        {"relative", "'opt': 'replace', 'dependAnchor': {'anchor': 'X', 'offset': 2}",
         "replace X 2"},
        {"relative", "'opt': 'insert', 'dependAnchor': {'offset': -2147483648, 'pos': 'front'}",
         "insert  2147483647"},
        {"relative", "'opt': 'insert', 'dependAnchor': {'offset': 2147483648}",
         "insert  2147483647"},
        {"relative", "'opt': 'insert', 'dependAnchor': {'offset': 1e300, 'pos': 'front'}",
         "insert  -2147483648"},
        {"absolute", "'opt': 'insert', 'absolutePos': 5000000000", "insert at 2147483647"},
        {"relative", "'opt': 'remove', 'dependAnchor': {'anchor': 'X'}", "remove X 0"},
        {"relative", "'opt': 'extend', 'dependAnchor': {'anchor': 'X'}", "extend X 0"},
        {"relative", "'opt': 'insert', 'dependAnchor': {}", "none"},
        {"Absolute", "'opt': 'insert', 'dependAnchor': {'anchor': 'X'}", "none"},
        {"absolute", "'opt': 'Insert'", "none"},
    };
    for (const auto &[posType, details, expected] : cases) {
        const auto delta = deltaOf(posType, details);
        EXPECT_EQ(delta ? fill("%1 %2 %3", delta->operation, delta->absolute ? "at" : delta->anchor,
                               delta->position)
                        : "none",
                  expected)
            << details;
    }
}

TEST_F(CommonAdapter, PathSkipsStepsThatAreNotUnderstoodAndEndsAtIncompleteOnes)
{
    const auto step = [](const char *type, const char *value) {
        return fill("{'type': '%1', 'value': '%2'}", type, value);
    };
    const QString root = step("ID", "Root");
    const QString last = step("id", "Last");
    const std::pair<QStringList, KAppCommandDelta::Path> cases[] = {
        {{root, step("Idx", "-2"), step("LAYOUT_WITH", "L")},
         {{"id", "Root"}, {"idx", -2}, {"layout_with", "L"}}},
        {{root, "{}", "3", step("idx", "two"), step("other", "x"), last},
         {{"id", "Root"}, {"id", "Last"}}},
        {{root, step("id", ""), last}, {{"id", "Root"}}},
        {{root, step("layout_with", ""), last}, {{"id", "Root"}}},
        {{root, step("", "x"), last}, {{"id", "Root"}}},
        {{step("idx", "1"), last}, {}},
        {{"{}", step("idx", "1"), last}, {}},
        {{"3", last}, {}},
    };
    for (const auto &[steps, path] : cases) {
        const auto delta =
            deltaOf("absolute", fill("'opt': 'remove', 'posLevel': [%1]", steps.join(',')));
        ASSERT_TRUE(delta);
        EXPECT_EQ(delta->path, path) << qPrintable(steps.join(','));
    }
}

} // namespace
