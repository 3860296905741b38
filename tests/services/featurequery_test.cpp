#include "services/kdelayasynctask.h"
#include "services/kdelayasynctaskmgr.h"
#include "services/timing.h"
#include "support/fixture.h"
#include "support/httpserver.h"

#include <QSettings>

namespace {

class FeatureQuery : public Fixture
{
public:
    FeatureQuery()
    {
        lumora::setup::setDomain("featureService", server.url());
        settings.beginGroup("6.0/plugins/brevmoss");
    }

    /// Starts the delayed tasks anew, and gives the query unless it was dropped.
    QPointer<KDelayAsyncTask> startTasks()
    {
        tasks = std::make_unique<KDelayAsyncTaskMgr>(nullptr);
        tasks->start();
        drainEvents();
        return tasks->findChild<KDelayAsyncTask *>();
    }

    /// Starts the query without its delay.
    QPointer<KDelayAsyncTask> sendQuery()
    {
        settings.remove("");
        settings.setValue("requestDelayRngLU", INT_MAX);
        const QPointer<KDelayAsyncTask> query = startTasks();
        fireTimer(query, testing::Gt(0));
        return query;
    }

    void answerWith(const Content &body, int status = 200)
    {
        server.handler = [=](auto &) { return HttpServer::response(body, status); };
    }

    HttpServer server;
    QSettings settings{"Moxell", "Duvize"};
    std::unique_ptr<KDelayAsyncTaskMgr> tasks;
};

TEST_F(FeatureQuery, LabelledUserIsReportedAndNeverAskedAboutAgain)
{
    lumora::setup::signIn({"u1", 1, {}});
    lumora::setup::setDeviceUuid("7");
    settings.setValue("requestDelayRngLU", 1);
    answerWith("{'status': 200, 'content': 'true'}");

    const QPointer<KDelayAsyncTask> query = startTasks();
    ASSERT_TRUE(waitUntil([&] { return !query; }));

    ASSERT_THAT(server.requests, SizeIs(1));
    const HttpServer::Request &request = server.requests.first();
    EXPECT_EQ(request.verb + ' ' + request.target, "POST /v4/feature/exist/");
    EXPECT_EQ(request.headers["content-type"], "application/json; charset=utf-8");
    EXPECT_EQ(request.headers["accept"], "application/json");
    EXPECT_EQ(request.body, Content(json("{'cid': 10, 'userid': 'u1', 'uuid': '7', 'hdid': "
                                         "'hdid-7', 'guid': 'guid-7', 'project': 'thesis'}")));
    EXPECT_THAT(events("vas_systemmenu_mark"),
                ElementsAre(json("{'appid': 'brevmoss', 'type': 'labeluser', 'result': 'yes'}")));
    EXPECT_EQ(settings.value("isLUHit"), 1);

    settings.remove("lastRequestTimeLU");
    EXPECT_FALSE(startTasks());
}

TEST_F(FeatureQuery, IsScheduledWhenTheCloudServiceProcessHasLoaded)
{
    settings.setValue("requestDelayRngLU", INT_MAX);
    application.setApplicationName("sorel");
    goOnline();
    startManager();

    auto *query = manager->findChild<KDelayAsyncTask *>();
    ASSERT_TRUE(query);
    ASSERT_NO_FATAL_FAILURE(fireTimer(query, testing::Gt(0)));
    EXPECT_TRUE(waitUntil([this] { return !server.requests.isEmpty(); }));
}

TEST_F(FeatureQuery, IsDueOnceADay)
{
    settings.setValue("requestDelayRngLU", INT_MAX);
    for (const auto &[hoursAgo, due] : {std::pair{23, false}, {-48, false}, {25, true}}) {
        settings.setValue("lastRequestTimeLU",
                          QDateTime::currentDateTime().addSecs(-hoursAgo * 3600));
        EXPECT_EQ(!startTasks().isNull(), due) << hoursAgo;
    }
}

TEST_F(FeatureQuery, OnlyAClearAnswerIsStoredButEveryOneEndsTheTask)
{
    const struct
    {
        const char *body;
        int httpStatus;
        QVariant stored = {};
    } cases[] = {
        {"{'status': 200, 'content': 'false'}", 200, 0},
        {"{'status': 200, 'content': 'True'}", 200},
        {"{'status': 200, 'content': true}", 200},
        {"{'status': 500, 'content': 'true'}", 200},
        {"{'status': 200, 'content': 'true'}", 500},
        {"<html>", 200},
    };
    for (const auto &[body, httpStatus, stored] : cases) {
        SCOPED_TRACE(body);
        answerWith(body, httpStatus);
        const QPointer<KDelayAsyncTask> query = sendQuery();
        ASSERT_TRUE(waitUntil([&] { return !query; }));

        EXPECT_EQ(settings.value("isLUHit"), stored);
        EXPECT_FALSE(startTasks()) << "asked twice in one day";
    }
    EXPECT_THAT(server.requests, SizeIs(std::size(cases)));
    EXPECT_THAT(events("vas_systemmenu_mark"), IsEmpty());
}

TEST_F(FeatureQuery, FinishesWithoutATraceWhenThereIsNoService)
{
    lumora::setup::setDomain("featureService", {});
    const QPointer<KDelayAsyncTask> query = sendQuery();
    drainEvents();

    EXPECT_FALSE(query);
    EXPECT_THAT(settings.childKeys(), ElementsAre("requestDelayRngLU"));
}

TEST_F(FeatureQuery, MayBeDestroyedWhileItsRequestIsOut)
{
    sendQuery();
    ASSERT_TRUE(waitUntil([this] { return !server.requests.isEmpty(); }));

    tasks.reset();
    EXPECT_TRUE(waitUntil([this] { return !server.isConnected(0); })) << "the request is given up";
}

TEST(StartDelay, CoversItsRangeAndNeverOverflows)
{
    QSet<int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        drawn << drawStartDelay(3, WholeSeconds);
        ASSERT_GT(drawStartDelay(INT_MAX, WholeSeconds), 0);
        ASSERT_GT(drawStartDelay(INT_MAX, AnyMillisecond), 0);
    }
    EXPECT_EQ(drawn, (QSet{1000, 2000, 3000}));
}

} // namespace
