#pragma once

#include "kappcommonentry.h"

#include <QSharedPointer>

/// One change to the host's tree of commands. Immutable, and owned by its shared pointers.
class KAppCommandDelta
{
public:
    /// The way down the tree: each step is "id", "idx" or "layout_with", and its value.
    using Path = QList<QPair<QString, QVariant>>;

    virtual ~KAppCommandDelta() = default;

    /// "insert", "remove", "replace" or "extend".
    const QString operation;
    const Path path;
    const QString anchor;
    /// An index when `absolute`, with -1 for the end; otherwise the distance from the anchor.
    const int position;
    const bool absolute;
    /// Null for a removal.
    const QSharedPointer<KAppCommonEntry> entry;

protected:
    KAppCommandDelta(const QString &operation, const Path &path, const QString &anchor,
                     int position, bool absolute, const QSharedPointer<KAppCommonEntry> &entry)
        : operation(operation), path(path), anchor(anchor), position(position), absolute(absolute),
          entry(entry)
    {
    }
};

class KAppCommandInsertDelta : public KAppCommandDelta
{
public:
    KAppCommandInsertDelta(const Path &path, const QString &anchor, int position, bool absolute,
                           const QSharedPointer<KAppCommonEntry> &entry)
        : KAppCommandDelta("insert", path, anchor, position, absolute, entry)
    {
    }
};

class KAppCommandRemoveDelta : public KAppCommandDelta
{
public:
    KAppCommandRemoveDelta(const Path &path, const QString &anchor)
        : KAppCommandDelta("remove", path, anchor, 0, false, nullptr)
    {
    }
};

class KAppCommandReplaceDelta : public KAppCommandDelta
{
public:
    KAppCommandReplaceDelta(const Path &path, const QString &anchor, int position, bool absolute,
                            const QSharedPointer<KAppCommonEntry> &entry)
        : KAppCommandDelta("replace", path, anchor, position, absolute, entry)
    {
    }
};

class KAppCommandExtendDelta : public KAppCommandDelta
{
public:
    KAppCommandExtendDelta(const Path &path, const QString &anchor,
                           const QSharedPointer<KAppCommonEntry> &entry)
        : KAppCommandDelta("extend", path, anchor, 0, false, entry)
    {
    }
};
