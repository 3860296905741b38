#pragma once

#include <lumora/appmgr.h>

#include <QJsonObject>

/// Turns the common scene configuration into what the host puts in its ribbon tabs and menus: for
/// each position, groups of entries and the deltas that place them among its own commands.
/// A child of the manager; GUI thread. A group never changes once it has been handed out.
class KAppCommonCfgAdapder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// `reply` maps each scene to its positions. It replaces those that it names, and leaves the
    /// others. Whatever is malformed is skipped.
    void parseConfig(const QJsonObject &reply);

    AppMgr::DeltaGroups getDeltaGroups(const QString &positionKey) const;
    AppMgr::EntryGroups getEntryGroups(const QString &positionKey) const;
    AppMgr::EntryGroups getSubEntryGroups(const QString &positionKey) const;

private:
    void parsePosition(const QString &positionKey, const QJsonObject &position);
    void removePosition(const QString &positionKey);
    void parseEntryGroups(const QString &positionKey, const QJsonObject &group);

    QHash<QString, AppMgr::DeltaGroups> deltaGroups;
    QHash<QString, AppMgr::EntryGroups> entryGroups;
    QHash<QString, AppMgr::EntryGroups> subEntryGroups;
};
