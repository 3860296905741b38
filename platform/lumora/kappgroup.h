#pragma once

#include "kappcommanddelta.h"

/// What goes into one position of the host's user interface together.
/// Owned by the shared pointers that hold it; GUI thread.
class KAppGroup
{
public:
    virtual ~KAppGroup() = default;

    void setGroupId(qint64 value) { id = value; }
    void setGroupName(const QString &value) { name = value; }
    void setMaxShowCount(int value) { showLimit = value; }

    qint64 groupId() const { return id; }
    QString groupName() const { return name; }
    int maxShowCount() const { return showLimit; }

private:
    qint64 id = 0;
    QString name;
    int showLimit = 0;
};

class KAppCommonEntryGroup : public KAppGroup
{
public:
    void appendAppEntry(const QSharedPointer<KAppCommonEntry> &entry) { list << entry; }
    QList<QSharedPointer<KAppCommonEntry>> appEntries() const { return list; }

private:
    QList<QSharedPointer<KAppCommonEntry>> list;
};

class KAppDeltaGroup : public KAppGroup
{
public:
    void appendDelta(const QSharedPointer<KAppCommandDelta> &delta) { list << delta; }
    QList<QSharedPointer<KAppCommandDelta>> deltas() const { return list; }

private:
    QList<QSharedPointer<KAppCommandDelta>> list;
};
