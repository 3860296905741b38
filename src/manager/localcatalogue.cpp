// How the manager builds its catalogue from what the parse tasks read.

#include "manager/orvaneimpl.h"

#include "common/appconfig.h"
#include "common/json.h"
#include "common/text.h"
#include "manager/process.h"

#include <lumora/kappiconloader.h>

namespace {

QString topicModuleId(const QJsonValue &topicId)
{
    return fill("topic_id_%1", truncatedInteger(topicId));
}

QJsonArray scenesOfPage(const QString &pageName)
{
    if (pageName == "center" || pageName == "all")
        return {"startpage"};
    return pageName == processScene() ? QJsonArray{pageName} : QJsonArray();
}

} // namespace

void OrvaneImpl::onAppCfgParsed(const QJsonObject &cfg, const QList<QJsonObject> &appCfgs)
{
    if (loaded || cfg.isEmpty())
        return;

    parseCommonConfig(cfg["orvane"].toObject());
    for (const QJsonObject &appJson : appCfgs)
        createAppObj(appJson);

    if (!apps.isEmpty()) {
        loaded = true;
        emit loadFinished();
    }
}

void OrvaneImpl::parseCommonConfig(const QJsonObject &obj)
{
    for (const QJsonObject &category : objectsOf(obj["categorys"])) {
        const QString id = category["id"].toString();
        categoryIds << id;
        categoryNames.insert(id, translateConfigText(category["name"].toString()));
    }
    appOrder += stringsOf(obj["appOrder"]);
    orderedAppIds = {appOrder.cbegin(), appOrder.cend()};
    navOrder += stringsOf(obj["navOrder"]);
    sceneEntry += stringsOf(obj["sceneEntry"]);
    guessYouLike += stringsOf(obj["guessYouLike"]);
    parseAppCategorys(obj["appCategorys"].toArray());
}

void OrvaneImpl::parseAppCategorys(const QJsonArray &arr)
{
    for (const QJsonObject &category : objectsOf(arr)) {
        const QString id = category["id"].toString();
        appCategorys.append({id, category["name"].toString()});

        QStringList order;
        const QVariantList listed = category["order"].toArray().toVariantList();
        for (const QVariant &appId : listed) {
            if (appId.canConvert<QString>())
                order << appId.toString();
        }
        categoryOrders.insert(id, order);
    }
}

void OrvaneImpl::onSimpleAppCfgParsed(const QStringList &appIds,
                                      const QList<QJsonObject> &descriptions,
                                      const QMap<QString, QJsonArray> &pageTopics,
                                      const QMap<QString, QJsonObject> &commonCfgs)
{
    if (loaded)
        return;
    loaded = true;

    sceneFilter += {"scrivel", "tabbel", "prendo", "pagelet", "startpage", "corvena"};
    remoteAppIds = {appIds.begin(), appIds.end()};
    createAppObjs(descriptions);

    for (auto page = pageTopics.begin(); page != pageTopics.end(); ++page) {
        for (const QJsonValue &topic : *page)
            createTopicModules(page.key(), topic.toObject());
    }

    if (!commonCfgs.isEmpty())
        pageAppIds.insert("old_center", commonCfgs.keys());
    for (auto category = commonCfgs.begin(); category != commonCfgs.end(); ++category)
        createCategoryModule(category.key(), *category);

    emit loadFinished();
}

void OrvaneImpl::createCategoryModule(const QString &key, const QJsonObject &record)
{
    listInfos[key] += stringsOf(record["app_order"]);

    const QJsonValue info = record["info"];
    ModuleInfo &module = modules[key];
    module.id = key;
    module.name = info["name"].toString();
    module.iconName = info["icon_name"].toString();
    module.focusIconName = info["icon_focus_name"].toString();
    addIconUrl(module.iconName, info["icon"].toString());
    addIconUrl(module.focusIconName, info["icon_focus"].toString());
}

void OrvaneImpl::createTopicModules(const QString &pageName, const QJsonObject &topic)
{
    const QString moduleId = topicModuleId(topic["id"]);
    if (!iconLoader || modules.contains(moduleId))
        return;

    const bool mixed = topic["type"].toInt() == ModuleInfo::MixedTopic;
    const ModuleInfo module{moduleId,
                            topic["name"].toString(),
                            fill("topic_icon_%1", moduleId),
                            fill("topic_focusicon_%1", moduleId),
                            mixed ? ModuleInfo::MixedTopic : ModuleInfo::AppTopic,
                            topic["sub"].toInt()};
    modules.insert(moduleId, module);
    addIconUrl(module.iconName, topic["icon"].toString());
    addIconUrl(module.focusIconName, topic["icon_focus"].toString());

    // In a mixed topic, an element without an app id refers to another topic. That one is listed
    // as an app which opens it.
    QStringList ids;
    QList<QJsonObject> topicOpeners;
    const QJsonArray elements = topic["apps"].toArray();
    for (const QJsonValue &element : elements) {
        QString appId = element["app_id"].toString();
        const bool isReference = mixed && appId.isEmpty();
        if (isReference) {
            appId = topicModuleId(element["topic_id"]);
            if (!topicApps.contains(moduleId))
                topicApps << moduleId;
        }
        if (appId.isEmpty() || ids.contains(appId))
            continue;
        if (isReference && !getApp(appId))
            topicOpeners << topicAppToAppJson(pageName, appId, element.toObject());
        ids << appId;
    }

    if (!ids.isEmpty()) {
        listInfos.insert(moduleId, ids);
        pageAppIds[pageName] << moduleId;
    } else if (mixed) {
        for (const QString &referrer : qAsConst(topicApps))
            listInfos[referrer].removeAll(moduleId);
    }
    createAppObjs(topicOpeners);
}

QJsonObject OrvaneImpl::topicAppToAppJson(const QString &pageName, const QString &appId,
                                          const QJsonObject &topicApp)
{
    const QString centerIcon = fill("app_topic_icon_%1", appId);
    const QString navigationIcon = fill("nav_topic_icon_%1", appId);
    const QString url = topicApp["icon"].toString();

    QJsonArray icons;
    for (const QString &iconName : {centerIcon, navigationIcon}) {
        icons << QJsonObject{{"iconName", iconName}, {"url", url}};
        addIconUrl(iconName, url);
    }
    return {
        {"id", appId},
        {"name", topicApp["name"].toString()},
        {"appcenter_icon", centerIcon},
        {"navigation_icon", navigationIcon},
        {"scenes", scenesOfPage(pageName)},
        {"extends", QJsonObject{{"icon_url", icons}, {"topicType", "category"}}},
    };
}
