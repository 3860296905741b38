#pragma once

#include <QJsonDocument>
#include <QString>

namespace lumora {

/// Appends a line to the file `name` in the home. Safe to call from any thread.
void appendHomeLine(const QString &name, const QByteArray &line);
void appendHomeLine(const QString &name, const QJsonDocument &line);

} // namespace lumora
