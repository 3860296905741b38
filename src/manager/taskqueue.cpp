// The queue through which every configuration query goes, one at a time. It never stalls: a task
// that cannot be asked, or gets no answer, is dropped.

#include "manager/orvaneimpl.h"

#include "common/host.h"
#include "common/log.h"
#include "config/krendalappconfigmgr.h"

#include <lumora/kpluginmanager.h>

#include <QTimer>

#include <algorithm>
#include <utility>

/// A preset task starts the next one from within its answer. Beyond this depth the chain goes on
/// from the event loop, so that no number of tasks can exhaust the stack.
constexpr int kMaxNestedTasks = 32;

static bool hostOrdersStartup()
{
    return hostFlag("customLoadAppConfig");
}

void OrvaneImpl::queueStartupTasks()
{
    activeTasks += std::exchange(pendingTasks, {});
    if (needsModuleIdListTask())
        activeTasks << makeModuleIdListTask();

    // The first preset task is the one for the app ids.
    const QList<ConfigTask> presets =
        hostOrdersStartup() ? QList<ConfigTask>() : queuePresetTasks();
    activeTasks += presets.mid(0, 1) + std::exchange(earlyPageTasks, {}) + presets.mid(1);
    startupQueued = true;
}

bool OrvaneImpl::needsModuleIdListTask() const
{
    return !isSorelProcess() && moduleIdMap.isEmpty() && !hasModuleIdListTask();
}

bool OrvaneImpl::hasModuleIdListTask() const
{
    return std::any_of(activeTasks.begin(), activeTasks.end(), [](const ConfigTask &task) {
        return task.taskType == AppMgr::QueryModuleIdList;
    });
}

QString OrvaneImpl::updateAppConfig(AppMgr::TaskType type, const QVariant &args)
{
    if (type == AppMgr::NoTask)
        return {};

    const QString queryId = newRequestId();
    logInfo("OrvaneImpl::updateAppConfig", "add user task. taskType: %1, queryId: %2",
            taskTypeName(type), queryId);

    QList<ConfigTask> tasks;
    if ((type == AppMgr::QueryCommonInfo || type == AppMgr::QueryPageInfo)
        && needsModuleIdListTask())
        tasks << makeModuleIdListTask();
    tasks << makeConfigTask(type, args, queryId, false);

    if (type == AppMgr::QueryPageInfo && !startupQueued && !hostOrdersStartup()) {
        earlyPageTasks << tasks.last(); // the start-up asks for the module ids itself
    } else if (isRemoteConfigReady() && isPluginManagerReady()) {
        if (startupQueued)
            activeTasks += std::exchange(pendingTasks, {});
        activeTasks += tasks;
        if (!continueQueue())
            return queryId;
    } else {
        park(tasks);
    }
    queryTavrelConfig();
    return queryId;
}

void OrvaneImpl::park(const QList<ConfigTask> &tasks)
{
    pendingTasks += tasks;
    connect(getRendalAppConfigMgr(), &KRendalAppConfigMgr::notifyRnlInitFinished, this,
            &OrvaneImpl::releaseParkedTasks, Qt::UniqueConnection);
    if (const KPluginManager *plugins = KPluginManager::getInstance()) {
        connect(plugins, &KPluginManager::loadFinished, this, &OrvaneImpl::releaseParkedTasks,
                Qt::UniqueConnection);
    }
}

void OrvaneImpl::releaseParkedTasks()
{
    // Until the start-up is queued, the parked tasks are left to it.
    if (startupQueued && isRemoteConfigReady() && isPluginManagerReady()) {
        activeTasks += std::exchange(pendingTasks, {});
        processConfigTask();
    }
}

void OrvaneImpl::onAppListUpdate()
{
    activeTasks.append(
        {AppMgr::QueryAppIdList, false, true, {}, QCoreApplication::applicationName()});
    processConfigTask();
}

void OrvaneImpl::onModuleIdListUpdate()
{
    logInfo("OrvaneImpl::onModuleIdListUpdate", "rnl moduleId list update");
    activeTasks.append({AppMgr::QueryModuleIdList, false, true});
    processConfigTask();
}

void OrvaneImpl::processConfigTask()
{
    if (!onlineConfig || !currentRequestId.isEmpty())
        return;
    if (nestedTasks >= kMaxNestedTasks) {
        QMetaObject::invokeMethod(this, &OrvaneImpl::processConfigTask, Qt::QueuedConnection);
        return;
    }

    const QPointer<OrvaneImpl> self(this);
    while (!activeTasks.isEmpty()) {
        ++nestedTasks;
        const bool started = startTask(ConfigTask(activeTasks.first()));
        if (!self)
            return;
        --nestedTasks;
        if (started)
            return;
        takeFirstTask();
    }

    if (loaded || !startupQueued)
        return;
    loaded = true;
    logInfo("OrvaneImpl::processConfigTask", "Orvane load finished. appCnt: %1",
            remoteAppIds.size());
    emit loadFinished();
    if (self)
        onLoadFinished();
}

bool OrvaneImpl::startTask(const ConfigTask &task)
{
    switch (task.taskType) {
    case AppMgr::QueryAppIdList:
        return queryAppIdList(task);
    case AppMgr::QueryAppInfoList:
        return queryAppInfoList(task);
    case AppMgr::QueryListInfo:
        return queryListInfo(task);
    case AppMgr::QueryCommonInfo:
        return queryCommonInfo(task);
    case AppMgr::QueryPageInfo:
        return queryPageInfo(task);
    case AppMgr::QueryUserApp:
        return queryUserApps(task);
    case AppMgr::QueryQuickAccessApp:
        return queryQuickAccessApps(task);
    case AppMgr::QueryModuleIdList:
        return queryModuleIdList(task);
    default:
        logInfo("OrvaneImpl::processConfigTask",
                "task dropped, no query runs it. taskType: %1, queryId: %2", task.taskType,
                task.queryId);
        return false;
    }
}

void OrvaneImpl::takeFirstTask()
{
    if (!activeTasks.isEmpty())
        activeTasks.removeFirst();
    requestDeadline->stop();
    requestTimers.remove(currentRequestId);
    currentRequestId.clear();
    currentTaskRecord.clear();
}

void OrvaneImpl::beginRequest(const QString &requestId, const QVariantMap &record)
{
    currentRequestId = requestId;
    currentTaskRecord = record;
    requestTimers[requestId].start();
    requestDeadline->start();
}

OrvaneImpl::AnsweredRequest OrvaneImpl::endRequest()
{
    const AnsweredRequest request{currentTaskRecord, currentTaskRecord.value("queryId").toString(),
                                  currentTaskRecord.value("notify").toBool(),
                                  requestTimers.value(currentRequestId).elapsed()};
    takeFirstTask();
    return request;
}

bool OrvaneImpl::isAwaited(const QString &requestId) const
{
    return !requestId.isEmpty() && requestId == currentRequestId;
}

std::optional<OrvaneImpl::AnsweredRequest>
OrvaneImpl::acceptAnswer(const char *where, const char *subject, const QString &requestId)
{
    if (isAwaited(requestId))
        return endRequest();
    logInfo(where, "%1 failed. requestId: %2, task requestId: %3", subject, requestId,
            currentRequestId);
    return std::nullopt;
}

void OrvaneImpl::logUnansweredRequest() const
{
    logInfo("OrvaneImpl::processConfigTask",
            "task dropped, no answer came. requestId: %1, queryId: %2", currentRequestId,
            currentTaskRecord.value("queryId").toString());
}

void OrvaneImpl::onRequestDeadline()
{
    logUnansweredRequest();
    takeFirstTask();
    processConfigTask();
}

bool OrvaneImpl::continueQueue()
{
    const QPointer<OrvaneImpl> self(this);
    processConfigTask();
    return self;
}

bool OrvaneImpl::announce(const QString &queryId, AppMgr::TaskType type, const QString &json)
{
    const QPointer<OrvaneImpl> self(this);
    emit updateAppConfigFinished(queryId, type, json.toUtf8());
    return self;
}
