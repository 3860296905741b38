#pragma once

#include <QStringList>
#include <QVariantMap>

// The process's one search index, which outlives any manager. Safe to use from any thread.

struct SearchItem
{
    QString name;
    QString description;
    QStringList keywords;
};

/// By entry id.
using SearchItems = QMap<QString, SearchItem>;

/// Replaces all that is indexed for an AppMgr::AppSceneType.
void replaceSearchIndex(int sceneType, const SearchItems &items);

/// Maps the id of each item that matches to its rank: 0 for the name, 1 for the description, 2 for
/// a keyword. Two texts match when either contains the other in any letter case, and neither is
/// empty.
QVariantMap findInSearchIndex(int sceneType, const QString &keyword);
