#include "kpluginloader.h"

#include "kpluginmanager.h"
#include "kxloggerlite.h"
#include "setup.h"

#include <vantor/product.h>

#include <QFile>
#include <QLibrary>
#include <QSet>

static QSet<const KPluginLoader *> busyLoaders;

bool lumora::setup::isAnyPluginLoading()
{
    return !busyLoaders.isEmpty();
}

static KPlugin *findPlugin(const QString &name)
{
    KPluginManager *manager = KPluginManager::getInstance();
    return manager ? manager->getPlugin(name) : nullptr;
}

KPluginLoader::KPluginLoader(QObject *parent, const QString &pluginName, const QString &pluginDll)
    : QObject(parent), name(pluginName.endsWith(".dll") ? pluginName.chopped(4) : pluginName),
      dll(pluginDll)
{
}

KPluginLoader::~KPluginLoader()
{
    cancel();
}

void KPluginLoader::setPluginDll(const QString &pluginDll)
{
    dll = pluginDll;
}

void KPluginLoader::setDependPlugin(const QStringList &plugins)
{
    depends = plugins;
}

void KPluginLoader::setCallSource(uint source, uint reason)
{
    callSource = source;
    downloadReason = reason;
}

void KPluginLoader::load(LoadMode mode)
{
    if (state == State::Loading)
        return;
    const QString line = QString("load in mode %1 for source %2, reason %3: ")
                             .arg(mode)
                             .arg(callSource)
                             .arg(downloadReason);
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"plugins", (line + name).toStdWString());

    state = State::Loading;
    busyLoaders.insert(this);
    pluginsDone = 0;
    const auto start = [this, started = ++attempt] {
        if (state == State::Loading && started == attempt)
            loadNext();
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void KPluginLoader::loadNext()
{
    stopWatching();
    const QStringList plugins = depends + QStringList{name};
    for (; pluginsDone < plugins.size(); ++pluginsDone) {
        KPlugin *plugin = findPlugin(plugins[pluginsDone]);
        const KPlugin::State outcome = plugin ? plugin->load(0, 0) : KPlugin::Failed;
        if (outcome == KPlugin::Failed)
            return finish(false);
        if (outcome == KPlugin::Fetching) {
            fetching = plugin;
            connect(plugin, &KPlugin::loadSuccess, this, &KPluginLoader::loadNext);
            connect(plugin, &KPlugin::loadFailed, this, [this] { finish(false); });
            connect(plugin, &KPlugin::loadProgress, this,
                    [this, count = plugins.size()](double progress) {
                        emit loadProgress((pluginsDone + progress) / count);
                    });
            return;
        }
    }

    const QPointer<KPluginLoader> self(this);
    emit loadProgress(1);
    if (self && state == State::Loading)
        finish(!QFile::exists(pluginFullPath()) || QLibrary(pluginFullPath()).load());
}

void KPluginLoader::stopWatching()
{
    if (fetching)
        fetching->disconnect(this);
    fetching.clear();
}

void KPluginLoader::finish(bool ok)
{
    stopWatching();
    busyLoaders.remove(this);
    state = ok ? State::Loaded : State::Idle;
    if (ok)
        emit pluginLoadSuccess();
    else
        emit pluginLoadFailed();
}

void KPluginLoader::cancel()
{
    if (fetching)
        fetching->cancel();
    stopWatching();
    busyLoaders.remove(this);
    if (state == State::Loading)
        state = State::Idle;
}

bool KPluginLoader::isLoaded() const
{
    return state == State::Loaded;
}

bool KPluginLoader::isLoading() const
{
    return state == State::Loading;
}

QString KPluginLoader::pluginDll() const
{
    return dll;
}

QString KPluginLoader::pluginFullPath() const
{
    const QString dir = pluginDirPath();
    return dir.isEmpty() ? QString() : dir + '/' + vantor::getLibFileName(dll);
}

QString KPluginLoader::pluginDirPath() const
{
    return wrenfold::getPluginPath(name, {});
}

QMap<QString, QString> KPluginLoader::dependPluginsDirPath() const
{
    QMap<QString, QString> paths;
    for (const QString &plugin : depends)
        paths.insert(plugin, wrenfold::getPluginPath(plugin, {}));
    return paths;
}

bool KPluginLoader::checkIsCanLoadInLocal() const
{
    return checkPluginIsInLocal() && !dependPluginsDirPath().values().contains({});
}

bool KPluginLoader::checkPluginIsInLocal() const
{
    return !pluginDirPath().isEmpty();
}

bool KPluginLoader::isPluginConfiged() const
{
    return findPlugin(name) || checkPluginIsInLocal();
}

KPluginDependLoader::KPluginDependLoader(QObject *parent, const QString &pluginName)
    : QObject(parent), name(pluginName), loader(new KPluginLoader(this, pluginName, pluginName))
{
    connect(loader, &KPluginLoader::pluginLoadSuccess, this,
            &KPluginDependLoader::dependLoadSuccess);
    connect(loader, &KPluginLoader::pluginLoadFailed, this, &KPluginDependLoader::dependLoadFailed);
    connect(loader, &KPluginLoader::loadProgress, this, &KPluginDependLoader::dependLoadProgress);
}

void KPluginDependLoader::loadByIgnoreFlowControl(int)
{
    loaderWithDepends()->load(KPluginLoader::IgnoreFlowControl);
}

void KPluginDependLoader::loadByAcceptFlowControl(int)
{
    loaderWithDepends()->load(KPluginLoader::AcceptFlowControl);
}

QStringList KPluginDependLoader::getDependPluginList() const
{
    QStringList found{name};
    for (int i = 0; i < found.size(); ++i) {
        if (const KPlugin *plugin = findPlugin(found[i])) {
            found += plugin->declaredDepends();
            found.removeDuplicates();
        }
    }
    return found.mid(1);
}

QMap<QString, QString> KPluginDependLoader::getDependPluginsDirPathMap() const
{
    return loaderWithDepends()->dependPluginsDirPath();
}

bool KPluginDependLoader::checkIsCanLoadInLocal() const
{
    return loaderWithDepends()->checkIsCanLoadInLocal();
}

KPluginLoader *KPluginDependLoader::loaderWithDepends() const
{
    loader->setDependPlugin(getDependPluginList());
    return loader;
}
