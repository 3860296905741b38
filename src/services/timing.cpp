#include "services/timing.h"

#include "common/telemetry.h"

#include <QSettings>

#include <algorithm>
#include <limits>

static int clampedToInt(qint64 value)
{
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

int secondsSetting(const QSettings &settings, const QString &key, int defaultSec)
{
    const qint64 seconds = settings.value(key).toLongLong();
    return seconds > 0 ? clampedToInt(seconds) : defaultSec;
}

int timerInterval(int seconds)
{
    return clampedToInt(qint64(seconds) * WholeSeconds);
}

int drawStartDelay(int rangeSec, DelayStep step)
{
    return drawRandom(timerInterval(rangeSec) / step) * step;
}
