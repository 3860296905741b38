#include "appobj/kapploader.h"

#include "common/log.h"

KAppPluginLoader::KAppPluginLoader(QObject *parent, const QString &pluginName,
                                   const QString &pluginDll)
    : IKAppLoader(parent), loader(new KPluginLoader(this, pluginName, pluginDll))
{
}

void KAppPluginLoader::load(int mode)
{
    // Connected only now: every app has such a loader, and most of them never load.
    constexpr auto kOnce = Qt::UniqueConnection;
    connect(loader, &KPluginLoader::pluginLoadSuccess, this, &IKAppLoader::pluginLoadSuccess,
            kOnce);
    connect(loader, &KPluginLoader::pluginLoadFailed, this, &IKAppLoader::pluginLoadFailed, kOnce);
    connect(loader, &KPluginLoader::loadProgress, this, &IKAppLoader::loadProgress, kOnce);

    loader->load(mode == KPluginLoader::IgnoreFlowControl ? KPluginLoader::IgnoreFlowControl
                                                          : KPluginLoader::AcceptFlowControl);
}

QMap<QString, QString> KAppPluginLoader::dependPluginsDirPath() const
{
    return loader->dependPluginsDirPath();
}

void KAppPluginLoader::setCallSource(uint callSource, uint downloadReason)
{
    loader->setCallSource(callSource, downloadReason);
}

static void logDependLoader(const wchar_t *level, const char *function, const char *kind,
                            const QString &text)
{
    writeLogLine({level, L"KAppDependLoader", fill("func: %1, %2: %3", function, kind, text)});
}

KAppDependLoader::KAppDependLoader(QObject *parent, const QString &pluginName,
                                   const QString &pluginDll)
    : IKAppLoader(parent), loader(new KPluginDependLoader(this, pluginName))
{
    loader->setOriginPluginDllName(pluginDll);
    connect(loader, &KPluginDependLoader::dependLoadSuccess, this, &IKAppLoader::pluginLoadSuccess);
    connect(loader, &KPluginDependLoader::dependLoadFailed, this, &IKAppLoader::pluginLoadFailed);
    connect(loader, &KPluginDependLoader::dependLoadProgress, this, &IKAppLoader::loadProgress);
}

void KAppDependLoader::setDependPlugin(const QStringList &plugins)
{
    const QStringList declared = loader->getDependPluginList();
    for (const QString &plugin : plugins) {
        if (!declared.contains(plugin)) {
            logDependLoader(
                KxLoggerLite::Error(), "KAppDependLoader::setDependPlugin", "error",
                fill("The dependPlugin: %1 isn't in theplugin-depends.json file!", plugin));
        }
    }
}

void KAppDependLoader::load(int mode)
{
    constexpr int kNoOptions = 0;

    logDependLoader(KxLoggerLite::Info(), "KAppDependLoader::load", "info",
                    "appmgr use dependLoader obj!");
    if (mode == KPluginLoader::IgnoreFlowControl)
        loader->loadByIgnoreFlowControl(kNoOptions);
    else
        loader->loadByAcceptFlowControl(kNoOptions);
}

QMap<QString, QString> KAppDependLoader::dependPluginsDirPath() const
{
    return loader->getDependPluginsDirPathMap();
}

void KAppDependLoader::setCallSource(uint callSource, uint downloadReason)
{
    loader->setCallSource(callSource, downloadReason);
}
