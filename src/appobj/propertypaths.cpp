#include "appobj/propertypaths.h"

QVariant getValueByPath(const QString &path, const QVariantMap &map)
{
    QVariant value = map;
    for (const QString &key : path.split('.'))
        value = value.toMap().value(key);
    return value;
}

QStringList pathsOf(const QVariantMap &map)
{
    QStringList paths;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        paths << entry.key();
        for (const QString &nestedKey : entry->toMap().keys())
            paths << entry.key() + '.' + nestedKey;
    }
    return paths;
}

QStringList iconUrlsAt(const QString &path, const QVariantMap &iconCollection)
{
    const QVariant value = getValueByPath(path, iconCollection);
    if (value.type() != QVariant::Map)
        return value.toStringList();

    QStringList urls;
    const QVariantMap nested = value.toMap();
    for (const QVariant &url : nested) {
        if (url.type() == QVariant::String)
            urls << url.toString();
    }
    return urls;
}
