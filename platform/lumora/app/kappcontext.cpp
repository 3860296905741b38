#include "kappcontext.h"

#include <QUrlQuery>

KAppContext::KAppContext(const KAppContext &other)
    : QObject(), parentWidget(other.parentWidget), source(other.source), entrance(other.entrance),
      appId(other.appId), switches(other.switches)
{
}

QVariantMap KAppContext::stringToSwitchMap(const QString &text)
{
    QVariantMap map;
    for (const auto &[key, value] : QUrlQuery(text).queryItems(QUrl::FullyDecoded)) {
        if (!key.isEmpty())
            map.insert(key, value);
    }
    return map;
}
