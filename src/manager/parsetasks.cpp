#include "manager/parsetasks.h"

#include "common/json.h"
#include "common/tavrelconfig.h"
#include "common/text.h"
#include "manager/orvaneimpl.h"

#include <lumora/utilities.h>

KAppCfgParserTask::KAppCfgParserTask(OrvaneImpl *owner) : owner(owner) {}

void KAppCfgParserTask::doWork()
{
    if (const auto list = readTextFile(":/applist.json"))
        cfg = JsonHelper::convertByteArrayToQJson(*list);

    for (const QString &appId : stringsOf(cfg.value("orvane")["appList"])) {
        if (const auto description = readTextFile(fill(":/applist/%1/appcfg.json", appId)))
            appCfgs << JsonHelper::convertByteArrayToQJson(*description);
    }
}

void KAppCfgParserTask::onWorkFinished()
{
    if (owner)
        owner->onAppCfgParsed(cfg, appCfgs);
}

KAppConfigParseSimpleTask::KAppConfigParseSimpleTask(OrvaneImpl *owner) : owner(owner) {}

void KAppConfigParseSimpleTask::doWork()
{
    loadBuildAppIds();
    loadAppInfos();
    loadPageTopics();
    loadCommonConfigs();
}

void KAppConfigParseSimpleTask::loadBuildAppIds()
{
    QJsonObject build;
    readJsonObjectFile(":/appidlistconfig/buildconfig.json", build);
    const QJsonArray buildApps = build.value("apps").toArray();
    for (const QJsonValue &app : buildApps) {
        if (app.isObject())
            appIds << app["id"].toString();
    }
}

void KAppConfigParseSimpleTask::loadAppInfos()
{
    for (const QString &appId : qAsConst(appIds)) {
        QJsonObject description;
        if (!readJsonObjectFile(fill(":/appinfoconfig/%1.json", appId), description))
            continue;
        if (appId == kTavrelAppId)
            applyTavrelConfig(description);
        appInfos << description;
    }
}

void KAppConfigParseSimpleTask::loadPageTopics()
{
    for (const char *name : {"center", "all"}) {
        if (QJsonObject page; readJsonObjectFile(fill(":/pageinfoconfig/%1.json", name), page))
            pageTopics.insert(name, page.value("topics").toArray());
    }
}

void KAppConfigParseSimpleTask::loadCommonConfigs()
{
    QJsonObject index;
    readJsonObjectFile(":/appcommonconfig/1.json", index);

    // The categories are listed as "key:file,key:file".
    const QString categories = index.value("info")["categorys"].toString();
    for (const QString &category : categories.split(',', Qt::SkipEmptyParts)) {
        const QStringList pieces = category.split(':', Qt::SkipEmptyParts);
        QJsonObject common;
        QJsonObject list;
        if (pieces.size() >= 2
            && readJsonObjectFile(fill(":/appcommonconfig/%1.json", pieces[1]), common)
            && readJsonObjectFile(fill(":/applistconfig/%1.json", pieces[0]), list)) {
            commonCfgs.insert(pieces[0], {{"info", common.value("info")},
                                          {"app_order", list.value("app_order")}});
        }
    }
}

void KAppConfigParseSimpleTask::onWorkFinished()
{
    if (owner)
        owner->onSimpleAppCfgParsed(appIds, appInfos, pageTopics, commonCfgs);
}
