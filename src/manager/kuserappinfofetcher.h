#pragma once

#include "opensdk/request.h"

class KOpenSdkNetworkManager;

/// Fetches the web apps that the signed-in user owns on the open platform: it logs in, and then
/// asks for them with the cookie that the login set. A child of the manager; GUI thread.
class KUserAppInfoFetcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Returns the id under which userAppInfoFetched() answers; empty when the fetch did not start.
    QString requestUserApps(const QString &userId);

signals:
    void userAppInfoFetched(bool ok, const QString &taskId, const QJsonObject &result);

private slots:
    void onRequestFinished(const opensdk::RequestTask &task);

private:
    /// False when the login was not this fetch's user's, or the request cannot be sent.
    bool continueAfterLogin(const opensdk::RequestTask &login);

    QPointer<KOpenSdkNetworkManager> sdkNetworkManager;
    /// Waits for the answer to the login.
    RequestParam pendingUserAppsRequest;
};
