#include "kdomainmgr.h"

#include "setup.h"

#include <QHash>

static QHash<QString, QString> domains;

void lumora::setup::setDomain(const QString &key, const QString &url)
{
    domains.insert(key, url);
}

QString KDomainMgr::getDomainUrl(const QString &key) const
{
    return domains.value(key);
}
