#include "config/kappcommoncfgadapder.h"

#include "common/appconfig.h"
#include "common/json.h"
#include "common/text.h"

#include <lumora/kappgroup.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

using Entry = QSharedPointer<KAppCommonEntry>;
using Delta = QSharedPointer<KAppCommandDelta>;

struct Placement
{
    QString anchor;
    int position;
    bool absolute;
};

/// The nearest int for a number beyond its range; 0 for one within that has a fraction.
int clampedToInt(double number)
{
    return QJsonValue(std::clamp<double>(number, INT_MIN, INT_MAX)).toInt();
}

Entry createCommonEntry(const QJsonObject &json)
{
    QVariantMap icons;
    const auto entry = Entry::create();
    entry->setAttrMap(appConfigJsonToVariant(json, &icons));
    entry->setIconMap(icons);
    return entry;
}

/// Empty unless the first step is an "id". A later step that is not understood is left out; one
/// that lacks its type or its name ends the path.
KAppCommandDelta::Path parsePosPath(const QJsonArray &posLevel)
{
    KAppCommandDelta::Path path;
    for (int index = 0; index < posLevel.size(); ++index) {
        const QJsonObject step = posLevel[index].toObject();
        if (step.isEmpty() && index > 0)
            continue;

        const QString type = step["type"].toString().toLower();
        const QString value = step["value"].toString();
        if (type.isEmpty() || (index == 0 && type != "id"))
            break;

        if (type == "id" || type == "layout_with") {
            if (value.isEmpty())
                break;
            path.append({type, value});
        } else if (type == "idx") {
            bool isNumber = false;
            if (const int number = value.toInt(&isNumber); isNumber)
                path.append({type, number});
        }
    }
    return path;
}

std::optional<Placement> parsePlacement(const QString &posType, const QJsonObject &details)
{
    constexpr int kHead = 0;
    constexpr int kTail = -1;

    if (posType == "absolute") {
        if (details["isInsertTail"].toBool())
            return Placement{{}, kTail, true};
        if (details["isInsertHead"].toBool())
            return Placement{{}, kHead, true};
        return Placement{{}, clampedToInt(details["absolutePos"].toDouble()), true};
    }

    const QJsonObject anchor = details["dependAnchor"].toObject();
    if (posType != "relative" || anchor.isEmpty())
        return std::nullopt;
    const double offset = anchor["offset"].toDouble();
    return Placement{anchor["anchor"].toString(),
                     clampedToInt(anchor["pos"] == "front" ? -offset : offset), false};
}

/// Null unless `posInfo` says both what to do and where.
Delta createCommandDelta(const Entry &entry, const QJsonObject &posInfo)
{
    const QJsonObject details = posInfo["posInfo"].toObject();
    const auto placement = parsePlacement(posInfo["posType"].toString(), details);
    if (!placement)
        return {};

    const auto &[anchor, position, absolute] = *placement;
    const KAppCommandDelta::Path path = parsePosPath(details["posLevel"].toArray());
    const QString opt = details["opt"].toString();
    if (opt == "insert")
        return Delta(new KAppCommandInsertDelta(path, anchor, position, absolute, entry));
    if (opt == "remove")
        return Delta(new KAppCommandRemoveDelta(path, anchor));
    if (opt == "replace")
        return Delta(new KAppCommandReplaceDelta(path, anchor, position, absolute, entry));
    if (opt == "extend")
        return Delta(new KAppCommandExtendDelta(path, anchor, entry));
    return {};
}

/// The group of that id, which `json` describes when it is new.
template <class Group>
Group &groupOf(QHash<qint64, QSharedPointer<Group>> &groups, qint64 id, const QJsonObject &json)
{
    QSharedPointer<Group> &group = groups[id];
    if (!group) {
        group = QSharedPointer<Group>::create();
        group->setGroupId(id);
        group->setGroupName(json["groupName"].toString());
        group->setMaxShowCount(clampedToInt(std::trunc(json["maxShowAppThreshold"].toDouble())));
    }
    return *group;
}

} // namespace

void KAppCommonCfgAdapder::parseConfig(const QJsonObject &reply)
{
    for (const QJsonValue &scene : reply) {
        const QJsonObject positions = scene.toObject();
        for (auto position = positions.begin(); position != positions.end(); ++position) {
            if (!position.key().isEmpty() && position->isObject())
                parsePosition(position.key(), position->toObject());
        }
    }
}

void KAppCommonCfgAdapder::parsePosition(const QString &positionKey, const QJsonObject &position)
{
    removePosition(positionKey);
    for (const QJsonObject &group : objectsOf(position["appEntryList"]))
        parseEntryGroups(positionKey, group);
}

void KAppCommonCfgAdapder::removePosition(const QString &positionKey)
{
    entryGroups.remove(positionKey);
    subEntryGroups.remove(positionKey);
    deltaGroups.remove(positionKey);
}

void KAppCommonCfgAdapder::parseEntryGroups(const QString &positionKey, const QJsonObject &group)
{
    if (!group["type"].isString() || !group["groupId"].isDouble()
        || !group["maxShowAppThreshold"].isDouble())
        return;

    const qint64 id = truncatedInteger(group["groupId"]);
    const bool isEntryGroup = equalsIgnoringCase(group["type"].toString(), "entryGroup");
    const bool isSubEntryGroup = equalsIgnoringCase(group["type"].toString(), "subEntryGroup");
    // Only an entry group starts a delta group, but a group of any type adds to one of its id.
    const bool keepsDeltas = isEntryGroup || getDeltaGroups(positionKey).contains(id);

    for (const QJsonObject &json : objectsOf(group["appEntryList"])) {
        const Entry entry = createCommonEntry(json);
        const Delta delta = createCommandDelta(entry, json["posInfo"].toObject());
        if (delta && keepsDeltas)
            groupOf(deltaGroups[positionKey], id, group).appendDelta(delta);

        if (isEntryGroup)
            groupOf(entryGroups[positionKey], id, group).appendAppEntry(entry);
        else if (isSubEntryGroup)
            groupOf(subEntryGroups[positionKey], id, group).appendAppEntry(entry);
    }
}

AppMgr::DeltaGroups KAppCommonCfgAdapder::getDeltaGroups(const QString &positionKey) const
{
    return deltaGroups.value(positionKey);
}

AppMgr::EntryGroups KAppCommonCfgAdapder::getEntryGroups(const QString &positionKey) const
{
    return entryGroups.value(positionKey);
}

AppMgr::EntryGroups KAppCommonCfgAdapder::getSubEntryGroups(const QString &positionKey) const
{
    return subEntryGroups.value(positionKey);
}
