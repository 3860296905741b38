#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

// The JSON that describes apps, schemes and their configuration.

/// A text that begins with "@" is a translation key; any other stays as it is.
QString translateConfigText(const QString &text);

/// A value as a list of texts, of which none is empty. A single text is a list of one.
QStringList configTextList(const QVariant &value);

/// What names one action of an app: the app id, followed by "&" and the action when there is one.
QString makeEntryId(const QString &appId, const QString &action);

/// A whole number keeps its value. Any other is rounded to six significant digits, and is 0 unless
/// that makes it whole and below a million. What is no number is 0 too.
qint64 appConfigNumber(const QJsonValue &value);

/// Converts an object: "@" texts are translated, and numbers go through appConfigNumber(). The
/// members of an "iconCollection" take its place, and are also given in `iconCollection`, where
/// the icons of a nested object form a map under that object's key.
QVariantMap appConfigJsonToVariant(const QJsonObject &obj, QVariantMap *iconCollection = nullptr);

/// Converts an array: texts are not translated, nulls are dropped, nested arrays are flattened.
QVariantList appConfigJsonToVariant(const QJsonArray &arr);

/// Maps each icon name to its URL, to its list of URLs, or to an invalid variant when it has none.
QVariantMap iconCollectionToVariant(const QJsonObject &obj);

/// The member `key`; null when looking it up throws.
QJsonValue safeJsonValue(const QString &key, const QJsonObject &obj);
