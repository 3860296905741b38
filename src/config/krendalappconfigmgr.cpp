#include "config/krendalappconfigmgr.h"

#include "common/log.h"
#include "common/telemetry.h"
#include "config/krendalappcenterconfig.h"
#include "config/krendalappinfoconfig.h"
#include "config/krendalcommonconfig.h"
#include "config/krendalmoduleidlistconfig.h"

#include <lumora/krendal.h>

KRendalAppConfigMgr::KRendalAppConfigMgr(QObject *parent)
    : QObject(parent), moduleIdList(new KRendalModuleIdListConfig(this)),
      appInfo(new KRendalAppInfoConfig(this)), appCenter(new KRendalAppCenterConfig(this)),
      common(new KRendalCommonConfig(this))
{
    connect(moduleIdList, &KRendalModuleIdListConfig::notifyModuleIdListUpdate, this,
            &KRendalAppConfigMgr::notifyModuleIdListUpdate);
    connect(appInfo, &KRendalAppInfoConfig::notifyAppListUpdate, this,
            &KRendalAppConfigMgr::notifyAppListUpdate);
    connect(appInfo, &KRendalAppInfoConfig::notifyAppInfoUpdate, this,
            &KRendalAppConfigMgr::notifyAppInfoUpdate);
    init();
}

void KRendalAppConfigMgr::init()
{
    constexpr auto where = "KRendalAppConfigMgr::init";

    KRendal *client = KRendal::getInstance();
    if (!client) {
        logInfo(where, "rendal instance is null");
        return;
    }

    bool dataAvailable = false;
    client->checkProjectInited(kProjectId, inited, dataAvailable);
    logInfo(where, "projectId: %1, rendal has inited: %2. data is available: %3", kProjectId,
            inited, dataAvailable);
    if (inited) {
        emit notifyRnlInitFinished();
        return;
    }
    awaitedClient = client;
    initTimer.start();
    client->subscribeProjectInit(kProjectId, this, [this](int projectId, bool available) {
        onRnlInitFinished(projectId, available);
    });
}

void KRendalAppConfigMgr::onRnlInitFinished(int projectId, bool available)
{
    if (inited || projectId != kProjectId)
        return;

    const qint64 waited = initTimer.elapsed();
    postDcEvent("vas_orvane_init",
                {{"t", QString::number(waited)}, {"available", available ? "true" : "false"}},
                ConfigEvent);
    logInfo("KRendalAppConfigMgr::onRnlInitFinished",
            "projectId: %1, rendal init finished, data is available: %2. elapsed time: %3ms",
            projectId, available, waited);
    inited = true;
    emit notifyRnlInitFinished();
}

QJsonObject KRendalAppConfigMgr::getAppObj(const QString &appId)
{
    return appInfo->getAppObj(appId);
}

QString KRendalAppConfigMgr::issueQueuedQuery(const QString &method, const QVariantList &arguments,
                                              QObject *receiver, const QString &callback)
{
    const QString requestId = newRequestId();
    QVariantList values{requestId};
    values << arguments << QVariant::fromValue(QPointer<QObject>(receiver)) << callback;

    const auto argument = [&values](int i) {
        return i < values.size() ? QGenericArgument(values[i].typeName(), values[i].constData())
                                 : QGenericArgument();
    };
    QMetaObject::invokeMethod(this, method.toUtf8().constData(), Qt::QueuedConnection, argument(0),
                              argument(1), argument(2), argument(3), argument(4));
    return requestId;
}

void KRendalAppConfigMgr::dispatchQuery(int index, const QString &requestId, const QVariant &arg1,
                                        const QVariant &arg2, QObject *receiver,
                                        const QString &callback)
{
    switch (index) {
    case ModuleIdList:
        return queryRnlModuleIdListCfg(requestId, receiver, callback);
    case AppIdList:
        return queryAppIdListConfig(requestId, arg1.toString(), receiver, callback);
    case AppInfo:
        return queryAppInfoConfig(requestId, arg1.toStringList(), receiver, callback);
    case AppCenter:
        return queryAppCenterConfig(requestId, arg1.toString(), arg2.toMap(), receiver, callback);
    case Common:
        return queryCommonConfig(requestId, arg1.toString(), arg2.toMap(), receiver, callback);
    case ListInfo:
        return queryListInfoConfig(requestId, arg1.toString(), receiver, callback);
    }
}

template <class T>
KRendalResultCallback<T> KRendalAppConfigMgr::answerTo(const QPointer<QObject> &receiver,
                                                       const QString &callback,
                                                       const QString &requestId)
{
    return [this, receiver, callback, requestId](const T &result) {
        onPublishResult(receiver, callback, requestId, true,
                        QGenericArgument(QMetaType::typeName(qMetaTypeId<T>()), &result));
    };
}

void KRendalAppConfigMgr::onPublishResult(QPointer<QObject> receiver, const QString &callback,
                                          const QString &requestId, bool ok,
                                          QGenericArgument result)
{
    constexpr auto where = "KRendalAppConfigMgr::onPublishResult";

    if (requestId.isEmpty()) {
        logInfo(where, "publish result error. requestId is Empty");
    } else if (callback.isEmpty()) {
        logInfo(where, "publish result error. inovkeMethod is Empty. requestId: %1", requestId);
    } else if (receiver) {
        logInfo(where, "invokeMethod: %1, requestId: %2", callback, requestId);
        QMetaObject::invokeMethod(receiver, callback.toUtf8().constData(), Qt::DirectConnection,
                                  Q_ARG(bool, ok), Q_ARG(QString, requestId), result);
    }
}

void KRendalAppConfigMgr::queryRnlModuleIdListCfg(const QString &requestId,
                                                  QPointer<QObject> receiver,
                                                  const QString &callback)
{
    moduleIdList->query(answerTo<QJsonObject>(receiver, callback, requestId));
}

void KRendalAppConfigMgr::queryAppIdListConfig(const QString &requestId, const QString &,
                                               QPointer<QObject> receiver, const QString &callback)
{
    appInfo->queryAppIds(answerTo<QStringList>(receiver, callback, requestId));
}

void KRendalAppConfigMgr::queryAppInfoConfig(const QString &requestId, const QStringList &appIds,
                                             QPointer<QObject> receiver, const QString &callback)
{
    appInfo->queryAppObjs(answerTo<QList<QJsonObject>>(receiver, callback, requestId), appIds);
}

void KRendalAppConfigMgr::queryAppCenterConfig(const QString &requestId, const QString &envType,
                                               const QVariantMap &scenes,
                                               QPointer<QObject> receiver, const QString &callback)
{
    appCenter->query(answerTo<QJsonObject>(receiver, callback, requestId), envType, scenes);
}

void KRendalAppConfigMgr::queryCommonConfig(const QString &requestId, const QString &envType,
                                            const QVariantMap &scenes, QPointer<QObject> receiver,
                                            const QString &callback)
{
    common->query(answerTo<QJsonObject>(receiver, callback, requestId), envType, scenes);
}

void KRendalAppConfigMgr::queryListInfoConfig(const QString &, const QString &, QPointer<QObject>,
                                              const QString &)
{
}
