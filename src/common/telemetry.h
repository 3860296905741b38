#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// Everything here is safe to call from any thread.

using EventFields = QHash<QString, QString>;

/// The probability classes of the host's data collection.
enum EventProbability { UsageEvent = 1, ConfigEvent = 100 };

/// Posts through the application's data-collection object, when there is one.
void postDcEvent(const QString &name, const EventFields &fields, int probability = UsageEvent);

/// Posts through the data-collection singleton, when there is one.
void postSingletonEvent(const QString &name, const QMap<QString, QString> &fields);

/// A uniform draw from 1 to `highest`, both included.
int drawRandom(int highest);

/// An independent draw on every call.
bool isSampledOneInThousand();

QString dcInfoGuid();
QString dcInfoHdid();
QString dcInfoUuid();
QString dcInfoVersion();
