#pragma once

#include <QTimer>

class QSettings;

// When the background services run.

/// The number of seconds stored under `key`; `defaultSec` unless that is above 0.
int secondsSetting(const QSettings &settings, const QString &key, int defaultSec);

/// `seconds` in milliseconds, or the longest interval that a timer takes when that is less.
int timerInterval(int seconds);

enum DelayStep { AnyMillisecond = 1, WholeSeconds = 1000 };

/// A random delay in milliseconds, from one step up to `rangeSec`. It keeps the suite's many
/// installations from all calling at the same moment.
int drawStartDelay(int rangeSec, DelayStep step);

/// Calls `slot` again and again, through a timer that is a child of `owner`.
template <class Owner, class Slot>
QTimer *callEvery(int intervalMs, Owner *owner, Slot slot)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, slot);
    timer->start(intervalMs);
    return timer;
}

/// The same, once only.
template <class Owner, class Slot>
void callAfter(int delayMs, Owner *owner, Slot slot)
{
    callEvery(delayMs, owner, slot)->setSingleShot(true);
}
