// The loaders of the app centre's pages, of the common scenes and of the module-id list.

#include "common/text.h"
#include "config/krendalappcenterconfig.h"
#include "config/krendalcommonconfig.h"
#include "config/krendalmoduleidlistconfig.h"
#include "manager/resources.h"
#include "support/fixture.h"

namespace {

constexpr qint64 kTopics = 701;
constexpr qint64 kScene = 702;

QJsonObject node(const QString &name, const QString &data, const QJsonArray &children = {})
{
    return {{"name", name}, {"data", json(data)}, {"children", children}};
}

QJsonObject filters(bool pass = true)
{
    return {{"name", "Filters"}, {"filter", pass ? 1 : 0}, {"children", QJsonArray()}};
}

QJsonObject entry(int id, bool pass = true, int type = 1)
{
    return node("entry", fill("{'entryId': %1, 'type': %2}", id, type), {filters(pass)});
}

/// The ids of a list of entries, groups or topics, each with what it holds in brackets.
QString outline(const QJsonValue &list)
{
    QStringList items;
    for (const QJsonValue item : list.toArray()) {
        for (const char *key : {"entryId", "groupId", "topicId"}) {
            if (item[key].isDouble())
                items << QString::number(item[key].toInt());
        }
        for (const char *key : {"appEntry", "appEntryList"}) {
            if (item[key].isArray())
                items.last() += '(' + outline(item[key]) + ')';
        }
    }
    return items.join(' ');
}

class SceneLoaders : public Fixture
{
public:
    SceneLoaders() { goOnline(); }
    ~SceneLoaders() override { unregisterAppListResources(); }

    void ship(const Files &files)
    {
        installCatalogue(files);
        registerAppListResources();
    }

    template <class Loader, class... Args>
    static QJsonObject ask(Loader &loader, const Args &...args)
    {
        QList<QJsonObject> answers;
        loader.query([&](const QJsonObject &answer) { answers << answer; }, args...);
        EXPECT_THAT(answers, SizeIs(1));
        return answers.value(0);
    }
};

class PageLoader : public SceneLoaders
{
public:
    /// Topic 3 has the entries 32, 31 and 35, topic 5 has 51, and topic 7 has 71.
    PageLoader()
    {
        const auto list = [](const char *data, const QJsonArray &entries) {
            return node("entryList", data, entries);
        };
        publish(
            kTopics,
            node("topics", "{}",
                 {node("topic", "{'topicId': 3, 'topicName': 'Three'}",
                       {list("{'seq': [32, 0, 31]}", {entry(31), entry(32), entry(33), entry(0)}),
                        list("{}", {entry(34)}), list("{'seq': [35]}", {entry(35, false)})}),
                  node("TOPIC", "{'topicId': 5}", {list("{'seq': [51]}", {entry(51)})}),
                  node("topic", "{'topicId': 7}", {list("{'seq': [71]}", {entry(71)})}),
                  node("topic", "{}", {list("{'seq': [1]}", {entry(1)})}), QJsonValue()}));
    }

    static QJsonObject topic(int id, const QJsonArray &entries, bool pass = true)
    {
        return node("topic", fill("{'topicId': %1}", id),
                    {filters(pass), node("entryList", "{}", entries)});
    }

    static QJsonObject page(const QString &seq, const QJsonArray &topics,
                            const QJsonValue &filter = filters())
    {
        return node("AppCenter", "{}",
                    {node("TOPICLIST", fill("{'seq': %1}", seq), topics), filter});
    }

    QJsonValue load(const QJsonArray &pages, const QString &topicsKey = "topics")
    {
        // A module of its own each time, so that nothing depends on when a change is noticed.
        publish(++sceneModule, node("scene", "{}", pages));
        const QJsonObject answer =
            ask(loader, "Ruv", QVariantMap{{"center", sceneModule}, {topicsKey, kTopics}});
        EXPECT_THAT(answer.keys(), ElementsAre("center"));
        return answer["center"];
    }

    KRendalAppCenterConfig loader;
    qint64 sceneModule = kScene;
};

TEST_F(PageLoader, SceneShowsThePublishedTopicsThatPassItsFilters)
{
    const QJsonObject five = topic(5, {entry(51)});
    const QJsonObject seven = topic(7, {entry(71)});
    const struct
    {
        const char *what;
        QJsonArray pages;
        QString shown;
    } cases[] = {
        {"entries keep the table's order, and only those of its seq count",
         {page("[3]",
               {topic(3, {entry(35), entry(34), entry(33), entry(31), entry(32), entry(0)})})},
         "3(32 31 35)"},
        {"a filtered entry", {page("[3]", {topic(3, {entry(31), entry(32, false)})})}, "3(31)"},
        {"a repeated id keeps its later place", {page("[5, 7, 5]", {five, seven})}, "7(71) 5(51)"},
        {"a topic outside seq", {page("[7]", {five, seven})}, "7(71)"},
        {"a filtered topic", {page("[5, 7]", {topic(5, {entry(51)}, false), seven})}, "7(71)"},
        {"topics with nothing to show, and unknown ones",
         {page("[0, 3, 5, 7, 8]", {topic(0, {entry(1)}), topic(3, {entry(51)}),
                                   topic(5, {entry(51, false)}), seven, topic(8, {entry(71)})})},
         "7(71)"},
        {"the last page decides", {page("[5]", {five}), page("[7]", {seven})}, "7(71)"},
        {"no seq", {page("null", {five})}, ""},
        {"a filtered page", {page("[5]", {five}, filters(false))}, ""},
        {"a page without filters", {page("[5]", {five}, QJsonValue())}, ""},
    };
    for (const auto &[what, pages, shown] : cases) {
        const QJsonValue scene = load(pages);
        EXPECT_EQ(outline(scene["topicList"]), shown) << what;
        EXPECT_EQ(scene == QJsonObject(), shown.isEmpty()) << what;
    }
}

TEST_F(PageLoader, TopicTableIsLoadedOnlyOnRequestAndThenKept)
{
    const QJsonArray pages{page("[3]", {topic(3, {entry(31)})})};
    EXPECT_EQ(load(pages, "Topics"), QJsonObject());

    const QJsonValue shown = load(pages);
    EXPECT_EQ(shown["topicList"][0]["topicName"], "Three");
    EXPECT_EQ(load(pages, "Topics"), shown);
}

TEST_F(PageLoader, EachModuleFallsBackToItsLocalResourceAlone)
{
    const QJsonObject localPage = json("{'topicList': [{'topicId': 99}]}");
    ship({{"ruv/local.json", localPage},
          {"ruv/topics.json", "{'topicList': [7, {'topicId': 5, 'appEntry': [{'entryId': 58}, "
                              "{'entryId': 59}]}]}"}});
    publish(kTopics, {}, "2.0.0");
    publish(kScene, node("scene", "{}", {page("[5]", {topic(5, {entry(51), entry(59)})})}));

    const QJsonObject answer =
        ask(loader, "Ruv", QVariantMap{{"center", kScene}, {"local", 1}, {"topics", kTopics}});
    EXPECT_EQ(outline(answer["center"]["topicList"]), "5(59)");
    EXPECT_EQ(answer["local"], localPage);
    EXPECT_THAT(logged("[KRendalAppCenterConfig::loadAppCenterTopics] get rendal data [701] "
                       "failed, data isNull: 0, dataRuvVersion: 2.0.0, current verison: 1.0.0."),
                SizeIs(1));
}

class CommonLoader : public SceneLoaders
{
public:
    static QJsonObject position(const QString &name, const QJsonArray &componentChildren)
    {
        return node(name, "{}",
                    {node("ignored", "{}"), node("component", "{'own': 1}", componentChildren)});
    }

    QJsonObject load(const QJsonArray &positions)
    {
        publish(++sceneModule, node("scene", "{}", positions));
        return ask(loader, "Ruv", QVariantMap{{"tabs", sceneModule}}).value("tabs").toObject();
    }

    KRendalCommonConfig loader;
    qint64 sceneModule = kScene;
};

TEST_F(CommonLoader, EntryListsAreFilteredAndOrderedAtEveryDepth)
{
    const auto group = [](const char *data, const char *listData, const QJsonArray &items) {
        return node("entryGroup", data, {node("items", listData, items)});
    };
    const struct
    {
        const char *what;
        const char *listData;
        QJsonArray items;
        const char *shown;
    } cases[] = {
        {"data order without a seq", "{'seq': []}", {entry(2), QJsonValue(), entry(1)}, "2 1"},
        {"seq selects and orders entries and groups",
         "{'seq': [8, 1]}",
         {entry(1), entry(2), group("{'groupId': 8}", "{'seq': [4, 3]}", {entry(3), entry(4)})},
         "8(4 3) 1"},
        {"type 5 is not filtered", "{}", {entry(1, false, 5), entry(2, false, 3)}, "1"},
        {"malformed entries",
         "{}",
         {node("entry", "{'entryId': 1, 'type': 5}", {filters(), filters()}),
          node("entry", "{'entryId': 2, 'type': 1}", {QJsonValue()}),
          node("entry", "{'entryId': 3}", {filters()}), node("entry", "{'type': 1}", {filters()}),
          entry(4)},
         "4"},
        {"groups that are empty or have no id",
         "{}",
         {group("{'groupId': 7}", "{}", {entry(1, false)}), group("{}", "{}", {entry(2)}),
          node("entryGroup", "{'groupId': 8}", {QJsonValue()}), entry(3)},
         "3"},
    };
    for (const auto &[what, listData, items, shown] : cases) {
        const QJsonObject scene =
            load({position("tab", {filters(), node("entryList", listData, items)})});
        EXPECT_EQ(outline(scene["tab"]["appEntryList"]), shown) << what;
    }
}

TEST_F(CommonLoader, BadOrFilteredPositionIsLeftOutAlone)
{
    const auto list = [](int id) { return node("ENTRYLIST", "{}", {entry(id)}); };
    EXPECT_EQ(
        load({position("twice", {filters(), list(1)}), position("twice", {list(2), filters()}),
              position("filtered", {list(3), filters(false)}),
              position("crowded", {filters(), list(4), list(5)}),
              position("bare", {node("other", "{}"), QJsonValue()}), node("childless", "{}"),
              QJsonValue()}),
        json("{'twice': {'own': 1, 'appEntryList': [{'entryId': 2, 'type': 1}]},"
             " 'bare': {'own': 1, 'appEntryList': []}}"));
    EXPECT_THAT(logged("count of children of component config is not 2"), SizeIs(1));
}

TEST_F(CommonLoader, SceneIsLocalUntilItIsPublishedAndWatchedOnce)
{
    ship({{"common/Ruv/tabs.json", "{'tab': {'local': true}}"}});
    publish(kScene, {}, "2.0.0");
    const QVariantMap scenes{{"tabs", kScene}, {"missing", 1}};
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(ask(loader, "Ruv", scenes),
                  json("{'tabs': {'tab': {'local': true}}, 'missing': {}}"));

    const QSignalSpy changes(&loader, &KRendalCommonConfig::notifyCommonCfgUpdated);
    publish(kScene, node("scene", "{}"));
    ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
    EXPECT_THAT(changes, ElementsAre(ElementsAre(kScene)));
    EXPECT_EQ(ask(loader, "Ruv", scenes), json("{'tabs': {}, 'missing': {}}"));
}

TEST_F(SceneLoaders, ModuleIdListIsTheDataOfAGroupRootOrTheLocalOne)
{
    ship({{"rnlmodulelist/rnlmodulelist.json", "{'local': 1}"}});
    KRendalModuleIdListConfig loader;
    EXPECT_EQ(ask(loader), json("{'local': 1}"));

    QJsonObject root = node("moduleList", "{'ruv': {'tabs': 2}}");
    publish(kModuleIdList, root);
    EXPECT_TRUE(waitUntil([&] { return ask(loader) == json("{'ruv': {'tabs': 2}}"); }));

    root.remove("children");
    publish(kModuleIdList, root);
    EXPECT_TRUE(waitUntil([&] { return ask(loader).isEmpty(); }));
}

} // namespace
