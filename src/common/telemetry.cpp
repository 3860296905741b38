#include "common/telemetry.h"

#include "common/host.h"

#include <lumora/kdcinfo.h>

#include <QMutex>

#include <random>

void postDcEvent(const QString &name, const EventFields &fields, int probability)
{
    if (KDcInfoC *collector = hostService(&KCoreApplication::getDcInfo))
        collector->postGeneralEvent(name, fields, 0, 0, probability, true);
}

void postSingletonEvent(const QString &name, const QMap<QString, QString> &fields)
{
    if (KDcInfoC *collector = KDcInfoC::instance())
        collector->postGeneralEvent(name, fields, 0, 0, UsageEvent);
}

int drawRandom(int highest)
{
    static QBasicMutex mutex;
    static std::mt19937 generator(std::random_device{}());

    const QMutexLocker locker(&mutex);
    return std::uniform_int_distribution(1, highest)(generator);
}

bool isSampledOneInThousand()
{
    return drawRandom(1000) == 1;
}

QString dcInfoGuid()
{
    return KDcInfoCDetail::getGuid();
}

QString dcInfoHdid()
{
    return KDcInfoCDetail::getHdid();
}

QString dcInfoUuid()
{
    return KDcInfoCDetail::getUuid();
}

QString dcInfoVersion()
{
    return KDcInfoCDetail::getVersion();
}
