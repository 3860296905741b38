#pragma once

#include "kplugin.h"

#include <QHash>

namespace wrenfold {

/// True, with the plugin's folder in `path`, when the plugin is installed.
bool hasPlugin(const QString &name, QString &path, const QString &component);
/// The folder of an installed plugin; empty for any other.
QString getPluginPath(const QString &name, const QString &component);

} // namespace wrenfold

class KPluginInfoCollector
{
public:
    /// Notes in the log that a module is in use.
    static void collectRunInfoByModuleName(const QString &module);
};

/// Tells when an installed plugin has been replaced by a newer one. Owned by the plugin manager.
class KPluginUpgradeManager : public QObject
{
    Q_OBJECT

signals:
    void upgradePluginFinished(const QString &name, bool succeeded);
};

/// Knows the host's plugins. Owned by the application; GUI thread.
class KPluginManager : public QObject
{
    Q_OBJECT

public:
    /// Null in a process that has none.
    static KPluginManager *getInstance();

    bool loaded() const;
    bool isLoadFinished() const;

    /// Null for a plugin that is neither installed nor in the store.
    KPlugin *getPlugin(const QString &name);
    QString getPluginPath(const QString &name, bool installedOnly) const;
    KPluginUpgradeManager *getPluginUpgradeManager() { return &upgradeManager; }

    /// Offers a plugin's script API to the host's pages. Here it is only noted in the log.
    void registerPluginApiToJs(const QString &name, QFunctionPointer getExtensionJsApiObj);

signals:
    void loadFinished();

private:
    using QObject::QObject;

    QHash<QString, KPlugin *> plugins;
    KPluginUpgradeManager upgradeManager;
};
