#include "common/host.h"

#include <lumora/kdomainmgr.h>

#include <QVariant>

bool hostFlag(const char *property)
{
    const QObject *application = QCoreApplication::instance();
    return application && application->property(property).toBool();
}

bool isSorelProcess(Qt::CaseSensitivity sensitivity)
{
    return QCoreApplication::applicationName().compare(QLatin1String("sorel"), sensitivity) == 0;
}

QString domainUrl(const QString &key)
{
    const KDomainMgr *domains = hostService(&KCoreApplication::getDomainMgr);
    return domains ? domains->getDomainUrl(key) : QString();
}
