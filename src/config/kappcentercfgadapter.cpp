#include "config/kappcentercfgadapter.h"

#include "common/appconfig.h"
#include "common/json.h"
#include "common/text.h"

#include <lumora/kappcenterentry.h>
#include <lumora/kappobj.h>
#include <lumora/kappscheme.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

namespace {

enum AppFlag { NoFlag = 0, FreeLimitedFlag = 4, HotFlag = 5 };

int appFlagsOf(const KAppScheme &scheme)
{
    static const QHash<QString, AppFlag> flags{{"freelimited", FreeLimitedFlag}, {"hot", HotFlag}};
    return flags.value(scheme.getPropertyString("appFlags"), NoFlag);
}

QVariantMap buildEntryProperty(QVariantMap map, const KAppObj &app, const KAppScheme &scheme)
{
    const QString text = scheme.text();
    const QString description = scheme.getPropertyString("appDesc");
    map.insert({
        {"appId", app.id()},
        {"entryId", makeEntryId(app.id(), scheme.action())},
        {"schemeId", scheme.schemeId()},
        {"action", scheme.action()},
        {"text", text.isEmpty() ? app.name() : text},
        {"enableStar", scheme.isValid()},
        {"appFlags", appFlagsOf(scheme)},
        {"appDesc", description.isEmpty() ? app.description() : description},
        {"enableSearch", scheme.getProperty("searchOpt.enableSearch", true).toBool()},
        {"keywords", configTextList(scheme.getProperty("searchOpt.searchKeywords"))},
        {"appCenterIcon", scheme.getPropertyString("appCenterIcon")},
        {"appStarIcon", scheme.getPropertyString("appStarIcon")},
        {"appSearchIcon", scheme.getPropertyString("appStarIcon")},
        {"qucikAccessIcon", scheme.getPropertyString("quickAccessIcon")}, // the host's spelling
        {"appBannerIconUrl", scheme.getIconUrls(scheme.getPropertyString("recommendIcon"))},
        {"appMarketIcon", scheme.getPropertyString("appMarketIcon")},
        {"mode", 0},
        {"categoryList", QStringList()},
        {"topicType", "app"},
    });
    return map;
}

/// Empty unless the entry names a scheme of a valid app.
QVariantMap parseTopicEntry(const QJsonObject &entry)
{
    const QString appId = entry["appId"].toString();
    const qint64 schemeId = appConfigNumber(entry["schemeId"]);
    Orvane *facade = Orvane::getInstance();
    if (appId.isEmpty() || schemeId == 0 || !facade)
        return {};

    const KAppObj *app = facade->getApp(appId);
    const auto scheme = app ? facade->getAppScheme(appId, schemeId) : nullptr;
    return scheme ? buildEntryProperty(entry.toVariantMap(), *app, *scheme) : QVariantMap();
}

} // namespace

void KAppCenterCfgAdapter::parseConfig(const QJsonObject &reply)
{
    for (const QString &scene : reply.keys()) {
        for (const QJsonObject &topic : objectsOf(reply[scene]["topicList"]))
            parseTopic(scene, topic);
    }
}

void KAppCenterCfgAdapter::parseTopic(const QString &scene, const QJsonObject &json)
{
    AppCenterTopic topic;
    topic.id = fill("topic_id_%1", truncatedInteger(json["topicId"]));
    if (topics.contains(topic.id))
        return;

    topic.name = json["topicName"].toString();
    topic.remark = json["topicRemark"].toString();
    topic.tag = json["topicTag"].toString();
    topic.corner = json["topicCorner"].toInt();
    topic.iconName = "topic_icon_" + topic.id;
    topic.focusIconName = "topic_focusicon_" + topic.id;
    if (Orvane *facade = Orvane::getInstance()) {
        facade->addIconUrl(topic.iconName, json["icon"].toString());
        facade->addIconUrl(topic.focusIconName, json["iconFocus"].toString());
    }

    for (const QJsonObject &entry : objectsOf(json["appEntry"])) {
        const QVariantMap map = parseTopicEntry(entry);
        if (const QString entryId = map["entryId"].toString(); !entryId.isEmpty())
            topic.entries << createEntry(entryId, map);
    }

    topics.insert(topic.id, topic);
    sceneTopicIds[scene] << topic.id;
    sceneEntries.insert(scene, topic.entries);
    allEntries += topic.entries;
}

QSharedPointer<KAppCenterEntry> KAppCenterCfgAdapter::createEntry(const QString &entryId,
                                                                  const QVariantMap &map)
{
    const auto entry = QSharedPointer<KAppCenterEntry>::create(nullptr);
    entry->updateProperty(map);
    entryCache.insert(entryId, entry);
    return entry;
}

QSharedPointer<KAppCenterEntry> KAppCenterCfgAdapter::getEntry(const QString &appId,
                                                               const QString &action)
{
    const QString entryId = makeEntryId(appId, action);
    if (entryId.isEmpty())
        return {};
    if (const auto cached = getEntryById(entryId))
        return cached;

    Orvane *facade = Orvane::getInstance();
    const KAppObj *app = facade ? facade->getApp(appId) : nullptr;
    const auto scheme = app ? app->getScheme(AppMgr::appCenter, action) : nullptr;
    return scheme ? createEntry(entryId, buildEntryProperty({}, *app, *scheme)) : nullptr;
}

QSharedPointer<KAppCenterEntry> KAppCenterCfgAdapter::getEntryById(const QString &entryId) const
{
    return entryCache.value(entryId);
}

AppMgr::CenterEntries KAppCenterCfgAdapter::getEntryList(const QString &scene) const
{
    return scene.isEmpty() ? allEntries : sceneEntries.value(scene);
}

AppMgr::CenterEntries KAppCenterCfgAdapter::getTopicEntryList(const QString &topicId) const
{
    return topics.value(topicId).entries;
}

QStringList KAppCenterCfgAdapter::getTopicIdList(const QString &scene) const
{
    return sceneTopicIds.value(scene);
}

QVariant KAppCenterCfgAdapter::getTopicInfo(const QString &topicId, ModuleInfoField field) const
{
    if (!vantor::quillon::support("AppCenterGetTopicInfo"))
        return QString("");
    const auto topic = topics.find(topicId);
    if (topic == topics.end())
        return {};

    switch (field) {
    case ModuleInfoField::Id:
        return topic->id;
    case ModuleInfoField::Name:
        return topic->name;
    case ModuleInfoField::Icon:
        return topic->iconName;
    case ModuleInfoField::FocusIcon:
        return topic->focusIconName;
    case ModuleInfoField::Tag:
        return topic->tag;
    case ModuleInfoField::Corner:
        return topic->corner;
    default:
        return {};
    }
}
