#pragma once

#include <lumora/kpluginloader.h>

/// Loads one app's plugin through the host's plugin manager. A child of the app object; GUI thread.
class IKAppLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setPluginDll(const QString &dll) = 0;
    virtual void setDependPlugin(const QStringList &plugins) = 0;
    /// Any mode but KPluginLoader::IgnoreFlowControl accepts the host's flow control.
    virtual void load(int mode) = 0;
    /// Ends the load without a signal.
    virtual void cancel() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isLoading() const = 0;
    virtual QString pluginDll() const = 0;
    virtual QString pluginFullPath() const = 0;
    virtual QString pluginDirPath() const = 0;
    virtual QMap<QString, QString> dependPluginsDirPath() const = 0;
    virtual bool checkIsCanLoadInLocal() const = 0;
    virtual bool checkPluginIsInLocal() const = 0;
    virtual bool isPluginConfiged() const = 0;
    virtual void setCallSource(uint callSource, uint downloadReason) = 0;

signals:
    void pluginLoadSuccess();
    void pluginLoadFailed();
    void loadProgress(double progress);
};

/// Loads a plugin with the dependencies that the app's description names.
class KAppPluginLoader : public IKAppLoader
{
    Q_OBJECT

public:
    KAppPluginLoader(QObject *parent, const QString &pluginName, const QString &pluginDll);

    void setPluginDll(const QString &dll) override { loader->setPluginDll(dll); }
    void setDependPlugin(const QStringList &plugins) override { loader->setDependPlugin(plugins); }
    void load(int mode) override;
    void cancel() override { loader->cancel(); }
    bool isLoaded() const override { return loader->isLoaded(); }
    bool isLoading() const override { return loader->isLoading(); }
    QString pluginDll() const override { return loader->pluginDll(); }
    QString pluginFullPath() const override { return loader->pluginFullPath(); }
    QString pluginDirPath() const override { return loader->pluginDirPath(); }
    QMap<QString, QString> dependPluginsDirPath() const override;
    bool checkIsCanLoadInLocal() const override { return loader->checkIsCanLoadInLocal(); }
    bool checkPluginIsInLocal() const override { return loader->checkPluginIsInLocal(); }
    bool isPluginConfiged() const override { return loader->isPluginConfiged(); }
    void setCallSource(uint callSource, uint downloadReason) override;

private:
    KPluginLoader *const loader;
};

/// Loads a plugin with the dependencies that the plugin itself declares.
class KAppDependLoader : public IKAppLoader
{
    Q_OBJECT

public:
    KAppDependLoader(QObject *parent, const QString &pluginName, const QString &pluginDll);

    void setPluginDll(const QString &dll) override { loader->setOriginPluginDllName(dll); }
    /// Passes nothing on: it only logs each plugin that is not among the declared ones.
    void setDependPlugin(const QStringList &plugins) override;
    void load(int mode) override;
    void cancel() override { loader->cancel(); }
    bool isLoaded() const override { return loader->isLoaded(); }
    bool isLoading() const override { return loader->isLoading(); }
    QString pluginDll() const override { return loader->getOriginPluginDllName(); }
    QString pluginFullPath() const override { return loader->getOriginPluginFullPath(); }
    QString pluginDirPath() const override { return loader->getOriginPluginDirPath(); }
    QMap<QString, QString> dependPluginsDirPath() const override;
    bool checkIsCanLoadInLocal() const override { return loader->checkIsCanLoadInLocal(); }
    bool checkPluginIsInLocal() const override { return loader->checkPluginIsInLocal(); }
    bool isPluginConfiged() const override { return loader->isPluginConfiged(); }
    void setCallSource(uint callSource, uint downloadReason) override;

private:
    KPluginDependLoader *const loader;
};
