#pragma once

#include "manager/configtask.h"

#include <lumora/appmgr.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <functional>
#include <optional>

class KAppCallChainMgrImpl;
class KAppCenterCfgAdapter;
class KAppCommonCfgAdapder;
class KAppIconLoader;
class KAppObjImpl;
class KAppSearchEngine;
class KRendalAppConfigMgr;
class KUserAppInfoFetcher;
class QNetworkAccessManager;
class QTimer;
struct GetQuickAccessListResult;
struct TavrelConfig;

/// A module of the app centre: a topic, a category or a list.
struct ModuleInfo
{
    enum Type { AppTopic = 1, MixedTopic = 2, UserApps = 3 };

    QString id;
    QString name = {};
    QString iconName = {};
    QString focusIconName = {};
    int type = AppTopic;
    int corner = 1;
};

/// The application manager: it keeps the catalogue, and answers the host through the facade. The
/// library's exports own it, and whatever it creates is its Qt child. GUI thread only.
///
/// Each concern has a source file of its own, named above its private members below. Any signal
/// may end in the manager's deletion, so code that goes on after one holds a QPointer to it.
class OrvaneImpl : public AppMgr::IOrvane
{
    Q_OBJECT

public:
    /// The suite's programs, by the name that scenes know them by.
    enum AppType { sorel, ruvbox, scrivel, tabbel, prendo, pagelet, ruvoffice, velmar };
    Q_ENUM(AppType)

    explicit OrvaneImpl(QObject *parent);
    ~OrvaneImpl() override;

    void init() override;
    bool isInited() const override { return inited; }
    bool isLoaded() const override { return loaded; }
    void unInit() override;

    KAppObj *getApp(const QString &appId) override;
    KAppRunner *getAppRunner() override;
    QSharedPointer<KAppScheme> getAppScheme(const QString &appId, int schemeType,
                                            const QString &action) override;
    QSharedPointer<KAppScheme> getAppScheme(const QString &appId, qint64 schemeId) override;

    AppMgr::EntryGroups getCommonEntryGroups(const QString &positionKey) override;
    AppMgr::EntryGroups getCommonSubEntryGroups(const QString &positionKey) override;
    AppMgr::DeltaGroups getCommonDeltaGroups(const QString &positionKey) override;

    QStringList getAppCenterTopicIdList(const QString &scene) override;
    AppMgr::CenterEntries getAppCenterTopicEntryList(const QString &topicId) override;
    AppMgr::CenterEntries getAppCenterEntryList(const QString &scene) override;
    QSharedPointer<KAppCenterEntry> getAppCenterEntry(const QString &appId,
                                                      const QString &action) override;
    QSharedPointer<KAppCenterEntry> getAppCenterEntryById(const QString &entryId) override;
    QVariant getAppCenterTopicInfo(const QString &topicId, ModuleInfoField field) override;

    QList<KAppObj *> getAppListByScene(const QString &scene) override;
    QStringList getCategoryIds() const override { return categoryIds; }
    QMap<QString, QString> getCategoryNames() const override { return categoryNames; }
    QStringList getSceneEntry() const override { return sceneEntry; }
    QStringList getNavOrder() const override { return navOrder; }
    QStringList getPageAppIds(const QString &key) const override { return pageAppIds.value(key); }
    QStringList getListInfo(const QString &id) const override { return listInfos.value(id); }
    QVariant getModuleInfo(const QString &moduleId, ModuleInfoField field) const override;
    QStringList getGuessYouLike() const override { return guessYouLike; }
    QByteArray reservedBytesA() const override { return {}; }

    QString search(const QString &keyword, const QString &scene,
                   AppMgr::AppSceneType sceneType) override;
    QString reservedText() const override { return {}; }
    /// In local mode the task is queued but never runs.
    QString updateAppConfig(AppMgr::TaskType type, const QVariant &args) override;

    QIcon getIcon(const QString &iconName, bool fetch) override;
    void addIconUrl(const QString &iconName, const QStringList &urls) override;
    void addIconUrl(const QString &iconName, const QString &url) override;
    QIcon bindIconColor(const QIcon &icon, const QString &value) override;
    void setupIconThemes() override;

    void *reservedPointer() const override { return nullptr; }
    QSet<QString> getRemoteAppIds() const override { return remoteAppIds; }
    QByteArray reservedBytesB() const override { return {}; }
    KAppCallChain *getAppCallChain(KAppObj *app) override;
    QStringList getIconLocalPath(const QString &iconName) const override;
    QString getIconLocalSaveDir() const override;

    // The parse tasks hand their results to these.
    void onAppCfgParsed(const QJsonObject &cfg, const QList<QJsonObject> &appCfgs);
    void onSimpleAppCfgParsed(const QStringList &appIds, const QList<QJsonObject> &descriptions,
                              const QMap<QString, QJsonArray> &pageTopics,
                              const QMap<QString, QJsonObject> &commonCfgs);

protected slots:
    void onRegisterAppMgrImpl();
    void onUnregisterAppMgrImpl();
    void onPluginMgrLoadFinished();
    void onAppSearchTaskFinished(const QString &requestId, const QVariantMap &hits,
                                 const QString &scene, AppMgr::AppSceneType sceneType);
    void onRnlInitFinished();
    void onAppListUpdate();
    void onAppInfoUpdate(const QString &appId);
    void onModuleIdListUpdate();
    // Answers arrive by slot name: these names and argument lists are a protocol.
    void onQueryModuleIdList(bool ok, const QString &requestId, const QJsonObject &result);
    void onQueryAppIdList(bool ok, const QString &requestId, const QStringList &appIds);
    void onQueryAppInfos(bool ok, const QString &requestId, const QList<QJsonObject> &infos);
    void onQueryCommonInfo(bool ok, const QString &requestId, const QJsonObject &result);
    void onQueryPageInfo(bool ok, const QString &requestId, const QJsonObject &result);
    void onQueryTavrelConfig();
    void onGetQuickAccessList(bool ok, const QString &requestId,
                              const GetQuickAccessListResult &result);
    void onQueryQuickAccessApps(const QString &requestId, const QStringList &appIds);
    void onQueryUserApps(bool ok, const QString &requestId, const QJsonObject &result);
    void onQueryListInfo(bool ok, const QString &requestId, const QString &listId,
                         const QStringList &ids);

private:
    // lifecycle.cpp
    void waitRendalInitThenLoad();
    void doLoad();
    void onLoadFinished();
    KRendalAppConfigMgr *getRendalAppConfigMgr();
    bool isRemoteConfigReady();
    static bool isPluginManagerReady();

    bool inited = false;
    bool loaded = false;
    bool onlineConfig = false;
    /// doLoad() has queued the start-up tasks, so an empty queue means that loading is over.
    bool startupQueued = false;
    QPointer<KAppIconLoader> iconLoader;
    KRendalAppConfigMgr *rendalConfigMgr = nullptr;

    // lookups.cpp
    KAppRunner *runner = nullptr;
    KAppCallChainMgrImpl *callChainMgr = nullptr;

    // catalogue.cpp
    void createAppObj(const QJsonObject &appJson);
    void createAppObjs(const QList<QJsonObject> &list);
    void registerAppIconUrls(const KAppObjImpl *app);
    void loadAppObjV2Info(const QString &appId);
    void loadRemoteAppObjs();
    /// Null when the app is not admitted.
    KAppObj *loadAppOnLookup(const QString &appId);
    void loadAppInfoObjs();
    bool isInSceneFilter(const QStringList &scenes) const;
    void addToScenes(const QString &appId, const QStringList &scenes);
    void rebuildSceneMap();
    QMap<QString, KAppObj *> getAppMapByScene(const QString &scene);
    /// Tells by app id what getAppListByScene() would list now, without building that list.
    std::function<bool(const QString &)> sceneListTest(const QString &scene);
    bool isValidAppOfScene(const QString &appId, const QString &scene);

    /// Only grows, and holds apps that are not valid too.
    QMap<QString, KAppObj *> apps;
    QMap<QString, QSet<QString>> sceneApps;
    /// What isValidAppOfScene() has affirmed, so that the next search need not visit those apps.
    /// An app's validity is decided once, so only rebuildSceneMap() can make this untrue.
    QHash<QString, QSet<QString>> confirmedSceneApps;
    QSet<QString> sceneFilter;
    QSet<QString> remoteAppIds;
    /// Every app of `remoteAppIds` has been offered to `apps`, and not all of them in vain.
    bool remoteAppsBuilt = false;
    /// Apps that only a lookup has brought in, after the lists were built. No scene lists them.
    QSet<QString> unlistedAppIds;
    QMap<QString, QJsonObject> appInfos;

    // localcatalogue.cpp
    void parseCommonConfig(const QJsonObject &obj);
    void parseAppCategorys(const QJsonArray &arr);
    void createCategoryModule(const QString &key, const QJsonObject &record);
    void createTopicModules(const QString &pageName, const QJsonObject &topic);
    QJsonObject topicAppToAppJson(const QString &pageName, const QString &appId,
                                  const QJsonObject &topicApp);

    struct AppCategory
    {
        QString id;
        QString name;
    };

    QStringList appOrder;
    /// The ids of `appOrder`, for looking one up.
    QSet<QString> orderedAppIds;
    QStringList navOrder;
    QStringList sceneEntry;
    QStringList guessYouLike;
    QStringList categoryIds;
    QMap<QString, QString> categoryNames;
    QList<AppCategory> appCategorys;
    QMap<QString, QStringList> categoryOrders;
    QMap<QString, QStringList> pageAppIds;
    QMap<QString, ModuleInfo> modules;
    QMap<QString, QStringList> listInfos;
    /// The topics that refer to other topics.
    QStringList topicApps;

    // labelapp.cpp
    /// Null unless the catalogue has the label app, of the first generation.
    KAppObjImpl *tavrelApp() const;
    bool isTavrelAppIncomplete() const;
    void queryTavrelConfig();
    bool completeTavrelAppFromStore();
    void completeTavrelApp(const TavrelConfig &config);

    QNetworkAccessManager *networkManager = nullptr;

    // quickaccess.cpp
    bool queryQuickAccessApps(const ConfigTask &task);
    void finishQuickAccessTask(const QString &queryId, const QStringList &appIds);
    QStringList loadLocalQuickAccessList(const QString &userId) const;
    void saveQuickAccessList(const QString &userId, const QStringList &appIds);

    /// By user id: what this manager has stored.
    QMap<QString, QStringList> quickAccessCache;

    // userapps.cpp
    bool queryUserApps(const ConfigTask &task);
    /// Also registers the app's icons.
    QJsonObject webAppInfoToAppJson(const QVariantMap &description);

    KUserAppInfoFetcher *userAppInfoFetcher = nullptr;

    // taskqueue.cpp
    struct AnsweredRequest
    {
        QVariantMap record;
        QString queryId;
        bool notify;
        qint64 elapsedMs;
    };

    void queueStartupTasks();
    bool needsModuleIdListTask() const;
    bool hasModuleIdListTask() const;
    void park(const QList<ConfigTask> &tasks);
    void releaseParkedTasks();
    /// Starts the head task unless an answer is awaited. The first empty queue ends the loading.
    void processConfigTask();
    /// False, here and from each query, when no answer is to come: the task is then dropped.
    bool startTask(const ConfigTask &task);
    void takeFirstTask();
    /// Notes that the head task waits for the answer to `requestId`.
    void beginRequest(const QString &requestId, const QVariantMap &record);
    bool isAwaited(const QString &requestId) const;
    /// Takes the head task off the queue, now that its answer is here.
    AnsweredRequest endRequest();
    /// endRequest() for the answer that is awaited. Any other is logged as "<subject> failed".
    std::optional<AnsweredRequest> acceptAnswer(const char *where, const char *subject,
                                                const QString &requestId);
    void logUnansweredRequest() const;
    void onRequestDeadline();
    /// Starts the next task; false when that ended in the manager's deletion.
    bool continueQueue();
    /// Emits updateAppConfigFinished(); false when that ended in the manager's deletion.
    bool announce(const QString &queryId, AppMgr::TaskType type, const QString &json);

    /// The head task is the one that runs.
    QList<ConfigTask> activeTasks;
    /// Tasks that came before the remote configuration and the plugin manager were ready.
    QList<ConfigTask> pendingTasks;
    /// Pages that were asked for before the start-up. They wait for its app ids, because a topic is
    /// read once, and keeps only the entries of apps that are known by then.
    QList<ConfigTask> earlyPageTasks;
    /// Empty while no answer is awaited.
    QString currentRequestId;
    QVariantMap currentTaskRecord;
    /// By request id, and the start-up's under "load".
    QHash<QString, QElapsedTimer> requestTimers;
    QTimer *const requestDeadline;
    int nestedTasks = 0;

    // queries.cpp
    struct RemoteQuery;

    bool sendQuery(const ConfigTask &task, const RemoteQuery &query);
    bool queryAppIdList(const ConfigTask &task);
    bool queryAppInfoList(const ConfigTask &task);
    bool queryListInfo(const ConfigTask &task);
    bool queryCommonInfo(const ConfigTask &task);
    bool queryPageInfo(const ConfigTask &task);
    bool queryModuleIdList(const ConfigTask &task);
    bool sendSceneQuery(const ConfigTask &task, RemoteQuery query, const AppMgr::EnvScenes &asked);
    std::optional<AnsweredRequest> acceptSceneAnswer(const char *where, const char *subject,
                                                     const QString &requestId);
    QVariantMap scenesToModuleIds(const QString &envType, const QStringList &scenes) const;

    QVariantMap moduleIdMap;
    // Each is null until the first answer of its kind.
    KAppCommonCfgAdapder *commonCfgAdapter = nullptr;
    KAppCenterCfgAdapter *appCenterCfgAdapter = nullptr;

    // search.cpp
    void outdateSearchIndex();

    KAppSearchEngine *searchEngine = nullptr;
};
