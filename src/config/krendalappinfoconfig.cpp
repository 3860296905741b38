#include "config/krendalappinfoconfig.h"

#include "common/json.h"
#include "common/log.h"
#include "common/perfsection.h"

#include <lumora/krendal.h>

#include <QElapsedTimer>

namespace {

constexpr char kAppInfoDir[] = "appinfo";
constexpr char kNoClient[] = "rendal instance is nullptr.";

/// The data texts of the leaves that have one and are named exactly `name`.
QJsonArray leafTexts(const RendalNode &group, const char *name)
{
    QJsonArray texts;
    for (const RendalNode &child : childrenOf(group)) {
        if (isGroup(child) || nodeName(child) != QLatin1String(name))
            continue;
        if (const QJsonValue text = nodeDataValue(child); !text.isNull())
            texts << text;
    }
    return texts;
}

QJsonValue parseRunEnvInfo(const RendalNode &node)
{
    const QJsonArray texts = leafTexts(node, "appRunEnvInfoScheme");
    return texts.isEmpty() ? QJsonValue() : texts.first();
}

QJsonArray parseSceneSchemas(const RendalNode &node)
{
    return leafTexts(node, "sceneschema");
}

QJsonObject parseAppInfoCfg(const QString &appId, const RendalNode &node)
{
    constexpr auto where = "KRendalAppInfoConfig::parseAppInfoCfg";
    if (!node) {
        logInfo(where, "app rnldata null, appId: %1.", appId);
        return {};
    }

    QJsonObject envelope;
    for (const RendalNode &child : childrenOf(node)) {
        const QString name = nodeName(child);
        if (name == "appbaseinfo" && !isGroup(child))
            envelope["baseInfo"] = nodeDataValue(child);
        else if (name == "appRunEnvInfo" && !childrenOf(child).isEmpty())
            envelope["runEnvInfo"] = parseRunEnvInfo(child);
        else if (name == "appsceneschemas" && isGroup(child))
            envelope["schemes"] = parseSceneSchemas(child);
    }
    if (envelope.value("baseInfo").isString() && envelope.value("runEnvInfo").isString())
        return envelope;
    logInfo(where, "appObj inValid, appId: %1.", appId);
    return {};
}

void appendAppItem(QList<QJsonObject> &items, const QString &appId, const QJsonObject &description)
{
    if (!description.isEmpty())
        items << QJsonObject{{"appId", appId}, {appId, description}};
}

QList<QJsonObject> parseAppsInfoFromRnl(const QStringList &appIds, const KRendalDataEx &data)
{
    QElapsedTimer timer;
    timer.start();

    QList<QJsonObject> items;
    if (const RendalNode root = data.rootNode(); nodeName(root) == "appInfo") {
        const QSet<QString> wanted(appIds.begin(), appIds.end());
        for (const RendalNode &child : childrenOf(root)) {
            const QString appId = nodeName(child);
            if (isGroup(child) && !appId.isEmpty() && wanted.contains(appId))
                appendAppItem(items, appId, parseAppInfoCfg(appId, child));
        }
    }
    logInfo("KRendalAppInfoConfig::parseAppsInfoFromRnl",
            "load rendal apps data. total elapsed time: %1ms, app size: %2", timer.elapsed(),
            items.size());
    return items;
}

QList<QJsonObject> loadAppsInfoLocalData(const QStringList &appIds)
{
    QList<QJsonObject> items;
    for (const QString &appId : appIds) {
        if (!appId.isEmpty())
            appendAppItem(items, appId, readLocalConfig(kAppInfoDir, appId));
    }
    logInfo("KRendalAppInfoConfig::loadAppsInfoLocalData", "load local apps data. app size: %1",
            items.size());
    return items;
}

QJsonObject loadAppInfoLocalData(const QString &appId)
{
    const QByteArray bytes = readLocalConfigFile(kAppInfoDir, appId);
    if (bytes.isEmpty()) {
        logInfo("KRendalAppInfoConfig::loadAppInfoLocalData", "local appObj data empty. appId: %1",
                appId);
    }
    return jsonObjectFromBytes(bytes);
}

} // namespace

QStringList KRendalAppInfoConfig::loadAppIds()
{
    constexpr auto where = "KRendalAppInfoConfig::loadAppIds";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    appModuleIds.clear();
    const auto data = readModule(
        {where, appIdListModuleId(), "1onRnlAppListConfigChange(qint64, qint64)", {}, kNoClient});
    return data ? parseAppIdListFromRnl(*data) : loadAppIdListLocalData();
}

QStringList KRendalAppInfoConfig::loadAppIdListLocalData()
{
    QStringList appIds;
    const QJsonObject list = readLocalConfig("appidlist", "appidlist");
    for (const QJsonObject &app : objectsOf(list["apps"])) {
        if (const QString appId = app["appId"].toString(); !appId.isEmpty()) {
            appIds << appId;
            appModuleIds.insert(appId, truncatedInteger(app["moduleId"]));
        }
    }
    logInfo("KRendalAppInfoConfig::loadAppIdListLocalData",
            "load local appId list data. appId list size: %1", appIds.size());
    return appIds;
}

QStringList KRendalAppInfoConfig::parseAppIdListFromRnl(const KRendalDataEx &data)
{
    QElapsedTimer timer;
    timer.start();

    const RendalNode root = data.rootNode();
    if (!root)
        return {};
    const QJsonObject list = dataObjectOf(root);
    for (auto app = list.begin(); app != list.end(); ++app) {
        const QJsonValue moduleId = app.value();
        appModuleIds.insert(app.key(), moduleId.isString() ? moduleId.toString().toLongLong()
                                                           : roundedInteger(moduleId));
    }
    logInfo("KRendalAppInfoConfig::parseAppIdListFromRnl",
            "load rendal appId list data. total elapsed time: %1ms, appId list size: %2",
            timer.elapsed(), list.size());
    return list.keys();
}

QList<QJsonObject> KRendalAppInfoConfig::loadAppObjs(const QStringList &appIds)
{
    constexpr auto where = "KRendalAppInfoConfig::loadAppObjs";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    const auto data = readModule({where, appInfoModuleId(), nullptr, {}, kNoClient});
    return data ? parseAppsInfoFromRnl(appIds, *data) : loadAppsInfoLocalData(appIds);
}

QJsonObject KRendalAppInfoConfig::getAppObj(const QString &appId)
{
    constexpr auto where = "KRendalAppInfoConfig::getAppObj";

    const qint64 moduleId = appModuleIds.value(appId);
    if (moduleId == 0 && KRendal::getInstance()) {
        logInfo(where, "not exist app[%1]", appId);
        return {};
    }
    const auto data = readModule({where, moduleId, "1onRnlAppInfoConfigChange(qint64, qint64)",
                                  fill("app [%1] rendal data [%2]", appId, moduleId)});
    return data ? parseAppInfoCfg(appId, data->rootNode()) : loadAppInfoLocalData(appId);
}

void KRendalAppInfoConfig::queryAppIds(const KRendalResultCallback<QStringList> &callback)
{
    callback(loadAppIds());
}

void KRendalAppInfoConfig::queryAppObjs(const KRendalResultCallback<QList<QJsonObject>> &callback,
                                        const QStringList &appIds)
{
    callback(loadAppObjs(appIds));
}

void KRendalAppInfoConfig::onRnlAppListConfigChange(qint64 projectId, qint64)
{
    if (projectId == kProjectId)
        emit notifyAppListUpdate();
}

void KRendalAppInfoConfig::onRnlAppInfoConfigChange(qint64 projectId, qint64 childId)
{
    if (projectId != kProjectId)
        return;
    if (const QString appId = appModuleIds.key(childId); !appId.isEmpty()) {
        emit notifyAppInfoUpdate(appId);
        return;
    }
    logInfo("KRendalAppInfoConfig::onRnlAppInfoConfigChange",
            "cannot find appId. projectId: %1, moduleId: %2", projectId, childId);
}
