#pragma once

#include <QHash>
#include <QStringList>

/// The icons that an app or a scheme has registered with the host. Nothing is ever removed.
struct RegisteredIcons
{
    /// Registers the icon `key` as "<prefix>_<key>_<owner>".
    void add(const QString &prefix, const QString &key, const QString &owner,
             const QStringList &urls);

    QHash<QString, QString> iconNames;    ///< by icon key
    QHash<QString, QStringList> iconUrls; ///< by icon name
};
