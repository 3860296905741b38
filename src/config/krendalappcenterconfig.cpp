#include "config/krendalappcenterconfig.h"

#include "common/json.h"
#include "common/log.h"
#include "common/perfsection.h"

#include <QElapsedTimer>

namespace {

constexpr char kTopics[] = "topics";
constexpr char kWatchSlot[] = "1onAppCenterCfgUpdate(qint64, qint64)";
constexpr char kParsedText[] = "load rendal appcenter [%1: %2] data. elapsed time: %3ms";

/// Of several groups of one name, the last one counts.
RendalNode lastGroupNamed(const RendalNode &node, const char *name)
{
    const QList<RendalNode> groups = groupsNamed(node, name);
    return groups.isEmpty() ? nullptr : groups.last();
}

bool passesFilters(const RendalNode &node)
{
    const RendalNode filters = lastGroupNamed(node, "filters");
    return filters && filters->filterResult() != 0;
}

/// A list shows only the items that its "seq" names.
QList<ConfigItem> inSeqOrderOf(const RendalNode &list, const QList<ConfigItem> &items)
{
    return selectBySeqOrder(buildSeqOrderMap(dataObjectOf(list).value("seq").toArray()), items);
}

QList<ConfigItem> parseTopicEntries(const RendalNode &node)
{
    QList<ConfigItem> entries;
    for (const RendalNode &child : groupsNamed(node, "entry")) {
        const QJsonObject entry = dataObjectOf(child);
        if (const qint64 id = truncatedInteger(entry["entryId"]))
            entries.append({id, entry});
    }
    return inSeqOrderOf(node, entries);
}

ConfigItem parseTopicTableNode(const RendalNode &node)
{
    QList<ConfigItem> entries;
    for (const RendalNode &list : groupsNamed(node, "entryList"))
        entries += parseTopicEntries(list);

    QJsonObject topic = dataObjectOf(node);
    topic["appEntry"] = objectsOfItems(entries);
    return {truncatedInteger(topic.value("topicId")), topic};
}

/// 0 for an entry that this client may not show.
qint64 parseEntryIdNode(const RendalNode &node)
{
    return passesFilters(node) ? truncatedInteger(dataObjectOf(node).value("entryId")) : 0;
}

QSet<qint64> parseEntryIdList(const RendalNode &node)
{
    QSet<qint64> ids;
    for (const RendalNode &child : groupsNamed(node, "entry")) {
        if (const qint64 id = parseEntryIdNode(child))
            ids.insert(id);
    }
    return ids;
}

QJsonObject readLocalPage(const char *where, const QString &envType, const QString &name)
{
    if (envType.isEmpty() || name.isEmpty())
        return {};
    logInfo(where, "load local appcenter [%1: %2] data", envType, name);
    return readLocalConfig(envType.toLower(), name);
}

} // namespace

void KRendalAppCenterConfig::query(const KRendalResultCallback<QJsonObject> &callback,
                                   const QString &envType, const QVariantMap &scenes)
{
    if (scenes.contains(kTopics))
        loadAppCenterTopics(envType, kTopics, scenes[kTopics].toLongLong());

    QJsonObject answer;
    for (auto scene = scenes.begin(); scene != scenes.end(); ++scene) {
        if (!equalsIgnoringCase(scene.key(), kTopics))
            answer[scene.key()] = loadAppCenterConfig(envType, scene.key(), scene->toLongLong());
    }
    callback(answer);
}

void KRendalAppCenterConfig::loadAppCenterTopics(const QString &envType, const QString &name,
                                                 qint64 moduleId)
{
    constexpr auto where = "KRendalAppCenterConfig::loadAppCenterTopics";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    if (const auto data = readModule({where, moduleId, kWatchSlot}))
        parseTopics(envType, name, *data);
    else
        loadTopicsTableLocalData(envType, name);
}

void KRendalAppCenterConfig::loadTopicsTableLocalData(const QString &envType, const QString &name)
{
    const QJsonObject table =
        readLocalPage("KRendalAppCenterConfig::loadTopicsTableLocalData", envType, name);
    for (const QJsonObject &topic : objectsOf(table["topicList"]))
        topicTable.insert(truncatedInteger(topic["topicId"]), topic);
}

void KRendalAppCenterConfig::parseTopics(const QString &envType, const QString &name,
                                         const KRendalDataEx &data)
{
    QElapsedTimer timer;
    timer.start();

    for (const RendalNode &node : groupsNamed(data.rootNode(), "topic")) {
        if (const auto [id, topic] = parseTopicTableNode(node); id != 0)
            topicTable.insert(id, topic);
    }
    logInfo("KRendalAppCenterConfig::parseTopics", kParsedText, envType, name, timer.elapsed());
}

QJsonObject KRendalAppCenterConfig::loadAppCenterConfig(const QString &envType,
                                                        const QString &scene, qint64 moduleId)
{
    constexpr auto where = "KRendalAppCenterConfig::loadAppCenterConfig";
    static const PerfProxy::KEnvState perfState(where, "");
    const PerfSection section(perfState);

    if (const auto data = readModule({where, moduleId, kWatchSlot}))
        return parseAppCenterCfg(envType, scene, *data);
    return readLocalPage("KRendalAppCenterConfig::loadAppCenterLocalData", envType, scene);
}

QJsonObject KRendalAppCenterConfig::parseAppCenterCfg(const QString &envType, const QString &scene,
                                                      const KRendalDataEx &data) const
{
    QElapsedTimer timer;
    timer.start();

    const QJsonObject page = parseAppCenterNode(lastGroupNamed(data.rootNode(), "appcenter"));
    logInfo("KRendalAppCenterConfig::parseAppCenterCfg", kParsedText, envType, scene,
            timer.elapsed());
    return page;
}

QJsonObject KRendalAppCenterConfig::parseAppCenterNode(const RendalNode &node) const
{
    if (!passesFilters(node))
        return {};

    QJsonObject page;
    for (const RendalNode &list : groupsNamed(node, "topicList")) {
        if (const QList<ConfigItem> topics = parseTopicList(list); !topics.isEmpty())
            page["topicList"] = objectsOfItems(topics);
    }
    return page;
}

QList<ConfigItem> KRendalAppCenterConfig::parseTopicList(const RendalNode &node) const
{
    QList<ConfigItem> topics;
    for (const RendalNode &child : groupsNamed(node, "topic")) {
        if (const ConfigItem topic = parseTopicNode(child); topic.first != 0)
            topics << topic;
    }
    return inSeqOrderOf(node, topics);
}

/// The table's topic cut to the entries that the scene shows; id 0 when it shows none.
ConfigItem KRendalAppCenterConfig::parseTopicNode(const RendalNode &node) const
{
    if (!passesFilters(node))
        return {};

    const qint64 id = truncatedInteger(dataObjectOf(node).value("topicId"));
    const QSet<qint64> entryIds = parseEntryIdList(lastGroupNamed(node, "entryList"));
    QJsonObject topic = topicTable.value(id);

    QJsonArray kept;
    for (const QJsonObject &entry : objectsOf(topic.value("appEntry"))) {
        if (entryIds.contains(truncatedInteger(entry["entryId"])))
            kept << entry;
    }
    if (kept.isEmpty())
        return {};
    topic["appEntry"] = kept;
    return {id, topic};
}

void KRendalAppCenterConfig::onAppCenterCfgUpdate(qint64 projectId, qint64 childId)
{
    logInfo("KRendalAppCenterConfig::onAppCenterCfgUpdate",
            "rendal data change. projectId[%1], childId[%2]", projectId, childId);
}
