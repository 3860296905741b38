#include "manager/configtask.h"

#include "common/text.h"
#include "manager/process.h"

#include <vantor/quillon.h>

#include <QCoreApplication>

QString taskTypeName(AppMgr::TaskType type)
{
    static const QHash<int, QString> names{
        {AppMgr::QueryAppIdList, "QueryAppIdList"},
        {AppMgr::QueryAppInfoList, "QueryAppInfoList"},
        {AppMgr::QueryListInfo, "QueryListInfo"},
        {AppMgr::QueryComponentInfo, "QueryComponentInfo"},
        {AppMgr::QueryCommonInfo, "QueryCommonInfo"},
        {AppMgr::QueryPageInfo, "QueryPageInfo"},
        {AppMgr::QueryUserApp, "QueryUserApp"},
        {AppMgr::QueryRecommandApp, "QueryRecommandApp"},
        {AppMgr::QueryQuickAccessApp, "QueryQuickAccessApp"},
        {AppMgr::QueryModuleIdList, "QueryModuleIdList"},
    };
    return names.value(type);
}

ConfigTask makeConfigTask(AppMgr::TaskType type, const QVariant &args, const QString &queryId,
                          bool presetTask)
{
    if (vantor::quillon::support("AppCenterUpdateByApplist"))
        return {};
    return {type, true, presetTask, queryId, args};
}

ConfigTask makeModuleIdListTask()
{
    return makeConfigTask(AppMgr::QueryModuleIdList, QCoreApplication::applicationName(),
                          newRequestId(), true);
}

static ConfigTask presetCommonTask(const QString &envType, const QStringList &scenes)
{
    return makeConfigTask(AppMgr::QueryCommonInfo,
                          QVariant::fromValue(AppMgr::EnvScenes(envType, scenes)), {}, true);
}

QList<ConfigTask> queuePresetTasks()
{
    QList<ConfigTask> tasks{makeConfigTask(AppMgr::QueryAppIdList, processScene(), {}, true)};
    if (isEditorProcess()) {
        tasks << presetCommonTask(
            QCoreApplication::applicationName(),
            {"rbTabScene", "rightMenuScene", "fileMenuScene", "objectFloatMenu", "recommend"});
    }
    if (isEditorProcess() || isShellProcess())
        tasks << presetCommonTask("startpage", {"dashboard"});
    return tasks;
}
