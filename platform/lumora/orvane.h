#pragma once

#include "appmgr.h"

/// The facade through which the whole suite reaches the application manager. It forwards to the
/// registered manager, answers empty without one, and re-emits its signals.
/// Owned by the application; GUI thread.
class Orvane : public QObject
{
    Q_OBJECT

public:
    /// Null while no manager is registered.
    static Orvane *getInstance();

    void registerAppMgrImpl(AppMgr::IOrvane *manager);
    void unRegisterAppMgrImpl();

    /// The manager starts once: a later init(), also after unInit(), does nothing and emits
    /// nothing.
    void init();
    void unInit();
    bool isLoaded() const;

    KAppObj *getApp(const QString &appId);
    QList<KAppObj *> getAppListByScene(const QString &scene);
    KAppRunner *getAppRunner();
    KAppCallChain *getAppCallChain(KAppObj *app);
    QSharedPointer<KAppScheme> getAppScheme(const QString &appId, qint64 schemeId);

    QIcon getIcon(const QString &iconName, bool fetch);
    void addIconUrl(const QString &iconName, const QStringList &urls);
    void addIconUrl(const QString &iconName, const QString &url);

    QString updateAppConfig(AppMgr::TaskType type, const QVariant &args);
    QString search(const QString &keyword, const QString &scene, AppMgr::AppSceneType sceneType);

    QStringList getAppCenterTopicIdList(const QString &scene);
    AppMgr::CenterEntries getAppCenterTopicEntryList(const QString &topicId);
    AppMgr::EntryGroups getCommonEntryGroups(const QString &positionKey);
    AppMgr::EntryGroups getCommonSubEntryGroups(const QString &positionKey);
    AppMgr::DeltaGroups getCommonDeltaGroups(const QString &positionKey);

signals:
    void initFinished();
    void loadFinished();
    void appListChanged();
    void updateAppConfigFinished(const QString &queryId, AppMgr::TaskType type,
                                 const QByteArray &data);
    void appSearchFinished(const QString &requestId, const QVariantMap &hits);
    void loadIconFinished(const QString &iconName);
    /// Comes just before appListChanged() and updateAppConfigFinished().
    void notifyAppDataUpdate();

private:
    AppMgr::IOrvane *impl = nullptr;
};
