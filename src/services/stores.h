#pragma once

#include <QSettings>

#include <functional>

// The settings stores that the background services keep their state in, and relay from.

/// The user's native settings for one of the suite's plugins, as a child of `parent`.
QSettings *openNativeSettings(const QString &plugin, QObject *parent);

/// Whether a relay can remove what it posts. If not, the log says so and the relay skips its pass,
/// since the next would post the same records again.
bool canRelayFrom(const QSettings &store);

/// Goes through the child groups of `store`, each named by the local time of its usage records.
/// A group that is old enough is given to `relay`, with `store` opened on it, and then removed.
/// One whose name is no time is removed too; any other waits for a later pass.
void relayTimeGroups(QSettings &store,
                     const std::function<void(QSettings &group, const QString &time)> &relay);
