// How the security-document label app gets the title, address and icons that make it valid. Every
// failure is silent, and leaves the app hidden.

#include "manager/orvaneimpl.h"

#include "appobj/kappobjimpl.h"
#include "common/host.h"
#include "common/json.h"
#include "common/tavrelconfig.h"

#include <lumora/kcloudclient.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

static QByteArray loginCookie()
{
    KCloudUserInfo user;
    if (const KCloudClient *client = hostService(&KCoreApplication::cloudClient))
        client->getUserInfo(user);
    return user.loginCookie.toUtf8();
}

KAppObjImpl *OrvaneImpl::tavrelApp() const
{
    return qobject_cast<KAppObjImpl *>(apps.value(kTavrelAppId));
}

bool OrvaneImpl::isTavrelAppIncomplete() const
{
    KAppObjImpl *app = tavrelApp();
    return app && !app->checkIsValid();
}

void OrvaneImpl::queryTavrelConfig()
{
    if (!isTavrelEnabled() || !isTavrelAppIncomplete() || completeTavrelAppFromStore())
        return;

    const QByteArray cookie = loginCookie();
    const QString domain = tavrelDomainUrl();
    // Qt would send a line break as it is, and so begin another header.
    if (domain.isEmpty() || cookie.isEmpty() || cookie.contains('\r') || cookie.contains('\n'))
        return;

    QNetworkRequest request(domain + "/api/v4/tavrel/entry");
    request.setRawHeader("Cookie", cookie);
    // Otherwise a cookie that some reply has set would take the place of the login cookie.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(); // or silent requests would take up all connections for good
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    // Queued, so that the reply is not in the middle of a signal should the manager be deleted.
    connect(networkManager->get(request), &QNetworkReply::finished, this,
            &OrvaneImpl::onQueryTavrelConfig, Qt::QueuedConnection);
}

void OrvaneImpl::onQueryTavrelConfig()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || !isTavrelAppIncomplete())
        return;

    const QJsonObject data = jsonObjectFromBytes(reply->readAll()).value("data").toObject();
    if (const auto config = parseTavrelConfig(data); config && !data.isEmpty()) {
        completeTavrelApp(*config);
        emit appListChanged();
    }
}

bool OrvaneImpl::completeTavrelAppFromStore()
{
    const auto config = loadTavrelConfig();
    if (config)
        completeTavrelApp(*config);
    return config.has_value();
}

void OrvaneImpl::completeTavrelApp(const TavrelConfig &config)
{
    KAppObjImpl *app = tavrelApp();
    app->setProperty("name", config.title);
    app->setProperty("description", config.content);

    QVariantMap extends = app->extends();
    extends["webappTitle"] = config.title;
    extends["webappUrl"] = config.url;
    extends["icon_url"] = tavrelIconJson(config.iconCenter, config.iconNav).toVariantList();
    app->setExtends(extends);

    registerAppIconUrls(app);
    app->setValid(true);
}
