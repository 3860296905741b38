#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

class KAppContext;
class KAppScheme;
class QLibrary;

/// How the host displays an app for one of its actions.
struct KAppInfoRecord
{
    qint64 schemeData = 0;
    QString appId;
    QString entryId;
    QString name;
    QString description;
    QString action;
    QString webAppUrl;
    QString centerIcon;
    QString centerIconUrl;
    QString navigationIcon;
    QString navigationIconUrl;
    QString quickAccessIcon;
    QString starIcon;
    QString defaultIcon;
    QString marketIcon;
    QString marketIconUrl;
};

/// One command of an app, with the ids of its display and of its call chain.
struct KAppCmdEntry
{
    QString name;
    QString displayId;
    QString callChainId;
};

struct KAppCmdDisplay
{
    QString id;
    QString description;
    QString icon;
    QString text;
};

/// One app of the catalogue. The application manager implements and owns it; GUI thread.
class KAppObj : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Loads the app's plugin; `mode` is a KPluginLoader::LoadMode. The outcome is a signal.
    virtual void load(int mode, bool onlyLocal) = 0;
    virtual bool cancelLoad() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isLoading() const = 0;
    /// Starts the loaded app, and keeps its bookkeeping in the context's switches.
    virtual bool run(KAppContext &context) = 0;

    virtual bool checkIsValid() = 0;
    virtual bool checkIsCanLoadInLocal() = 0;
    virtual bool isAccountAllowed() = 0;
    /// The account types that may run the app; empty when all may.
    virtual QList<int> allowAccountList() = 0;

    virtual QString id() const = 0;
    virtual QString name() const = 0;
    virtual QString type() const = 0;
    virtual QString description() const = 0;
    virtual QString pluginName() const = 0;
    virtual QStringList dependPlugins() const = 0;
    virtual QString developer() const = 0;
    virtual QString defIcon() const = 0;
    virtual QString feedbackId() const = 0;
    virtual QStringList envCategory() const = 0;
    virtual QStringList envLang() const = 0;
    virtual QStringList envPlatform() const = 0;
    virtual QString alias() const = 0;

    virtual QIcon getIcon(const QString &iconName) const = 0;
    virtual QStringList getIconUrls(const QString &iconName) const = 0;

    virtual QSharedPointer<KAppScheme> getScheme(int schemeType, const QString &action) const = 0;
    virtual QSharedPointer<KAppScheme> getSchemeById(qint64 schemeId) const = 0;
    virtual QList<QSharedPointer<KAppScheme>> getSchemes(int schemeType) const = 0;

    virtual KAppInfoRecord getAppInfo(const QString &action) const = 0;
    virtual QVariant getActualCmd(const QString &action) const = 0;
    virtual QVariant getProperty(const char *name, const QVariant &defaultValue = {}) const = 0;
    virtual QString getPropertyString(const char *name, const QString &defaultValue = {}) const = 0;
    virtual QVariantMap extends() const = 0;

    virtual QObject *getAppEntryObject() = 0;
    virtual QLibrary *loadAppEntryLibrary() = 0;

    virtual QString pluginDll() const = 0;
    virtual QString pluginFullPath() const = 0;
    virtual QString pluginDirPath() const = 0;
    virtual QMap<QString, QString> dependPluginsDirPath() const = 0;

    virtual QList<KAppCmdEntry> entrys() const = 0;
    virtual KAppCmdEntry entry(const QString &name) const = 0;
    virtual KAppCmdDisplay display(const QString &displayId) const = 0;
    virtual QVariant displayValue(const QString &displayId, const QString &key) const = 0;
    virtual QJsonObject callChain(const QString &callChainId) const = 0;
    virtual QString callChainType(const QString &callChainId) const = 0;

signals:
    void loadSuccess();
    void loadFailed();
    void loadCanceled();
    void loadProgress(double progress);
    void downloaded();
};
