#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

/// Empty unless `data` is a JSON object.
QJsonObject jsonObjectFromBytes(const QByteArray &data);

/// An object, or the object that a string holds as JSON text; empty for anything else.
QJsonObject jsonObjectOrText(const QJsonValue &value);

/// The content of a text file; nothing when it does not open.
std::optional<QByteArray> readTextFile(const QString &path);

/// False, leaving `out` alone, unless the file holds a JSON object.
bool readJsonObjectFile(const QString &path, QJsonObject &out);

/// A number without its fraction; 0 for anything else, and for what does not fit.
qint64 truncatedInteger(const QJsonValue &value);

/// A number rounded to the nearest whole one; 0 for anything else, and for what does not fit.
qint64 roundedInteger(const QJsonValue &value);

/// Every element of an array as text, numbers and booleans included.
QStringList stringsOf(const QJsonValue &array);

/// The elements of an array that are non-empty objects.
QList<QJsonObject> objectsOf(const QJsonValue &array);
