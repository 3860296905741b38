#include "config/rendaldata.h"

#include "common/json.h"
#include "common/namedmutexlock.h"
#include "common/text.h"

#include <vantor/settings.h>

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 kNoSetting = -1;

qint64 moduleIdOf(const QString &key, qint64 defaultId)
{
    const qint64 setting = readModuleIdSetting(key);
    return setting == kNoSetting ? defaultId : setting;
}

QStringList pathComponents(QString path)
{
    return path.replace('\\', '/').split('/');
}

QJsonValue dataValueOf(const KRendalDataNode::Attributes &attributes)
{
    const QSharedPointer<KRendalDataAttr> data = attributes.value("data");
    return data && data->type == RendalText ? data->value : QJsonValue();
}

bool compareBySeqOrder(const SeqOrder &order, const ConfigItem &first, const ConfigItem &second)
{
    return order.value(first.first) < order.value(second.first);
}

} // namespace

qint64 readModuleIdSetting(const QString &key)
{
    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup("orvane");
    if (!settings.childGroups().contains("moduleId"))
        return kNoSetting;
    settings.beginGroup("moduleId");
    return settings.value(key, kNoSetting).toLongLong();
}

qint64 appIdListModuleId()
{
    return moduleIdOf("appIdList", 49118);
}

qint64 appInfoModuleId()
{
    return moduleIdOf("appInfo", 29731);
}

qint64 moduleListModuleId()
{
    return moduleIdOf("moduleList", 29730);
}

QByteArray readLocalConfigFile(const QString &dir, const QString &name)
{
    // Both can come from a web page, and Qt resolves ".." in resource paths too.
    if (pathComponents(name).size() > 1 || pathComponents(dir).contains(".."))
        return {};

    const NamedMutexLock lock("68EC5374-1A17-12AC-CFEE-0247D0C6B87A"
                              + QFileInfo(dir).fileName().toLower());
    return readTextFile(fill(":/%1/%2.json", dir, name)).value_or(QByteArray());
}

QJsonObject readLocalConfig(const QString &dir, const QString &name)
{
    return jsonObjectFromBytes(readLocalConfigFile(dir, name));
}

bool isGroup(const RendalNode &node)
{
    return node && node->isContainer();
}

QString nodeName(const RendalNode &node)
{
    return node ? node->name() : QString();
}

QList<RendalNode> childrenOf(const RendalNode &node)
{
    return isGroup(node) ? node->children() : QList<RendalNode>();
}

QList<RendalNode> groupsNamed(const RendalNode &node, const char *name)
{
    QList<RendalNode> groups;
    for (const RendalNode &child : childrenOf(node)) {
        if (isGroup(child) && equalsIgnoringCase(child->name(), name))
            groups << child;
    }
    return groups;
}

QJsonValue nodeDataValue(const RendalNode &node)
{
    return node ? dataValueOf(node->attributes()) : QJsonValue();
}

QJsonObject dataObjectOf(const RendalNode &node)
{
    const QByteArray text = nodeDataValue(node).toString().toUtf8();
    return jsonObjectFromBytes(text.left(int(qstrlen(text.constData()))));
}

SeqOrder buildSeqOrderMap(const QJsonArray &seq)
{
    SeqOrder order;
    int position = 0;
    for (const QJsonValue &id : seq) {
        if (!id.isNull())
            order.insert(truncatedInteger(id), position++);
    }
    return order;
}

QList<ConfigItem> selectBySeqOrder(const SeqOrder &order, QList<ConfigItem> items)
{
    const auto hasNoPosition = [&](const ConfigItem &item) { return !order.contains(item.first); };
    items.erase(std::remove_if(items.begin(), items.end(), hasNoPosition), items.end());
    std::stable_sort(items.begin(), items.end(), [&](const auto &first, const auto &second) {
        return compareBySeqOrder(order, first, second);
    });
    return items;
}

QJsonArray objectsOfItems(const QList<ConfigItem> &items)
{
    QJsonArray objects;
    for (const ConfigItem &item : items)
        objects << item.second;
    return objects;
}
