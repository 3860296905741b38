#include "config/krendalmoduleidlistconfig.h"

#include "common/log.h"
#include "common/perfsection.h"

#include <QElapsedTimer>

namespace {

QJsonObject loadModuleIdListLocalData()
{
    logInfo("KRendalModuleIdListConfig::loadModuleIdListLocalData",
            "load local moduldId list data");
    return readLocalConfig("rnlmodulelist", "rnlmodulelist");
}

QJsonObject parseRnlModuleIdListCfg(const KRendalDataEx &data)
{
    QElapsedTimer timer;
    timer.start();

    const RendalNode root = data.rootNode();
    if (!isGroup(root))
        return {};
    const QJsonObject list = dataObjectOf(root);
    logInfo("KRendalModuleIdListConfig::parseRnlModuleIdListCfg",
            "load rendal moduldId list data. elapsed time: %1ms.", timer.elapsed());
    return list;
}

} // namespace

void KRendalModuleIdListConfig::query(const KRendalResultCallback<QJsonObject> &callback)
{
    callback(queryModuleIdListConfig());
}

QJsonObject KRendalModuleIdListConfig::queryModuleIdListConfig()
{
    constexpr auto where = "KRendalModuleIdListConfig::queryModuleIdListConfig";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    const auto data =
        readModule({where, moduleListModuleId(), "1onRnlModuleIdListCfgUpdate(qint64, qint64)"});
    return data ? parseRnlModuleIdListCfg(*data) : loadModuleIdListLocalData();
}

void KRendalModuleIdListConfig::onRnlModuleIdListCfgUpdate(qint64 projectId, qint64 childId)
{
    logInfo("KRendalModuleIdListConfig::onRnlModuleIdListCfgUpdate",
            "rendal moduleId list data change. projectId [%1], childId [%2].", projectId, childId);
    emit notifyModuleIdListUpdate();
}
