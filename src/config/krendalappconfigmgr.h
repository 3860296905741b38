#pragma once

#include "config/krendalconfigloader.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QVariant>

class KRendalAppCenterConfig;
class KRendalAppInfoConfig;
class KRendalCommonConfig;
class KRendalModuleIdListConfig;

/// The library's one client of the remote configuration service. A query is answered while it runs,
/// from the service or else from the local resources, by a direct call of the receiver's slot
/// `callback(bool ok, QString requestId, result)`. A child of the manager; GUI thread.
class KRendalAppConfigMgr : public QObject
{
    Q_OBJECT

public:
    enum QueryIndex : int { ModuleIdList, AppIdList, AppInfo, AppCenter, Common, ListInfo };

    explicit KRendalAppConfigMgr(QObject *parent);

    /// Whether the service has initialised the project. Queries are answered before that too.
    bool isInited() const { return inited; }
    /// Whether notifyRnlInitFinished() is still to come. Once false, this stays so.
    bool isAwaitingInit() const { return !isInited() && awaitedClient; }
    /// An app's second-generation description; empty when there is none.
    QJsonObject getAppObj(const QString &appId);

    /// Posts a call of the query `method` with up to two arguments of its own, and returns the
    /// request id that its answer will carry.
    QString issueQueuedQuery(const QString &method, const QVariantList &arguments,
                             QObject *receiver, const QString &callback);
    /// Runs a query now. The receiver may delete this object from its slot.
    void dispatchQuery(int index, const QString &requestId, const QVariant &arg1,
                       const QVariant &arg2, QObject *receiver, const QString &callback);

signals:
    /// Emitted once, and not at all without a service client.
    void notifyRnlInitFinished();
    void notifyModuleIdListUpdate();
    void notifyAppListUpdate();
    void notifyAppInfoUpdate(const QString &appId);
    // Nothing emits these two: pages and positions change only when they are asked for again.
    void notifyAppCenterCfgUpdate(qint64 childId);
    void notifyCommonCfgUpdated(qint64 childId);

private slots:
    void onRnlInitFinished(int projectId, bool available);
    void onPublishResult(QPointer<QObject> receiver, const QString &callback,
                         const QString &requestId, bool ok, QGenericArgument result);

public:
    Q_INVOKABLE void queryRnlModuleIdListCfg(const QString &requestId, QPointer<QObject> receiver,
                                             const QString &callback);
    Q_INVOKABLE virtual void queryAppIdListConfig(const QString &requestId, const QString &appName,
                                                  QPointer<QObject> receiver,
                                                  const QString &callback);
    Q_INVOKABLE virtual void queryAppInfoConfig(const QString &requestId, const QStringList &appIds,
                                                QPointer<QObject> receiver,
                                                const QString &callback);
    Q_INVOKABLE virtual void queryAppCenterConfig(const QString &requestId, const QString &envType,
                                                  const QVariantMap &scenes,
                                                  QPointer<QObject> receiver,
                                                  const QString &callback);
    Q_INVOKABLE virtual void queryCommonConfig(const QString &requestId, const QString &envType,
                                               const QVariantMap &scenes,
                                               QPointer<QObject> receiver, const QString &callback);
    /// The service has no list information, so this gives no answer.
    Q_INVOKABLE virtual void queryListInfoConfig(const QString &requestId, const QString &listId,
                                                 QPointer<QObject> receiver,
                                                 const QString &callback);

private:
    void init();
    template <class T>
    KRendalResultCallback<T> answerTo(const QPointer<QObject> &receiver, const QString &callback,
                                      const QString &requestId);

    bool inited = false;
    QPointer<QObject> awaitedClient;
    QElapsedTimer initTimer;
    KRendalModuleIdListConfig *const moduleIdList;
    KRendalAppInfoConfig *const appInfo;
    KRendalAppCenterConfig *const appCenter;
    KRendalCommonConfig *const common;
};
