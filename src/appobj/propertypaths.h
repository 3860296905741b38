#pragma once

#include <QVariantMap>

// A path names a value in nested maps by its keys, joined with ".".

/// Null when a key is missing, or when the path leads through a value that is no map.
QVariant getValueByPath(const QString &path, const QVariantMap &map);

/// Each key of `map`, followed by the paths one level below it.
QStringList pathsOf(const QVariantMap &map);

/// The URLs at `path` in an icon collection: one URL, a list of them, or those of a nested map.
QStringList iconUrlsAt(const QString &path, const QVariantMap &iconCollection);
