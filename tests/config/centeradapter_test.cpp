#include "config/kappcentercfgadapter.h"
#include "support/fixture.h"

#include <lumora/kappcenterentry.h>

namespace {

QStringList entryIdsOf(const AppMgr::CenterEntries &entries)
{
    QStringList ids;
    for (const auto &entry : entries)
        ids << entry->properties().value("entryId").toString();
    return ids;
}

class CenterAdapter : public Fixture
{
public:
    CenterAdapter()
    {
        goOnline();
        publishApps({appV2("a", "{'appName': 'Alpha', 'appDesc': 'First'}", "{}", R"([
            {'schemeId': 1, 'schemeType': 'appCenter', 'appFlags': 'new',
             'searchOpt': {'searchKeywords': ''}},
            {'schemeId': 12, 'schemeType': 'appCenter', 'action': 'free', 'appFlags': 'freelimited'},
            {'schemeId': 13, 'schemeType': 'ribbonTab', 'action': 'tab'},
            {'schemeId': 12345678, 'schemeType': 'appCenter', 'action': 'open', 'text': 'Open',
             'appDesc': 'Opens', 'appFlags': 'hot',
             'searchOpt': {'enableSearch': false, 'searchKeywords': ['k']},
             'iconCollection': {'appCenterIcon': 'c', 'appStarIcon': 's', 'quickAccessIcon': 'q',
                                'recommendIcon': 'r', 'appMarketIcon': 'm'}}])")});
        installCatalogue({
            {"rnlmodulelist/rnlmodulelist.json", "{'ruv': {'center': 1}}"},
            {"ruv/center.json",
             "{'topicList': [{'topicId': 4, 'appEntry': [{'appId': 'a', 'schemeId': 1}]}]}"},
        });
        startManager();
    }

    KAppCenterCfgAdapter adapter;
};

TEST_F(CenterAdapter, EntryCombinesItsConfigurationItsSchemeAndItsApp)
{
    adapter.parseConfig(json(R"({'center': {'topicList': [{'topicId': 1, 'appEntry': [
        {'appId': 'a', 'schemeId': 12345678, 'entryId': 7, 'text': 'lost', 'own': 'kept'},
        {'appId': 'a', 'schemeId': 1}, {'appId': 'a', 'schemeId': 12}]}]}})"));
    ASSERT_THAT(entryIdsOf(adapter.getEntryList("center")), ElementsAre("a&open", "a", "a&free"));

    EXPECT_EQ(QJsonObject::fromVariantMap(adapter.getEntryById("a&open")->properties()), json(R"({
        'appId': 'a', 'entryId': 'a&open', 'schemeId': 12345678, 'action': 'open', 'text': 'Open',
        'enableStar': true, 'appFlags': 5, 'appDesc': 'Opens', 'enableSearch': false,
        'keywords': ['k'], 'appCenterIcon': 'app_appCenterIcon_12345678',
        'appStarIcon': 'nav_appStarIcon_12345678', 'appSearchIcon': 'nav_appStarIcon_12345678',
        'qucikAccessIcon': 'nav_quickAccessIcon_12345678', 'appBannerIconUrl': ['r'],
        'appMarketIcon': 'nav_appMarketIcon_12345678', 'mode': 0, 'categoryList': [],
        'topicType': 'app', 'own': 'kept'})"));

    const QVariantMap plain = adapter.getEntryById("a")->properties();
    EXPECT_EQ(plain["text"], "Alpha");
    EXPECT_EQ(plain["appDesc"], "First");
    EXPECT_EQ(plain["appFlags"], 0);
    EXPECT_EQ(plain["enableSearch"], true);
    EXPECT_EQ(plain["keywords"], QStringList());
    EXPECT_EQ(adapter.getEntryById("a&free")->properties()["appFlags"], 4);
}

TEST_F(CenterAdapter, MalformedPartsAreSkippedOneByOne)
{
    adapter.parseConfig(json(R"({'bad': 3, 'worse': {'topicList': {}}, 'center': {'topicList': [
        'text', {}, {'topicId': 1e300, 'appEntry': 5},
        {'topicId': 2, 'appEntry': [null, {'schemeId': 1}, {'appId': 'a'},
            {'appId': 'gone', 'schemeId': 1}, {'appId': 'a', 'schemeId': 99},
            {'appId': 'a', 'schemeId': 12.5}, {'appId': 'a', 'schemeId': '12'},
            {'appId': 'a', 'schemeId': 1}]}]}})"));

    EXPECT_THAT(adapter.getTopicIdList("center"), ElementsAre("topic_id_0", "topic_id_2"));
    EXPECT_THAT(entryIdsOf(adapter.getEntryList({})), ElementsAre("a"));
}

TEST_F(CenterAdapter, TopicsKeepTheirFirstContentAndASceneListsItsLastNewTopic)
{
    adapter.parseConfig(json(R"({'center': {'topicList': [
        {'topicId': 12, 'appEntry': [{'appId': 'a', 'schemeId': 1}]},
        {'topicId': 3, 'appEntry': [{'appId': 'a', 'schemeId': 12}]}]}})"));
    adapter.parseConfig(json(R"({
        'center': {'topicList': [{'topicId': 12.9, 'appEntry': [{'appId': 'a', 'schemeId': 12}]}]},
        'other': {'topicList': [{'topicId': 5, 'appEntry': [{'appId': 'a', 'schemeId': 13}]},
                                {'topicId': 3}]}})"));

    EXPECT_THAT(adapter.getTopicIdList("center"), ElementsAre("topic_id_12", "topic_id_3"));
    EXPECT_THAT(adapter.getTopicIdList("other"), ElementsAre("topic_id_5"));
    EXPECT_THAT(entryIdsOf(adapter.getTopicEntryList("topic_id_12")), ElementsAre("a"));
    EXPECT_THAT(entryIdsOf(adapter.getEntryList("center")), ElementsAre("a&free"));
    EXPECT_THAT(entryIdsOf(adapter.getEntryList({})), ElementsAre("a", "a&free", "a&tab"));
}

TEST_F(CenterAdapter, TopicRegistersItsIconsAndTellsItsFieldsBehindASwitch)
{
    adapter.parseConfig(json(R"({'center': {'topicList': [{'topicId': 12, 'topicName': 'N',
        'topicTag': 'T', 'topicCorner': 2, 'icon': 'http://127.0.0.1/a.png',
        'iconFocus': 'http://127.0.0.1/b.png'}]}})"));
    EXPECT_EQ(adapter.getTopicInfo("topic_id_12", ModuleInfoField::Name), QVariant(""));

    vantor::setup::setSupport("AppCenterGetTopicInfo");
    QVariantList fields;
    for (int field = 0; field <= int(ModuleInfoField::Corner); ++field)
        fields << adapter.getTopicInfo("topic_id_12", ModuleInfoField(field));
    ASSERT_THAT(fields, ElementsAre("topic_id_12", QVariant(), "N", "topic_icon_topic_id_12",
                                    "topic_focusicon_topic_id_12", "T", 2));
    EXPECT_FALSE(adapter.getTopicInfo("topic_id_1", ModuleInfoField::Id).isValid());

    manager->addIconUrl("a", "http://127.0.0.1/a.png");
    manager->addIconUrl("b", "http://127.0.0.1/b.png");
    EXPECT_EQ(manager->getIconLocalPath(fields[3].toString()), manager->getIconLocalPath("a"));
    EXPECT_EQ(manager->getIconLocalPath(fields[4].toString()), manager->getIconLocalPath("b"));
}

TEST_F(CenterAdapter, EntryOfNoTopicIsMadeOnceOnDemand)
{
    const auto entry = adapter.getEntry("a", "open");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->properties()["text"], "Open");
    EXPECT_EQ(adapter.getEntry("a", "open"), entry);
    EXPECT_EQ(adapter.getEntryById("a&open"), entry);
    EXPECT_THAT(adapter.getEntryList({}), IsEmpty());

    EXPECT_FALSE(adapter.getEntry("a", "tab"));
    EXPECT_FALSE(adapter.getEntry("gone", {}));
}

TEST_F(CenterAdapter, PageThatIsAskedForDuringStartUpFindsItsApps)
{
    const QVariant page = QVariant::fromValue(AppMgr::EnvScenes("ruv", {"center"}));
    vantor::setup::setSwitch("Orvane", "waitRnlInit", true);
    for (const bool startUpWaits : {false, true}) {
        lumora::setup::setPluginManagerLoaded(!startUpWaits);
        manager.reset();
        manager = std::make_unique<OrvaneImpl>(nullptr);
        QObject::connect(manager.get(), &OrvaneImpl::initFinished, [&] {
            manager->updateAppConfig(AppMgr::QueryPageInfo, page);
            manager->updateAppConfig(AppMgr::QueryAppInfoList, {});
            drainEvents();
        });
        manager->init();
        lumora::setup::setPluginManagerLoaded(true);

        ASSERT_TRUE(
            waitUntil([this] { return !manager->getAppCenterTopicIdList("center").isEmpty(); }));
        EXPECT_THAT(entryIdsOf(manager->getAppCenterTopicEntryList("topic_id_4")), ElementsAre("a"))
            << startUpWaits;
    }
}

TEST_F(CenterAdapter, ManagerHasThePageWhenItAnnouncesItAndEntriesOutliveIt)
{
    EXPECT_FALSE(manager->getAppCenterEntry("a", {}));

    AppMgr::CenterEntries held;
    QObject::connect(manager.get(), &OrvaneImpl::updateAppConfigFinished, manager.get(),
                     [&] { held = manager->getAppCenterEntryList("center"); });
    update(AppMgr::QueryPageInfo, QVariant::fromValue(AppMgr::EnvScenes("ruv", {"center"})));
    ASSERT_THAT(held, SizeIs(1));
    EXPECT_EQ(manager->getAppCenterEntry("a", {}), held[0]);
    EXPECT_EQ(manager->getAppCenterEntryById("a"), held[0]);
    vantor::setup::setSupport("AppCenterGetTopicInfo");
    EXPECT_EQ(manager->getAppCenterTopicInfo("topic_id_4", ModuleInfoField::Icon),
              "topic_icon_topic_id_4");

    const QPointer<KAppCenterEntry> watched = held[0].get();
    manager->unInit();
    manager.reset();
    ASSERT_TRUE(watched);
    EXPECT_THAT(entryIdsOf(held), ElementsAre("a"));
    held.clear();
    EXPECT_FALSE(watched);
}

} // namespace
