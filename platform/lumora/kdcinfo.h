#pragma once

#include <QHash>
#include <QMap>
#include <QString>

/// The host's data collection, which takes telemetry events. Safe to call from any thread.
class KDcInfoC
{
public:
    /// The process-wide collector, or null. The application object has one of its own.
    static KDcInfoC *instance();

    void postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, uint first,
                          uint second, int probability, bool withCommonFields);
    void postGeneralEvent(const QString &name, const QMap<QString, QString> &fields, uint first,
                          uint second, int probability);
};

/// How the data collection identifies this device.
class KDcInfoCDetail
{
public:
    static QString getGuid();
    static QString getHdid();
    static QString getUuid();
    static QString getVersion();
};
