#pragma once

#include <QHash>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QVariant>

class KAppCallChain;
class KAppCenterEntry;
class KAppCommonEntryGroup;
class KAppDeltaGroup;
class KAppObj;
class KAppRunner;
class KAppScheme;

/// Selects one field of a module or of an app-centre topic.
enum class ModuleInfoField { Id, Type, Name, Icon, FocusIcon, Tag, Corner };

namespace AppMgr {

enum TaskType : int {
    NoTask = 0,
    QueryAppIdList,
    QueryAppInfoList,
    QueryListInfo,
    QueryComponentInfo,
    QueryCommonInfo,
    QueryPageInfo,
    QueryUserApp,
    QueryRecommandApp,
    QueryQuickAccessApp,
    QueryModuleIdList,
};

/// A kind of place where app entries appear.
enum AppSceneType : int {
    appCenter = 1,
    ribbonTab,
    rightMenu,
    fileMenu,
    objectFloatMenu,
    startpage,
    recommend,
    taskpane,
};

/// The argument of a common or page query: an environment type and its scenes.
using EnvScenes = QPair<QString, QStringList>;

using EntryGroups = QHash<qint64, QSharedPointer<KAppCommonEntryGroup>>;
using DeltaGroups = QHash<qint64, QSharedPointer<KAppDeltaGroup>>;
using CenterEntries = QList<QSharedPointer<KAppCenterEntry>>;

/// The application manager as the framework sees it. An add-on implements and owns it; GUI thread.
class IOrvane : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void init() = 0;
    virtual bool isInited() const = 0;
    virtual bool isLoaded() const = 0;
    virtual void unInit() = 0;

    /// Null for an app that is unknown or not valid. The manager owns the apps.
    virtual KAppObj *getApp(const QString &appId) = 0;
    virtual KAppRunner *getAppRunner() = 0;
    virtual QSharedPointer<KAppScheme> getAppScheme(const QString &appId, int schemeType,
                                                    const QString &action) = 0;
    virtual QSharedPointer<KAppScheme> getAppScheme(const QString &appId, qint64 schemeId) = 0;

    virtual EntryGroups getCommonEntryGroups(const QString &positionKey) = 0;
    virtual EntryGroups getCommonSubEntryGroups(const QString &positionKey) = 0;
    virtual DeltaGroups getCommonDeltaGroups(const QString &positionKey) = 0;

    virtual QStringList getAppCenterTopicIdList(const QString &scene) = 0;
    virtual CenterEntries getAppCenterTopicEntryList(const QString &topicId) = 0;
    virtual CenterEntries getAppCenterEntryList(const QString &scene) = 0;
    virtual QSharedPointer<KAppCenterEntry> getAppCenterEntry(const QString &appId,
                                                              const QString &action) = 0;
    virtual QSharedPointer<KAppCenterEntry> getAppCenterEntryById(const QString &entryId) = 0;
    virtual QVariant getAppCenterTopicInfo(const QString &topicId, ModuleInfoField field) = 0;

    /// The valid apps of `scene` and of the scene "all"; every valid app for an empty scene.
    virtual QList<KAppObj *> getAppListByScene(const QString &scene) = 0;
    virtual QStringList getCategoryIds() const = 0;
    virtual QMap<QString, QString> getCategoryNames() const = 0;
    virtual QStringList getSceneEntry() const = 0;
    virtual QStringList getNavOrder() const = 0;
    virtual QStringList getPageAppIds(const QString &key) const = 0;
    virtual QStringList getListInfo(const QString &listId) const = 0;
    virtual QVariant getModuleInfo(const QString &moduleId, ModuleInfoField field) const = 0;
    virtual QStringList getGuessYouLike() const = 0;
    virtual QByteArray reservedBytesA() const = 0;

    /// Returns the request id under which appSearchFinished() answers.
    virtual QString search(const QString &keyword, const QString &scene,
                           AppSceneType sceneType) = 0;
    virtual QString reservedText() const = 0;
    /// Returns the query id under which updateAppConfigFinished() answers.
    virtual QString updateAppConfig(TaskType type, const QVariant &args) = 0;

    virtual QIcon getIcon(const QString &iconName, bool fetch) = 0;
    virtual void addIconUrl(const QString &iconName, const QStringList &urls) = 0;
    virtual void addIconUrl(const QString &iconName, const QString &url) = 0;
    virtual QIcon bindIconColor(const QIcon &icon, const QString &value) = 0;
    virtual void setupIconThemes() = 0;

    virtual void *reservedPointer() const = 0;
    virtual QSet<QString> getRemoteAppIds() const = 0;
    virtual QByteArray reservedBytesB() const = 0;
    virtual KAppCallChain *getAppCallChain(KAppObj *app) = 0;
    virtual QStringList getIconLocalPath(const QString &iconName) const = 0;
    virtual QString getIconLocalSaveDir() const = 0;

signals:
    void initFinished();
    void loadFinished();
    void appListChanged();
    void updateAppConfigFinished(const QString &queryId, AppMgr::TaskType type,
                                 const QByteArray &data);
    void appSearchFinished(const QString &requestId, const QVariantMap &hits);
    void loadIconFinished(const QString &iconName);
};

} // namespace AppMgr

Q_DECLARE_METATYPE(AppMgr::TaskType)
Q_DECLARE_METATYPE(AppMgr::AppSceneType)
