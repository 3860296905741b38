// The tasks that go to the remote configuration manager, and their answers. The order in which an
// answer is stored, announced and followed by the next task differs by kind, and hosts can see it.

#include "manager/orvaneimpl.h"

#include "common/appconfig.h"
#include "common/host.h"
#include "common/log.h"
#include "config/kappcentercfgadapter.h"
#include "config/kappcommoncfgadapder.h"
#include "config/krendalappconfigmgr.h"

#include <lumora/utilities.h>

struct OrvaneImpl::RemoteQuery
{
    const char *where;
    KRendalAppConfigMgr::QueryIndex index;
    /// The name under which the query is posted; null for one that is always dispatched.
    const char *method;
    const char *resultSlot;
    /// How its log line begins.
    QString logText;
    QVariantList arguments = {};
    /// What the result slot needs to know besides what every task's record holds.
    QVariantMap record = {};
};

namespace {

/// The suite's own apps for the scene "recommend", which the service is never asked for.
QStringList recommendAppIds()
{
    static const QStringList ids{
        "docwriter",   "outliner",     "resumewriter",  "letterwriter",   "brevmoss",
        "paperformat", "citations",    "contractdraft", "contractreview", "contractsign",
        "invoices",    "stockkeeping", "payroll",
    };
    return ids;
}

/// Nothing unless the task names an environment type and at least one scene.
std::optional<AppMgr::EnvScenes> envScenesOf(const ConfigTask &task)
{
    const auto asked = task.args.value<AppMgr::EnvScenes>();
    if (asked.first.isEmpty() || asked.second.isEmpty())
        return std::nullopt;
    return asked;
}

} // namespace

bool OrvaneImpl::sendQuery(const ConfigTask &task, const RemoteQuery &query)
{
    KRendalAppConfigMgr *configMgr = getRendalAppConfigMgr();
    const bool queued = !task.presetTask && query.method;
    const QString requestId =
        queued ? configMgr->issueQueuedQuery(query.method, query.arguments, this, query.resultSlot)
               : newRequestId();
    logInfo(query.where, "%1%2 requestId: %3, queryId: %4", queued ? "async " : "", query.logText,
            requestId, task.queryId);

    QVariantMap record{
        {"queryId", task.queryId}, {"notify", task.notify}, {"presetTask", task.presetTask}};
    record.insert(query.record);
    beginRequest(requestId, record);
    if (queued)
        return true;

    const QPointer<OrvaneImpl> self(this);
    configMgr->dispatchQuery(query.index, requestId, query.arguments.value(0),
                             query.arguments.value(1), this, query.resultSlot);
    if (!self || !isAwaited(requestId))
        return true;
    // The dispatcher answers within the call or not at all.
    logUnansweredRequest();
    return false;
}

bool OrvaneImpl::queryAppIdList(const ConfigTask &task)
{
    const QString appName = task.args.toString();
    return sendQuery(task, {"OrvaneImpl::queryAppIdList",
                            KRendalAppConfigMgr::AppIdList,
                            "queryAppIdListConfig",
                            "onQueryAppIdList",
                            fill("query appId list. appName: %1,", appName),
                            {appName},
                            {{"args", appName}}});
}

void OrvaneImpl::onQueryAppIdList(bool, const QString &requestId, const QStringList &appIds)
{
    constexpr auto where = "OrvaneImpl::onQueryAppIdList";

    if (!isAwaited(requestId)) {
        logInfo(where, "query appId list failed. requestId: %1, queryId: %2, task requestId: %3",
                requestId, currentTaskRecord.value("queryId").toString(), currentRequestId);
        return;
    }
    const AnsweredRequest request = endRequest();
    logInfo(where,
            "query appId list finished. requestId: %1, queryId: %2, appName: %3, "
            "appIds size: %4, elapsed time: %5ms",
            requestId, request.queryId, request.record["args"].toString(), appIds.size(),
            request.elapsedMs);

    remoteAppIds = {appIds.begin(), appIds.end()};
    remoteAppsBuilt = false;
    outdateSearchIndex();
    if (request.notify) {
        const QString json = JsonHelper::convertQJsonToString(QJsonArray::fromStringList(appIds));
        if (!announce(request.queryId, AppMgr::QueryAppIdList, json)
            || !announce(request.queryId, AppMgr::QueryAppInfoList, {}))
            return;
    }
    processConfigTask();
}

bool OrvaneImpl::queryAppInfoList(const ConfigTask &task)
{
    const QStringList appIds = task.args.toStringList();
    return sendQuery(task, {"OrvaneImpl::queryAppInfoList", KRendalAppConfigMgr::AppInfo,
                            "queryAppInfoConfig", "onQueryAppInfos",
                            fill("query appInfos. appIds size: %1,", appIds.size()),
                            QVariantList{QVariant(appIds)}});
}

void OrvaneImpl::onQueryAppInfos(bool, const QString &requestId, const QList<QJsonObject> &infos)
{
    constexpr auto where = "OrvaneImpl::onQueryAppInfos";

    const auto request = acceptAnswer(where, "query appInfos", requestId);
    if (!request)
        return;
    logInfo(where,
            "query appInfos finished. requestId: %1, queryId: %2, apps size: %3, "
            "elapsed time: %4ms",
            requestId, request->queryId, infos.size(), request->elapsedMs);

    for (const QJsonObject &info : infos) {
        const QString appId = info["appId"].toString();
        if (const QJsonObject json = info[appId].toObject(); !appId.isEmpty() && !json.isEmpty())
            appInfos.insert(appId, json);
    }
    if (isSorelProcess(Qt::CaseInsensitive))
        loadAppInfoObjs();
    if (continueQueue() && request->notify)
        announce(request->queryId, AppMgr::QueryAppInfoList, {});
}

bool OrvaneImpl::queryListInfo(const ConfigTask &task)
{
    const QString listId = task.args.toString();
    return sendQuery(task, {"OrvaneImpl::queryListInfo", KRendalAppConfigMgr::ListInfo, nullptr,
                            "onQueryListInfo", fill("query List Info. listId: %1,", listId),
                            QVariantList{listId}});
}

void OrvaneImpl::onQueryListInfo(bool, const QString &requestId, const QString &listId,
                                 const QStringList &ids)
{
    constexpr auto where = "OrvaneImpl::onQueryListInfo";

    const auto request = acceptAnswer(where, "query List Info", requestId);
    if (!request)
        return;
    logInfo(where, "query List Info finished. requestId: %1, queryId: %2, elapsed time: %3ms",
            requestId, request->queryId, request->elapsedMs);

    if (modules.contains(listId))
        (equalsIgnoringCase(listId, "sceneEntry") ? sceneEntry : listInfos[listId]) = ids;
    else if (equalsIgnoringCase(listId, "guessYouLike"))
        guessYouLike = ids;
    processConfigTask();
}

bool OrvaneImpl::sendSceneQuery(const ConfigTask &task, RemoteQuery query,
                                const AppMgr::EnvScenes &asked)
{
    const auto &[envType, scenes] = asked;
    query.logText += fill(" envType: %1, scenes: %2,", envType, scenes.join('|'));
    query.arguments = {envType, scenesToModuleIds(envType, scenes)};
    query.record = {{"envType", envType}, {"scenes", scenes}};
    return sendQuery(task, query);
}

std::optional<OrvaneImpl::AnsweredRequest>
OrvaneImpl::acceptSceneAnswer(const char *where, const char *subject, const QString &requestId)
{
    const auto request = acceptAnswer(where, subject, requestId);
    if (request) {
        logInfo(where,
                "%1 finished. requestId: %2, queryId: %3, envType: %4, scenes: %5, "
                "elapsed time: %6ms",
                subject, requestId, request->queryId, request->record["envType"].toString(),
                request->record["scenes"].toStringList().join('|'), request->elapsedMs);
    }
    return request;
}

/// The module id of each scene that has one; of all the environment's scenes when none is named.
QVariantMap OrvaneImpl::scenesToModuleIds(const QString &envType, const QStringList &scenes) const
{
    const QVariant known = moduleIdMap.value(envType);
    if (scenes.isEmpty() && known.type() == QVariant::LongLong)
        return {{envType, known}};

    QVariantMap moduleIds;
    const QVariantMap knownScenes = known.toMap();
    for (auto scene = knownScenes.begin(); scene != knownScenes.end(); ++scene) {
        if (scenes.isEmpty() || scenes.contains(scene.key()))
            moduleIds.insert(scene.key(), scene->toLongLong());
    }
    return moduleIds;
}

bool OrvaneImpl::queryCommonInfo(const ConfigTask &task)
{
    constexpr auto where = "OrvaneImpl::queryCommonInfo";

    std::optional<AppMgr::EnvScenes> asked = envScenesOf(task);
    if (!asked) {
        logInfo(where, "query common info failed, argument is invalid");
        return false;
    }
    if (asked->second.removeAll("recommend") > 0)
        sceneEntry = recommendAppIds();
    return sendSceneQuery(task,
                          {where, KRendalAppConfigMgr::Common, "queryCommonConfig",
                           "onQueryCommonInfo", "query common infos."},
                          *asked);
}

void OrvaneImpl::onQueryCommonInfo(bool, const QString &requestId, const QJsonObject &result)
{
    const auto request =
        acceptSceneAnswer("OrvaneImpl::onQueryCommonInfo", "query common infos", requestId);
    if (!request)
        return;

    if (!commonCfgAdapter)
        commonCfgAdapter = new KAppCommonCfgAdapder(this);
    commonCfgAdapter->parseConfig(result);
    if (continueQueue() && request->notify)
        announce(request->queryId, AppMgr::QueryCommonInfo,
                 JsonHelper::convertQJsonToString(result));
}

bool OrvaneImpl::queryPageInfo(const ConfigTask &task)
{
    constexpr auto where = "OrvaneImpl::queryPageInfo";

    std::optional<AppMgr::EnvScenes> asked = envScenesOf(task);
    if (!asked) {
        logInfo(where, "query page info failed, argument is invalid");
        return false;
    }
    asked->second << "topics";
    return sendSceneQuery(task,
                          {where, KRendalAppConfigMgr::AppCenter, "queryAppCenterConfig",
                           "onQueryPageInfo", "query page infos."},
                          *asked);
}

void OrvaneImpl::onQueryPageInfo(bool, const QString &requestId, const QJsonObject &result)
{
    const auto request =
        acceptSceneAnswer("OrvaneImpl::onQueryPageInfo", "query page infos", requestId);
    if (!request)
        return;

    if (!appCenterCfgAdapter)
        appCenterCfgAdapter = new KAppCenterCfgAdapter(this);
    if (!continueQueue())
        return;
    appCenterCfgAdapter->parseConfig(result);
    if (request->notify)
        announce(request->queryId, AppMgr::QueryPageInfo, JsonHelper::convertQJsonToString(result));
}

bool OrvaneImpl::queryModuleIdList(const ConfigTask &task)
{
    return sendQuery(task,
                     {"OrvaneImpl::queryModuleIdList", KRendalAppConfigMgr::ModuleIdList,
                      "queryRnlModuleIdListCfg", "onQueryModuleIdList", "query moduleId List."});
}

void OrvaneImpl::onQueryModuleIdList(bool, const QString &requestId, const QJsonObject &result)
{
    constexpr auto where = "OrvaneImpl::onQueryModuleIdList";

    const auto request = acceptAnswer(where, "query moduleId list", requestId);
    if (!request)
        return;
    logInfo(where, "query moduleId list finished. requestId: %1, queryId: %2, elapsed time: %3ms",
            requestId, request->queryId, request->elapsedMs);

    moduleIdMap = appConfigJsonToVariant(result);
    processConfigTask();
}
