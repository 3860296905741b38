#include "opensdk/cloudplatform.h"

#include "common/host.h"
#include "common/json.h"
#include "common/text.h"

#include <QDateTime>
#include <QLocale>

constexpr char kContentType[] = "application/x-www-form-urlencoded";

bool KCloudPlatNetworkProc::signCloudRequest(FetchkitParams *download, const QString &id,
                                             const QString &key, const QByteArray &data)
{
    if (!download)
        return false;

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString date = QLocale(QLocale::English).toString(now, "ddd, dd MMM yyyy hh:mm:ss 'GMT'");
    const QString contentMd5 = data.isEmpty() ? "" : hexDigest(data, QCryptographicHash::Md5);

    download->setHeader("Date", date);
    download->setHeader("Content-Md5", contentMd5);
    download->setHeader("Content-Type", kContentType);
    download->setHeader("Authorization", buildAuthorization(id, key, contentMd5, date));
    return true;
}

QString KCloudPlatNetworkProc::buildAuthorization(const QString &id, const QString &key,
                                                  const QString &contentMd5, const QString &date)
{
    const QString toSign = key + contentMd5 + kContentType + date;
    return fill("RUV-2:%1:%2", id, hexDigest(toSign.toUtf8(), QCryptographicHash::Sha1));
}

bool KCloudPlatGetLoginCode::buildRequest(FetchkitParams *download, const RequestParam &request)
{
    if (!download || !hostService(&KCoreApplication::getDomainMgr))
        return false;

    QString scope = "get_user_info,pay_order";
    for (const QString &added : stringsOf(request.body["additionalScopes"])) {
        if (!added.isEmpty())
            scope += ',' + percentEncoded(added);
    }
    const QString uri =
        fill("%1?response_type=code&appid=%2&autologin=true&redirect_uri=&scope=%3&state=null",
             "/oauthapi/v2/authorize", percentEncoded(request.body["appid"].toVariant().toString()),
             scope);
    const QString url = domainUrl("openapi") + uri;

    download->setUrl(url);
    download->setOperation(Operation::Get);
    download->setPriority(Priority::High);
    download->setEnableSSL(true);
    signCloudRequest(download, accessId(), secretKey(), uri.toUtf8());
    applyAccountAuth(request, url, "GET", download);
    return true;
}
