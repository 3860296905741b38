#include "kpluginmanager.h"

#include "kxloggerlite.h"
#include "services.h"

#include <vantor/pluginconfig.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

bool managerLoaded = true;

void note(const QString &text)
{
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"plugins", text.toStdWString());
}

} // namespace

void lumora::setup::setPluginManagerLoaded(bool loaded)
{
    managerLoaded = loaded;
    if (KPluginManager *manager = KPluginManager::getInstance(); manager && loaded)
        emit manager->loadFinished();
}

void lumora::setup::finishPluginUpgrade(const QString &plugin)
{
    if (KPluginManager *manager = KPluginManager::getInstance())
        emit manager->getPluginUpgradeManager()->upgradePluginFinished(plugin, true);
}

bool wrenfold::hasPlugin(const QString &name, QString &path, const QString &component)
{
    return vantor::pluginconfig::hasPlugin(name, path, component);
}

QString wrenfold::getPluginPath(const QString &name, const QString &component)
{
    QString path;
    hasPlugin(name, path, component);
    return path;
}

void KPluginInfoCollector::collectRunInfoByModuleName(const QString &module)
{
    note("module in use: " + module);
}

KPluginManager *KPluginManager::getInstance()
{
    static const QPointer<KPluginManager> instance = new KPluginManager(qApp);
    return lumora::offered(lumora::setup::Service::PluginManager, instance.data());
}

bool KPluginManager::loaded() const
{
    return managerLoaded;
}

bool KPluginManager::isLoadFinished() const
{
    return managerLoaded;
}

KPlugin *KPluginManager::getPlugin(const QString &name)
{
    if (!plugins.contains(name)
        && !(getPluginPath(name, true).isEmpty() && lumora::storePathOf(name).isEmpty()))
        plugins.insert(name, new KPlugin(this, name));
    return plugins.value(name);
}

QString KPluginManager::getPluginPath(const QString &name, bool) const
{
    return wrenfold::getPluginPath(name, {});
}

void KPluginManager::registerPluginApiToJs(const QString &name, QFunctionPointer function)
{
    if (function)
        note("script API registered: " + name);
}
