#pragma once

#include "common/telemetry.h"

#include <lumora/kappobj.h>

#include <QDateTime>
#include <QPointer>

class IKAppLoader;
class KAppFakeProgress;
class PerfSection;
class QTimer;

enum class AppLoadState {
    Initial,    ///< The validity is not computed yet.
    Unloaded,   ///< Also after a load that failed or was cancelled.
    NotInLocal, ///< The plugin cannot be loaded from local files alone.
    Loading,
    Loaded, ///< Final; also for an app that needs no plugin.
};

/// What both generations of app object share: the life cycle of the plugin load, the validity and
/// account checks, and the call of the entry object. A child of the manager; GUI thread.
class KAppObjBase : public KAppObj
{
    Q_OBJECT

public:
    void load(int mode, bool onlyLocal) override;
    bool cancelLoad() override;
    bool isLoaded() const override { return state == AppLoadState::Loaded; }
    bool isLoading() const override { return state == AppLoadState::Loading; }

    /// Computed on the first call, and kept.
    bool checkIsValid() override;
    /// A yes makes the app Loaded, unless a load is running.
    bool checkIsCanLoadInLocal() override;
    bool isAccountAllowed() override;
    QList<int> allowAccountList() override;

    QIcon getIcon(const QString &iconName) const override;
    QString getPropertyString(const char *name, const QString &defaultValue = {}) const override;

    QObject *getAppEntryObject() override;
    QLibrary *loadAppEntryLibrary() override;

    QString pluginDll() const override;
    QString pluginFullPath() const override;
    QString pluginDirPath() const override;
    QMap<QString, QString> dependPluginsDirPath() const override;

signals:
    /// The first checkIsValid() is about to say yes: the manager's last chance to complete the app.
    void foundValid();

protected:
    explicit KAppObjBase(QObject *parent);

    /// Every constructor calls this once, after it has read the description.
    void attachLoader(IKAppLoader *childLoader);
    /// The first name that is not empty, or else the plugin's, without ".dll".
    QString chooseDllName(const QString &launcherDll, const QString &entryDll) const;
    /// Reads what the loaded plugin says about the app, and tells the loader of new dependencies.
    virtual void readPluginDescription() = 0;
    /// False, leaving `out` alone, unless the plugin is installed and holds such a JSON object.
    bool readPluginFile(const QString &fileName, QJsonObject &out) const;

    /// "Class::function" with the class of this generation.
    QString where(const char *function) const;
    void logRunStart(const KAppContext &context) const;
    void reportRunStep(KAppContext &context, const QString &result) const;
    /// Copies the app's embedded-browser switches into the plugin settings, once.
    void applyGlimoraConfig();
    /// Hands a copy of `context` with the given switches to the entry object, closing `section`
    /// just before. The entry object may delete the app.
    bool callEntryPoint(KAppContext &context, const QVariantMap &switches, PerfSection &section);

    IKAppLoader *loader = nullptr;
    AppLoadState state = AppLoadState::Initial;
    bool valid = false;

private slots:
    void onLoadSuccess();
    void onLoadFailed();
    void onLoadCanceled();
    void onRealLoadProgress(double progress);
    void onFakeLoadProgress(double progress);
    void onTimeout();

private:
    void prepareFirstLoad();
    void stopTimers();
    void endLoad(AppLoadState outcome, void (KAppObj::*signal)(), const char *eventType);
    EventFields loadEndFields(const char *eventType) const;

    QTimer *loadTimer = nullptr;
    KAppFakeProgress *fakeProgress = nullptr;
    QLibrary *entryLibrary = nullptr;
    QPointer<QObject> entryObject;
    QDateTime loadStart;
    QString progressText;
    QList<int> allowedAccounts;
    bool glimoraApplied = false;
    bool timeoutReported = false;
};
