#pragma once

#include <QString>
#include <QVariant>

namespace vantor {

/// The plugins' configuration values.
namespace merrin {
/// What the key of every plugin's value begins with.
QString pluginPerfix();
QVariant value(const QString &key, const QVariant &defaultValue = {});
} // namespace merrin

namespace pluginconfig {
/// True, with the plugin's folder in `path`, when the plugin is installed.
bool hasPlugin(const QString &name, QString &path, const QString &component);
} // namespace pluginconfig

} // namespace vantor
