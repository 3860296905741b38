#include "support/fixture.h"

#include <lumora/kcloudclient.h>
#include <vantor/settings.h>

namespace {

using lumora::setup::setQuickAccess;
using lumora::setup::setQuickAccessAnswer;

std::string wide(const QString &text)
{
    return {reinterpret_cast<const char *>(text.utf16()), size_t(text.size()) * 2};
}

class QuickAccess : public Fixture
{
public:
    QuickAccess()
    {
        goOnline();
        startManager();
        settings.beginGroup("orvane/quickaccessapp");
    }

    QJsonArray pinned(const QString &userId)
    {
        return QJsonDocument::fromJson(update(AppMgr::QueryQuickAccessApp, userId)).array();
    }

    void restart()
    {
        manager.reset();
        startManager();
    }

    /// Each key with its value.
    QStringList stored() const
    {
        QStringList entries;
        for (const QString &key : settings.allKeys())
            entries << key + '=' + settings.value(key).toString();
        return entries;
    }

    vantor::KPluginsSettings settings{QSettings::UserScope};
};

TEST_F(QuickAccess, TheCloudIsAskedOnceAndWhatIsNoAppLeavesAGap)
{
    setQuickAccessAnswer(true, {0,
                                false,
                                {{"APP", {{"appId", "b"}}},
                                 {"file", {{"appId", "x"}}},
                                 {"app", {}},
                                 {"app", {{"appId", "a"}}}}});
    EXPECT_EQ(pinned("u1"), jsonArray("['b', '', '', 'a']"));
    EXPECT_THAT(stored(), ElementsAre("u1/data/a=3", "u1/data/b=0", "u1/hasmigrate=true"));
    EXPECT_EQ(pinned("u1"), jsonArray("['b', '', '', 'a']"));

    restart();
    EXPECT_EQ(pinned("u1"), jsonArray("['b', 'a']"));
    EXPECT_THAT(logged("getQuickAccessList called with userId \"\""), SizeIs(1));
}

TEST_F(QuickAccess, EarlierKeysStayAndEqualPositionsComeInReverse)
{
    settings.setValue("u1/data/b", 1);
    settings.setValue("u1/data/z", 10);
    settings.setValue("u1/data/y", 2);
    setQuickAccess({"a", "c"});
    pinned("u1");
    restart();
    EXPECT_EQ(pinned("u1"), jsonArray("['a', 'c', 'b', 'y', 'z']"));
}

TEST_F(QuickAccess, AFailedCallDoesNotMigrateTheUser)
{
    struct Case
    {
        bool ok;
        int status;
        bool hasItems;
        bool migrates;
    };
    const Case cases[] = {
        {true, 0, false, true},   {true, 5, false, false}, {false, 0, false, false},
        {false, 5, false, false}, {true, 5, true, true},   {false, 0, true, true},
        {false, 5, true, false},
    };
    int user = 0;
    for (const auto &[ok, status, hasItems, migrates] : cases) {
        const QString userId = QString::number(user++);
        SCOPED_TRACE(userId.toStdString());
        GetQuickAccessListResult result{status};
        if (hasItems)
            result.items = {{"app", {{"appId", "first"}}}};
        setQuickAccessAnswer(ok, result);
        const QJsonArray first = hasItems && migrates ? QJsonArray{"first"} : QJsonArray();
        EXPECT_EQ(pinned(userId), first);

        setQuickAccess({"second"});
        EXPECT_EQ(pinned(userId), migrates ? first : QJsonArray{"second"});
    }
}

TEST_F(QuickAccess, AnotherUsersAnswerIsAFailure)
{
    const auto signIn = [](const char *userId) { lumora::setup::signIn({userId, 1, {}}); };
    setQuickAccess({"of u2"});
    for (const auto &[atCall, atAnswer] : {std::pair("u2", "u2"), {"u1", "u2"}, {"u2", "u1"}}) {
        signIn(atCall);
        const QSignalSpy answers(manager.get(), &OrvaneImpl::updateAppConfigFinished);
        manager->updateAppConfig(AppMgr::QueryQuickAccessApp, "u1");
        signIn(atAnswer);
        ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
        EXPECT_EQ(answers[0][2], QByteArray("[]")) << atCall << atAnswer;
        EXPECT_THAT(stored(), IsEmpty());
    }

    setQuickAccess({"of u1"});
    EXPECT_EQ(pinned("u1"), QJsonArray{"of u1"});
    signIn("u2");
    EXPECT_EQ(pinned("u1"), QJsonArray{"of u1"}) << "migrated by now";
}

TEST_F(QuickAccess, TextsAreWideUnlessUtf8IsForced)
{
    const GetQuickAccessListResult::Item narrow{"app", {{"appId", "笔记"}}};
    const GetQuickAccessListResult results[] = {
        {0, false, {narrow}},
        {0, true, {narrow}, {{"forceUtf8Flag", "true"}}},
        {0, true, {narrow}, {{"forceUtf8Flag", "1"}}},
        {0, true, {{wide("app"), {{"appId", wide("笔记") + '!'}}}}, {{"forceUtf8Flag", "0"}}},
        {0, true, {{wide("app"), {{wide("appId"), wide("笔记")}}}}},
    };
    int user = 0;
    for (const GetQuickAccessListResult &result : results) {
        setQuickAccessAnswer(true, result);
        EXPECT_EQ(pinned(QString::number(++user)), QJsonArray{"笔记"}) << user;
    }
}

TEST_F(QuickAccess, SlashesInIdsReachNoOtherGroup)
{
    const QStringList users{"u1", "u1/", "/u1", "u1/data", "u1\\data", "u1%2Fdata", ""};
    const auto appsOf = [](const QString &userId) {
        return QStringList{"of " + userId, "a/b", "a\\b", "a%2Fb", "/"};
    };
    for (const QString &userId : users) {
        setQuickAccess(appsOf(userId));
        pinned(userId);
    }

    restart();
    for (const QString &userId : users)
        EXPECT_EQ(pinned(userId), QJsonArray::fromStringList(appsOf(userId)));
    EXPECT_THAT(stored(),
                testing::IsSupersetOf({"u1%2Fdata/data/a%2Fb=3", "hasmigrate=true", "data/of =0"}));
}

TEST_F(QuickAccess, WithoutACloudClientOnlyAMigratedUserIsAnswered)
{
    settings.setValue("u2/hasmigrate", true);
    lumora::setup::withhold(Service::CloudClient);
    const QSignalSpy answers(manager.get(), &OrvaneImpl::updateAppConfigFinished);
    manager->updateAppConfig(AppMgr::QueryQuickAccessApp, "u1");
    const QString queryId = manager->updateAppConfig(AppMgr::QueryQuickAccessApp, "u2");
    EXPECT_THAT(answers, IsEmpty());

    drainEvents();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_THAT(answers[0], ElementsAre(queryId, QVariant::fromValue(AppMgr::QueryQuickAccessApp),
                                        QByteArray("[]")));
}

TEST_F(QuickAccess, AnAnswerThatIsNoLongerAwaitedStoresNothing)
{
    setQuickAccess({"a"});
    manager->updateAppConfig(AppMgr::QueryQuickAccessApp, "late");
    fireTimer(manager.get(), kMinuteMs);
    setQuickAccess({"b"});
    EXPECT_EQ(pinned("u1"), QJsonArray{"b"});
    EXPECT_THAT(logged("query qucickAccess infos failed. requestId: {"), SizeIs(1));

    manager->updateAppConfig(AppMgr::QueryQuickAccessApp, "orphan");
    manager.reset();
    drainEvents();
    EXPECT_THAT(settings.childGroups(), ElementsAre("u1"));
}

} // namespace
