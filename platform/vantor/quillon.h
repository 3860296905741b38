#pragma once

#include <QString>

/// The suite's feature switches. Safe to read from any thread.
namespace vantor::quillon {

bool support(const QString &feature);
bool enable(const QString &service);

/// A switch that is not set gives false, 0 or an empty text.
bool boolValue(const QString &group, const QString &key);
int intValue(const QString &group, const QString &key);
QString value(const QString &group, const QString &key);

} // namespace vantor::quillon
