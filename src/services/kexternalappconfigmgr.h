#pragma once

#include <lumora/appmgr.h>

#include <QJsonArray>
#include <QPointer>

/// Tells readers outside this library, such as the shell extension, which apps can be started from
/// outside the editors: in the file "extappconfig/appconfig.json" of the suite's home, and in the
/// settings value "CloudSvrAppList". The value follows the two menu plugins and the entry control.
/// A child of the manager; GUI thread.
class KExternalAppConfigMgr : public QObject
{
    Q_OBJECT

public:
    KExternalAppConfigMgr(QObject *parent, AppMgr::IOrvane *manager);

    /// Does nothing outside the cloud-service process, or before the manager has loaded.
    void start();

private slots:
    void onPluginLoadSuccess();
    void onUpgradePluginFinished(const QString &pluginName, bool succeeded);
    /// The entry control calls this by name.
    void onEntryControlUpdate(bool hidden, const QString &key, const QString &);

private:
    struct MenuPlugin;
    static const MenuPlugin menuPlugins[];
    static const MenuPlugin *findMenuPlugin(const QString &name);

    void writeExtAppConfigFile();
    QJsonArray buildAppInfoArray();

    /// Reads both menus and publishes their apps.
    void parseShellExtAppConfig();
    /// Reads one plugin's menu again, and publishes its apps with those kept of the other.
    void updateExtAppConfig(const QString &pluginName);
    /// Where a menu plugin's files are for now. Has the plugin loaded, and listens for its changes.
    QString extCfgPluginPath(const QString &pluginName);
    void writeAppListReg(const QString &key, const QStringList &ids);
    /// Watches the app's entry from the first call on.
    bool isHidden(const QString &appId);
    KAppObj *findApp(const QString &appId) const;

    QStringList shellExtAppIds;
    QStringList winAppExtAppIds;
    const QPointer<AppMgr::IOrvane> mgr;
    /// By entry key.
    QMap<QString, bool> entryHidden;
};
