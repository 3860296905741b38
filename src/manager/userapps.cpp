// How the web apps that the signed-in user owns on the open platform become apps of the catalogue.

#include "manager/orvaneimpl.h"

#include "common/json.h"
#include "common/telemetry.h"
#include "common/text.h"
#include "manager/kuserappinfofetcher.h"
#include "manager/process.h"

#include <lumora/utilities.h>
#include <vantor/product.h>

#include <QDateTime>

namespace {

constexpr char kUserAppsModule[] = "myApp";

/// The user's apps are on the start page, which the editors show where there is no shell.
bool showsUserApps()
{
    return vantor::product::isCorvenaShelllessMode(false) ? isEditorProcess() : isShellProcess();
}

void postIpcRequestEvent(bool ok, const QDateTime &startTime, const QString &datatype,
                         const EventFields &extra)
{
    static const bool reporting = isSampledOneInThousand();
    if (!reporting)
        return;

    EventFields fields{
        {"type", "finished"},
        {"datatype", datatype},
        {"status", ok ? "succeeded" : "failed"},
        {"duration", QString::number(startTime.msecsTo(QDateTime::currentDateTime()))},
    };
    fields.insert(extra);
    postDcEvent("vas_appcenter_platform_ipcrequest", fields);
}

} // namespace

bool OrvaneImpl::queryUserApps(const ConfigTask &task)
{
    if (!showsUserApps())
        return false;
    if (!userAppInfoFetcher) {
        userAppInfoFetcher = new KUserAppInfoFetcher(this);
        connect(userAppInfoFetcher, &KUserAppInfoFetcher::userAppInfoFetched, this,
                &OrvaneImpl::onQueryUserApps);
    }

    const QString userId = task.args.toString();
    const QString fetchId = userAppInfoFetcher->requestUserApps(userId);
    if (fetchId.isEmpty())
        return false;
    beginRequest(
        fetchId,
        {{"startTime", QDateTime::currentDateTime()}, {"args", userId}, {"queryId", task.queryId}});
    return true;
}

void OrvaneImpl::onQueryUserApps(bool ok, const QString &requestId, const QJsonObject &result)
{
    if (!isAwaited(requestId))
        return;
    const AnsweredRequest request = endRequest();
    if (!ok) {
        processConfigTask();
        return;
    }

    QStringList appIds;
    QList<QJsonObject> appJsons;
    for (const QJsonObject &element : objectsOf(result["appinfo"])) {
        QVariantMap description = element.toVariantMap();
        const QString platformId = description.value("appid").toString();
        if (platformId.isEmpty())
            continue;
        appIds << fill("myApp_%1", platformId);
        description["appid"] = appIds.last();
        appJsons << webAppInfoToAppJson(description);
    }
    createAppObjs(appJsons);

    ModuleInfo module{kUserAppsModule};
    module.type = ModuleInfo::UserApps;
    modules.insert(module.id, module);
    listInfos.insert(module.id, appIds);

    postIpcRequestEvent(true, request.record["startTime"].toDateTime(), "userapps",
                        {{"data", QString::number(appIds.size())}});
    if (continueQueue())
        announce(request.queryId, AppMgr::QueryUserApp,
                 JsonHelper::convertQJsonToString(QJsonArray::fromStringList(appIds)));
}

QJsonObject OrvaneImpl::webAppInfoToAppJson(const QVariantMap &description)
{
    const auto text = [&description](const char *key) { return description[key].toString(); };

    const QString appId = text("appid");
    const QString logoUrl = text("pc_center_logo");
    const QString centerIcon = fill("app_%1", appId);
    const QString navigationIcon = fill("nav_%1", appId);
    const QString listIcon = fill("myApp_%1", appId);
    for (const QString &iconName : {centerIcon, navigationIcon, listIcon})
        addIconUrl(iconName, logoUrl);
    const QJsonArray icons{QJsonObject{{"iconName", centerIcon}, {"url", logoUrl}},
                           QJsonObject{{"iconName", navigationIcon}, {"url", logoUrl}},
                           QJsonObject()};

    const bool opensInShell = text("display_mode").toInt() == 0;
    const QString launcher = opensInShell ? "brenlow" : "saltmere";
    QJsonObject json{
        {"id", appId},
        {"name", text("name")},
        {"description", text("desc")},
        {"mode", text("test").toInt()},
        {"enable_search", false},
        {"enable_search_on_cloud_offline", true},
        {"custom_entry_widget", false},
        {"scenes", QJsonArray{"startpage"}},
        {"plugin_type", "pluginApp"},
        {"need_login", false},
        {"need_privilege", false},
        {"scrmode", text("scrmode").toInt()},
        {"launcher_type", opensInShell ? "platformOpen" : "platformopen"},
        {"launcher_dll", launcher},
        {"plugin_name", launcher},
        {"depend_plugins", QJsonArray{opensInShell ? "feldane" : "ormsby"}},
        {"appcenter_icon", centerIcon},
        {"navigation_icon", navigationIcon},
        {"extends",
         QJsonObject{{"icon_url", icons}, {"myAppListIcon", listIcon}, {"myAppIconUrl", logoUrl}}},
        {"webappNeedUpdateCookie", true},
    };
    if (opensInShell) {
        json["frmtype"] = "CorvenaWebApp";
        json["container"] = "corvenaPage";
    }
    return json;
}
