#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class QTemporaryDir;
class QTimer;

/// One configured plugin, installed or waiting in the store. Owned by the plugin manager; GUI
/// thread.
class KPlugin : public QObject
{
    Q_OBJECT

public:
    enum State { NotLoaded = 0, Fetching = 1, Failed = 2, Loaded = 3 };

    KPlugin(QObject *parent, const QString &name);
    ~KPlugin() override;

    /// Gives Loaded or Failed when that is known at once. Otherwise the plugin is being fetched,
    /// and loadSuccess() or loadFailed() follows.
    State load(int mode, int options);
    /// Takes back one load() that gave Fetching. The fetch ends when nobody wants it any more.
    void cancel();

    /// The plugin's folder; empty until it is installed.
    QString localPath() const;
    /// Knows the property "name".
    QVariant getProp(const QString &key) const;
    /// The plugins named in its "plugin-depends.json", a JSON array.
    QStringList declaredDepends() const;

signals:
    void loadSuccess();
    void loadFailed();
    void loadProgress(double progress);

private:
    void fetchStep();
    void endFetch();

    const QString name;
    QTimer *const fetchTimer;
    std::unique_ptr<QTemporaryDir> staging;
    QStringList storeFiles;
    int stepsDone = 0;
    int requests = 0;
};
