#include "appobj/kappfakeprogress.h"
#include "support/fixture.h"

#include <QAbstractEventDispatcher>

namespace {

class FakeProgress : public Fixture
{
protected:
    FakeProgress() { progress.start(); }

    auto timers() { return QAbstractEventDispatcher::instance()->registeredTimers(&progress); }
    /// 0 while it does not tick.
    int tickInterval() { return timers().isEmpty() ? 0 : timers().first().interval; }
    double shown() const { return values.last().first().toDouble(); }

    void tick(int times)
    {
        QTimerEvent event(timers().first().timerId);
        while (times-- > 0)
            QCoreApplication::sendEvent(&progress, &event);
    }

    KAppFakeProgress progress;
    const QSignalSpy values{&progress, &KAppFakeProgress::fakeProgress};
};

TEST_F(FakeProgress, PaceFollowsTheDistanceToTheRealProgress)
{
    for (const double idle : {0.0, -1.0, 1.5, 0.05}) {
        progress.onRealProgress(idle);
        EXPECT_EQ(tickInterval(), 0) << idle;
    }
    progress.onRealProgress(0.3);
    EXPECT_EQ(tickInterval(), 50);

    tick(40);
    progress.onRealProgress(0.45);
    EXPECT_EQ(tickInterval(), 50);
    progress.onRealProgress(0.35);
    EXPECT_EQ(tickInterval(), 200);

    progress.start();
    EXPECT_EQ(tickInterval(), 100);
    EXPECT_EQ(shown(), 0);
    progress.stop();
    EXPECT_EQ(tickInterval(), 0);
}

TEST_F(FakeProgress, FrequentReportsDoNotFreezeIt)
{
    EXPECT_TRUE(waitUntil([this] {
        progress.onRealProgress(0.5);
        return !values.isEmpty();
    }));
}

TEST_F(FakeProgress, HoldsShortOfTheEndUntilTheDownloadIsComplete)
{
    const QSignalSpy complete(&progress, &KAppFakeProgress::downlaodComplete);
    progress.onRealProgress(0.9);
    tick(100);
    EXPECT_NEAR(shown(), 0.8, 1e-9);
    EXPECT_THAT(logged("timerEvent--->wait for unpackage 0.800000"), SizeIs(20));

    progress.onRealProgress(1);
    tick(100);
    EXPECT_EQ(shown(), 1);
    EXPECT_THAT(complete, SizeIs(1));
}

TEST_F(FakeProgress, CompleteDownloadJumpsToTheUnpacking)
{
    progress.onRealProgress(1);
    tick(1);
    EXPECT_NEAR(shown(), 0.81, 1e-9);
    EXPECT_THAT(logged("process is 100% and notify downloaded"), SizeIs(1));
}

} // namespace
