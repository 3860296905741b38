#include "manager/kuserappinfofetcher.h"

#include "common/account.h"
#include "common/host.h"
#include "common/text.h"
#include "opensdk/kopensdknetworkmanager.h"

#include <lumora/appconfiglogger.h>

namespace {

QString fetchIdOf(const QString &loginTaskId)
{
    return "userAppInfoFetcherTask_" + loginTaskId;
}

bool isSignedInAs(const QString &userId)
{
    const auto refuse = [](const char *reason) {
        if (AppConfigLogger *logger = AppConfigLogger::getInstance())
            logger->write(reason);
        return false;
    };

    const tallis::IAccount *account = getOrvaneAccount();
    if (userId.isEmpty() || !account)
        return refuse("requestUserApps: userId or account sdk is empty");
    if (!account->isSignedIn() || account->userId() != userId)
        return refuse("requestUserApps: userId not match");
    return true;
}

RequestParam platformRequest(RequestType type, Operation method, const QString &path,
                             const QString &userId)
{
    static const QString baseUrl = domainUrl("openmobapi");

    RequestParam request;
    request.baseUrl = baseUrl;
    request.path = path;
    request.requestType = type;
    request.method = method;
    request.withAuth = 1;
    request.params = {{"userId", userId}};
    return request;
}

} // namespace

QString KUserAppInfoFetcher::requestUserApps(const QString &userId)
{
    if (!isSignedInAs(userId) || !hostService(&KCoreApplication::getDomainMgr))
        return {};
    if (!sdkNetworkManager) {
        sdkNetworkManager = new KOpenSdkNetworkManager(this);
        connect(sdkNetworkManager, &KOpenSdkNetworkManager::requestFinished, this,
                &KUserAppInfoFetcher::onRequestFinished);
    }

    const QString loginTaskId = sdkNetworkManager->request(
        platformRequest(AppLogin, Operation::Post, "/app/login", userId));
    if (loginTaskId.isEmpty())
        return {};

    // Made anew, so that the cookie of an earlier login never goes out for another user.
    const QString fetchId = fetchIdOf(loginTaskId);
    pendingUserAppsRequest =
        platformRequest(UserAppsV2, Operation::Get, "/app/userapps/v2", userId);
    pendingUserAppsRequest.params["taskId"] = fetchId;
    return fetchId;
}

void KUserAppInfoFetcher::onRequestFinished(const opensdk::RequestTask &task)
{
    // After a change of account the login's cookie and the apps would be the previous user's.
    const bool ok = task.errorInfo.code == 0 && isSignedInAs(task.params["userId"].toString());
    if (task.requestType != AppLogin) {
        emit userAppInfoFetched(ok, task.params["taskId"].toString(),
                                ok ? QJsonObject::fromVariantMap(task.result) : QJsonObject());
    } else if (!ok || !continueAfterLogin(task)) {
        emit userAppInfoFetched(false, fetchIdOf(task.taskId), {});
    }
}

bool KUserAppInfoFetcher::continueAfterLogin(const opensdk::RequestTask &login)
{
    if (!login.task || login.params["userId"] != pendingUserAppsRequest.params.value("userId"))
        return false;

    const http::Response response = login.task->response();
    for (const auto &[name, value] : response.headers) {
        if (equalsIgnoringCase(name, "Set-Cookie")) {
            pendingUserAppsRequest.headers["Cookie"] = value;
            break;
        }
    }
    return !sdkNetworkManager->request(pendingUserAppsRequest).isEmpty();
}
