#pragma once

#include <QStringList>
#include <QVariant>

/// What a host or a test uses to set the runtime up. Call these before the library runs.
namespace vantor::setup {

/// Makes `dir` the folder of everything that is written, native QSettings included.
void setHome(const QString &dir);
/// The folders in which installed plugins are looked for, in order.
void setAddonDirs(const QStringList &dirs);
void setVersion(const QString &version);
void setShellless(bool shellless);

void setSupport(const QString &feature, bool on = true);
void setEnabled(const QString &service, bool on = true);
/// Sets a switch. Those of the group "Plugins" are the plugins' configuration values.
void setSwitch(const QString &group, const QString &key, const QVariant &value);

/// The entries that the entry control hides from now on. Those who watch a changed one are told.
void setHiddenEntries(const QStringList &keys);

/// Each step that the performance proxy saw: "+name" opens a section and "-name" closes it.
QStringList perfTrace();

} // namespace vantor::setup
