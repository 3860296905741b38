#include "services/kexternalappconfigmgr.h"

#include "common/host.h"
#include "common/json.h"
#include "common/log.h"
#include "common/namedmutexlock.h"
#include "services/menufile.h"

#include <lumora/kappobj.h>
#include <lumora/kpluginmanager.h>
#include <vantor/gatewell.h>
#include <vantor/product.h>
#include <vantor/settings.h>

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <windows.h>

namespace {

constexpr char kAppListKey[] = "CloudSvrAppList";
constexpr char kConfigFileMutex[] = "Mutex_7CC431D6-F052-4A0C-93E1-10FD011BFB24";

/// The suite's own text-recognition and photo tools, which are offered whatever the menus say.
constexpr const char *kFixedAppIds[] = {
    "textrecognition", "photoeditor", "photocompress", "photoconvert", "photocutout", "photorepair",
};

QStringList withFixedAppIds(QStringList ids)
{
    for (const char *appId : kFixedAppIds)
        ids << appId;
    ids.removeDuplicates();
    return ids;
}

/// The array of app ids that ships with this library.
QJsonArray readExtAppList()
{
    const QString folder = wrenfold::getPluginPath("orvane", "");
    if (folder.isEmpty())
        return {};
    const auto content = readTextFile(folder + "/cfgs/extapplist.json");
    return QJsonDocument::fromJson(content.value_or(QByteArray())).array();
}

} // namespace

/// A plugin that holds a menu file.
struct KExternalAppConfigMgr::MenuPlugin
{
    const char *name;
    const char *folder;
    const char *file;
    QStringList KExternalAppConfigMgr::*ids;
    /// The other plugin's ids, and what the log calls them.
    QStringList KExternalAppConfigMgr::*otherIds;
    const char *otherIdsLabel;

    /// Empty when the plugin at `pluginPath` lacks the menu's folder.
    QString menuPath(const QString &pluginPath) const
    {
        const QDir dir(pluginPath + QDir::separator() + folder);
        return !pluginPath.isEmpty() && dir.exists() ? dir.filePath(file) : QString();
    }
};

const KExternalAppConfigMgr::MenuPlugin KExternalAppConfigMgr::menuPlugins[] = {
    {"ashgrovecfg", "shellext", "menu_2.xml", &KExternalAppConfigMgr::shellExtAppIds,
     &KExternalAppConfigMgr::winAppExtAppIds, "winExtAppList"},
    {"fernwickcfg", "winappext", "menu_winapp.xml", &KExternalAppConfigMgr::winAppExtAppIds,
     &KExternalAppConfigMgr::shellExtAppIds, "shellExtAppList"},
};

const KExternalAppConfigMgr::MenuPlugin *KExternalAppConfigMgr::findMenuPlugin(const QString &name)
{
    for (const MenuPlugin &menu : menuPlugins) {
        if (name == menu.name)
            return &menu;
    }
    return nullptr;
}

KExternalAppConfigMgr::KExternalAppConfigMgr(QObject *parent, AppMgr::IOrvane *manager)
    : QObject(parent), mgr(manager)
{
}

void KExternalAppConfigMgr::start()
{
    if (!isSorelProcess() || !mgr || !mgr->isLoaded())
        return;
    writeExtAppConfigFile();
    parseShellExtAppConfig();
}

KAppObj *KExternalAppConfigMgr::findApp(const QString &appId) const
{
    return mgr && !appId.isEmpty() ? mgr->getApp(appId) : nullptr;
}

void KExternalAppConfigMgr::writeExtAppConfigFile()
{
    const QByteArray config = QJsonDocument(QJsonObject{{"appinfo", buildAppInfoArray()}}).toJson();
    const QString folder = vantor::dirs::officeHome() + "/extappconfig";
    if (!QDir().mkpath(folder))
        return;

    const NamedMutexLock lock(kConfigFileMutex);
    if (!lock.isHeld())
        return;
    // Readers get the whole of the new file, or keep the old one. commit() alone would overlook a
    // failure to write what is still buffered.
    QSaveFile file(folder + "/appconfig.json");
    if (file.open(QIODevice::WriteOnly) && file.write(config) == config.size() && file.flush())
        file.commit();
}

QJsonArray KExternalAppConfigMgr::buildAppInfoArray()
{
    QJsonArray infos;
    for (const QJsonValue appId : readExtAppList()) {
        if (const KAppObj *app = findApp(appId.toString())) {
            infos << QJsonObject{
                {"id", app->id()},
                {"plugin_name", app->getPropertyString("pluginName")},
                {"depend_plugins", QJsonArray::fromStringList(app->dependPlugins())},
            };
        }
    }
    return infos;
}

QString KExternalAppConfigMgr::extCfgPluginPath(const QString &pluginName)
{
    if (KPluginManager *plugins = KPluginManager::getInstance()) {
        connect(plugins->getPluginUpgradeManager(), &KPluginUpgradeManager::upgradePluginFinished,
                this, &KExternalAppConfigMgr::onUpgradePluginFinished, Qt::UniqueConnection);

        if (KPlugin *plugin = plugins->getPlugin(pluginName)) {
            if (plugin->load(0, 0) == KPlugin::Loaded)
                return plugin->localPath();
            connect(plugin, &KPlugin::loadSuccess, this,
                    &KExternalAppConfigMgr::onPluginLoadSuccess, Qt::UniqueConnection);
        }
        if (QString path; wrenfold::hasPlugin(pluginName, path, ""))
            return path;
    }
    return vantor::dirs::frameworks("") + "/addons/pelnor";
}

void KExternalAppConfigMgr::parseShellExtAppConfig()
{
    QStringList ids;
    for (const MenuPlugin &menu : menuPlugins) {
        if (const QString path = menu.menuPath(extCfgPluginPath(menu.name)); !path.isEmpty()) {
            this->*menu.ids = parseShellExtXml(path);
            ids << this->*menu.ids;
        }
    }

    ids = withFixedAppIds(ids);
    logInfo("KExternalAppConfigMgr::parseShellExtAppConfig", "appIdList size: %1, appIdList: %2",
            ids.size(), ids.join('|'));
    writeAppListReg(kAppListKey, ids);
}

void KExternalAppConfigMgr::updateExtAppConfig(const QString &pluginName)
{
    constexpr auto where = "KExternalAppConfigMgr::updateExtAppConfig";

    KPluginManager *plugins = KPluginManager::getInstance();
    const KPlugin *plugin = plugins ? plugins->getPlugin(pluginName) : nullptr;
    if (!plugin || plugin->localPath().isEmpty())
        return;

    QString path;
    QStringList ids;
    if (const MenuPlugin *menu = findMenuPlugin(pluginName)) {
        path = menu->menuPath(plugin->localPath());
        if (path.isEmpty())
            return;
        this->*menu->ids = parseShellExtXml(path);
        const QStringList &kept = this->*menu->otherIds;
        ids = this->*menu->ids + kept;
        logInfo(where, "%1 plugin update, %2 size: %3, %2: %4", pluginName, menu->otherIdsLabel,
                kept.size(), kept.join('|'));
    }

    ids = withFixedAppIds(ids);
    logInfo(where,
            "extCfg plugin load finished. pluginName: %1, xmlPath: %2, appIdList size: %3, "
            "appIdList: %4",
            pluginName, path, ids.size(), ids.join('|'));
    writeAppListReg(kAppListKey, ids);
}

void KExternalAppConfigMgr::writeAppListReg(const QString &key, const QStringList &ids)
{
    QStringList offered;
    for (const QString &appId : ids) {
        if (findApp(appId) && !isHidden(appId))
            offered << appId;
    }

    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup("orvane");
    if (offered.isEmpty()) {
        logWarning("KExternalAppConfigMgr::writeAppListReg",
                   "Write applist registry, app list is empty!");
        settings.setValue(key, QString());
        return;
    }
    settings.setValue(key, fill("version:%1,pid:%2|%3", vantor::info::version(),
                                GetCurrentProcessId(), offered.join(',')));
}

bool KExternalAppConfigMgr::isHidden(const QString &appId)
{
    const QString key = "app/" + appId;
    if (!entryHidden.contains(key)) {
        entryHidden.insert(key, vantor::gatewell::isEntryNeedHide(key));
        vantor::gatewell::addWatch({key, "onEntryControlUpdate", 0, this, nullptr}, false);
    }
    return entryHidden.value(key);
}

void KExternalAppConfigMgr::onPluginLoadSuccess()
{
    const auto *plugin = qobject_cast<KPlugin *>(sender());
    const QString pluginName = plugin ? plugin->getProp("name").toString() : QString();
    if (pluginName.isEmpty())
        return;
    logInfo("KExternalAppConfigMgr::onPluginLoadSuccess", "pluginName: %1", pluginName);
    updateExtAppConfig(pluginName);
}

void KExternalAppConfigMgr::onUpgradePluginFinished(const QString &pluginName, bool)
{
    if (!findMenuPlugin(pluginName))
        return;
    logInfo("KExternalAppConfigMgr::onUpgradePluginFinished",
            "start to update ExtAppConfig, pluginName: %1", pluginName);
    updateExtAppConfig(pluginName);
}

void KExternalAppConfigMgr::onEntryControlUpdate(bool hidden, const QString &key, const QString &)
{
    if (!entryHidden.contains(key) || entryHidden.value(key) == hidden)
        return;
    // When several entries change together, the notices after the first then find nothing new.
    for (const QString &watched : entryHidden.keys())
        entryHidden.insert(watched, vantor::gatewell::isEntryNeedHide(watched));
    parseShellExtAppConfig();
}
