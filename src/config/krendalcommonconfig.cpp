#include "config/krendalcommonconfig.h"

#include "common/json.h"
#include "common/log.h"
#include "common/perfsection.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

QJsonArray parseEntryList(const RendalNode &node);

/// Empty for an entry that this client may not show.
QJsonObject parseEntry(const RendalNode &node)
{
    constexpr int kUnfilteredType = 5;

    const QList<RendalNode> children = node->children();
    const QJsonObject entry = dataObjectOf(node);
    if (children.size() != 1 || !entry.contains("type"))
        return {};
    const RendalNode &filter = children.first();
    const bool shown =
        entry["type"].toInt() == kUnfilteredType || (filter && filter->filterResult());
    return shown ? entry : QJsonObject();
}

/// Empty for a group that has nothing to show.
QJsonObject parseEntryGroup(const RendalNode &node)
{
    const QList<RendalNode> children = node->children();
    const QJsonArray entries = children.size() == 1 ? parseEntryList(children[0]) : QJsonArray();
    if (entries.isEmpty())
        return {};
    QJsonObject group = dataObjectOf(node);
    group["appEntryList"] = entries;
    return group;
}

QJsonArray parseEntryList(const RendalNode &node)
{
    QList<ConfigItem> items;
    const auto add = [&items](const QJsonObject &item, const char *idKey) {
        if (item.contains(idKey))
            items.append({truncatedInteger(item[idKey]), item});
    };
    for (const RendalNode &child : childrenOf(node)) {
        if (!isGroup(child))
            continue;
        if (equalsIgnoringCase(child->name(), "entry"))
            add(parseEntry(child), "entryId");
        else if (equalsIgnoringCase(child->name(), "entryGroup"))
            add(parseEntryGroup(child), "groupId");
    }

    const QJsonArray seq = dataObjectOf(node).value("seq").toArray();
    return objectsOfItems(seq.isEmpty() ? items : selectBySeqOrder(buildSeqOrderMap(seq), items));
}

QJsonObject parseSceneSchemaCfg(const RendalNode &position)
{
    const QList<RendalNode> components = childrenOf(position);
    if (components.isEmpty() || !isGroup(components.last()))
        return {};
    const RendalNode &component = components.last();

    const QList<RendalNode> children = component->children();
    if (children.size() != 2) {
        logInfo("KRendalCommonConfig::parseSceneSchemaCfg",
                "count of children of component config is not 2");
        return {};
    }

    QJsonArray entries;
    for (const RendalNode &child : children) {
        if (equalsIgnoringCase(nodeName(child), "filters") && child->filterResult() == 0)
            return {};
        if (equalsIgnoringCase(nodeName(child), "entryList"))
            entries = parseEntryList(child);
    }
    QJsonObject config = dataObjectOf(component);
    config["appEntryList"] = entries;
    return config;
}

QJsonObject parseRnlSceneCfg(const QString &envType, const QString &scene,
                             const KRendalDataEx &data)
{
    QElapsedTimer timer;
    timer.start();

    QJsonObject positions;
    for (const RendalNode &position : childrenOf(data.rootNode())) {
        if (const QJsonObject config = parseSceneSchemaCfg(position); !config.isEmpty())
            positions[position->name()] = config;
    }
    logInfo("KRendalCommonConfig::parseRnlSceneCfg",
            "load rendal common [%1: %2] data. elapsed time: %3ms.", envType, scene,
            timer.elapsed());
    return positions;
}

QJsonObject loadLocalData(const QString &envType, const QString &scene)
{
    if (envType.isEmpty() || scene.isEmpty())
        return {};
    logInfo("KRendalCommonConfig::loadLocalData", "load local common [%1: %2] data", envType,
            scene);
    return readLocalConfig(QString("common") + QDir::separator() + envType, scene);
}

} // namespace

void KRendalCommonConfig::query(const KRendalResultCallback<QJsonObject> &callback,
                                const QString &envType, const QVariantMap &scenes)
{
    QJsonObject answer;
    for (auto scene = scenes.begin(); scene != scenes.end(); ++scene)
        answer[scene.key()] = loadCommonConfig(envType, scene.key(), scene->toLongLong());
    callback(answer);
}

QJsonObject KRendalCommonConfig::loadCommonConfig(const QString &envType, const QString &scene,
                                                  qint64 moduleId)
{
    constexpr auto where = "KRendalCommonConfig::loadCommonConfig";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    const auto data = readModule({where, moduleId, "1onCommonCfgUpdated(qint64, qint64)",
                                  fill("rendal data [%1: %2]", envType, scene)});
    return data ? parseRnlSceneCfg(envType, scene, *data) : loadLocalData(envType, scene);
}

void KRendalCommonConfig::onCommonCfgUpdated(qint64 projectId, qint64 childId)
{
    logInfo("KRendalCommonConfig::onCommonCfgUpdated",
            "rendal common data change. projectId[%1], childId[%2]", projectId, childId);
    emit notifyCommonCfgUpdated(childId);
}
