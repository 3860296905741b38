#pragma once

#include <QJsonArray>
#include <QJsonObject>

class JsonHelper
{
public:
    /// Empty unless `bytes` is a JSON object.
    static QJsonObject convertByteArrayToQJson(const QByteArray &bytes);
    static QString convertQJsonToString(const QJsonObject &object);
    static QString convertQJsonToString(const QJsonArray &array);
};

class KUiFilter
{
public:
    /// A filter lists support switches, separated by commas, that must all be on, or off where the
    /// name follows a "!".
    static bool isThroughFilter(const QString &filter);
};

namespace lumora {

/// Whether the framework has a numbered feature: feature 7 is the support switch "Feature7".
bool isSupported(int feature);
/// Whether `component` opens files with the given suffix.
bool checkIsRuvOfficeSupport(const QString &component, const QString &suffix);

} // namespace lumora
