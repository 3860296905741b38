#include "support/fixture.h"

#include "appobj/runmonitor.h"

#include <vantor/settings.h>

namespace {

constexpr char kEvent[] = "vas_apprun_monitor";

using RunMonitor = Fixture;

TEST_F(RunMonitor, ReportsOfOneLaunchAreTiedTogetherAndTimed)
{
    lumora::setup::setDeviceUuid("1234");
    QVariantMap switches{{"app_id", "b"}};
    reportRunMonitor(switches, "a", "first", runResultText(1009), "menu");
    switches["timestamp"] = 1000;
    reportRunMonitor(switches, {}, "second", runResultText(50), "menu");
    reportRunMonitor(switches, "a", "third", "FAILED", "menu");

    const QList<QJsonObject> reports = events(kEvent);
    ASSERT_THAT(reports, SizeIs(3));
    EXPECT_THAT(eventField(kEvent, "appid"), ElementsAre("a", "b", "a"));
    EXPECT_THAT(eventField(kEvent, "lastoperation"), ElementsAre("", "first", "second"));
    EXPECT_THAT(eventField(kEvent, "result"),
                ElementsAre("success, prepare end", "failed", "FAILED"));
    EXPECT_THAT(eventField(kEvent, "issuccess"), ElementsAre("1", "0", "1"));
    EXPECT_THAT(eventField(kEvent, "source"), testing::Each("menu"));
    EXPECT_THAT(eventField(kEvent, "sessionid"), testing::Each(switches["sessionid"].toString()));
    EXPECT_TRUE(switches["sessionid"].toString().startsWith('{'));

    EXPECT_EQ(reports[0]["timeconsumption"], "0");
    EXPECT_EQ(reports[1]["timeconsumption"].toString().toLongLong(),
              reports[1]["timestamp"].toString().toLongLong() - 1000);
    EXPECT_EQ(reports[2]["timestamp"], switches["timestamp"].toString());
}

TEST_F(RunMonitor, IncompleteReportsAreDroppedAndLoneOnesBelongToNoLaunch)
{
    vantor::KPluginsSettings(QSettings::UserScope).setValue("orvane/isNeedReport", true);
    QVariantMap switches;
    reportRunMonitor(switches, {}, "step", "success", {});
    reportRunMonitor(switches, "a", {}, "success", {});
    reportRunMonitor(switches, "a", "step", {}, {});
    postRunMonitorEvent({}, "step", "failed");
    EXPECT_THAT(switches, IsEmpty());

    postRunMonitorEvent("a", "step", "failed");
    ASSERT_THAT(events(kEvent), SizeIs(1));
    QJsonObject report = events(kEvent)[0];
    EXPECT_THAT(report.take("sessionid").toString(), SizeIs(38));
    EXPECT_GT(report.take("timestamp").toString().toLongLong(), 0);
    EXPECT_EQ(report, json("{'appid': 'a', 'operation': 'step', 'result': 'failed', 'source': '',"
                           " 'lastoperation': '', 'timeconsumption': '', 'issuccess': ''}"));
}

TEST_F(RunMonitor, DeviceThatDoesNotReportStaysSilentForTheProcess)
{
    lumora::setup::setDeviceUuid("4443");
    QVariantMap switches;
    reportRunMonitor(switches, "a", "step", "success", {});
    lumora::setup::setDeviceUuid("4444");
    postRunMonitorEvent("a", "step", "success");
    EXPECT_THAT(switches, IsEmpty());
    EXPECT_THAT(events(kEvent), IsEmpty());
}

} // namespace
