#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class KPlugin;

/// Loads one plugin after those it depends on, fetching what is not installed. Each load() ends in
/// one of the two outcome signals, after it has returned, unless it is cancelled. GUI thread.
class KPluginLoader : public QObject
{
    Q_OBJECT

public:
    enum LoadMode { AcceptFlowControl = 0, IgnoreFlowControl = 1 };

    /// A plugin may be named with or without ".dll".
    KPluginLoader(QObject *parent, const QString &pluginName, const QString &pluginDll);
    ~KPluginLoader() override;

    void setPluginDll(const QString &pluginDll);
    void setDependPlugin(const QStringList &plugins);
    /// Says who asks for the download and why; it shows in the log.
    void setCallSource(uint source, uint reason);

    void load(LoadMode mode);
    void cancel();
    bool isLoaded() const;
    bool isLoading() const;

    QString pluginDll() const;
    QString pluginFullPath() const;
    /// Empty until the plugin is installed.
    QString pluginDirPath() const;
    QMap<QString, QString> dependPluginsDirPath() const;

    /// Whether the plugin and all that it depends on are installed.
    bool checkIsCanLoadInLocal() const;
    bool checkPluginIsInLocal() const;
    /// Whether the plugin is installed or can be fetched.
    bool isPluginConfiged() const;

signals:
    void pluginLoadSuccess();
    void pluginLoadFailed();
    /// From 0 to 1, which means downloaded.
    void loadProgress(double progress);

private:
    enum class State { Idle, Loading, Loaded };

    void loadNext();
    void stopWatching();
    void finish(bool ok);

    QString name;
    QString dll;
    QStringList depends;
    uint callSource = 0;
    uint downloadReason = 0;
    State state = State::Idle;
    int pluginsDone = 0;
    int attempt = 0;
    QPointer<KPlugin> fetching;
};

/// A loader that takes the dependencies from the plugins' own "plugin-depends.json". GUI thread.
class KPluginDependLoader : public QObject
{
    Q_OBJECT

public:
    KPluginDependLoader(QObject *parent, const QString &pluginName);

    void setOriginPluginDllName(const QString &dll) { loader->setPluginDll(dll); }
    void setCallSource(uint source, uint reason) { loader->setCallSource(source, reason); }

    void loadByIgnoreFlowControl(int options);
    void loadByAcceptFlowControl(int options);
    void cancel() { loader->cancel(); }
    bool isLoaded() const { return loader->isLoaded(); }
    bool isLoading() const { return loader->isLoading(); }

    /// All that the plugin depends on, directly or not.
    QStringList getDependPluginList() const;
    QString getOriginPluginDllName() const { return loader->pluginDll(); }
    QString getOriginPluginFullPath() const { return loader->pluginFullPath(); }
    QString getOriginPluginDirPath() const { return loader->pluginDirPath(); }
    QMap<QString, QString> getDependPluginsDirPathMap() const;

    bool checkIsCanLoadInLocal() const;
    bool checkPluginIsInLocal() const { return loader->checkPluginIsInLocal(); }
    bool isPluginConfiged() const { return loader->isPluginConfiged(); }

signals:
    void dependLoadSuccess();
    void dependLoadFailed();
    void dependLoadProgress(double progress);

private:
    KPluginLoader *loaderWithDepends() const;

    const QString name;
    KPluginLoader *const loader;
};
