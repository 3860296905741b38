#include "appobj/kappfakeprogress.h"

#include "appobj/loadlog.h"

#include <QTimerEvent>

namespace {

constexpr int kFastTickMs = 50;
constexpr int kNormalTickMs = 100;
constexpr int kSlowTickMs = 200;

constexpr double kStep = 0.01;
constexpr double kCatchUpDistance = 0.1;
constexpr double kUnpackShare = 0.2;

} // namespace

void KAppFakeProgress::start()
{
    writeAppLoadLog(L"KAppFakeProgress::start");
    fake = 0;
    if (timer.isActive())
        setPace(kNormalTickMs);
    emit fakeProgress(0);
}

void KAppFakeProgress::stop()
{
    timer.stop();
}

void KAppFakeProgress::setPace(int milliseconds)
{
    // Starting the timer anew for every report would let frequent reports put each tick off.
    if (!timer.isActive() || tickMs != milliseconds)
        timer.start(milliseconds, this);
    tickMs = milliseconds;
}

void KAppFakeProgress::onRealProgress(double real)
{
    constexpr auto where = L"KAppFakeProgress::onRealProgress";

    writeAppLoadLog(where, L"%f", real);
    if (real <= 0 || real > 1)
        return;

    if (real == 1) {
        writeAppLoadLog(where, L"process is 100%% and notify downloaded, wait for unpackage");
        fake = qMax(fake, 1 - kUnpackShare);
        downloaded = true;
        setPace(kSlowTickMs);
        emit downlaodComplete();
    } else if (fake > real) {
        setPace(kSlowTickMs);
    } else if (real - fake > kCatchUpDistance) {
        setPace(kFastTickMs);
    }
}

void KAppFakeProgress::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId())
        return;
    if (fake + kUnpackShare >= 1 && !downloaded) {
        writeAppLoadLog(L"KAppFakeProgress::timerEvent", L"wait for unpackage %f", fake);
        return;
    }
    fake = qMin(fake + kStep, 1.0);
    emit fakeProgress(fake);
}
