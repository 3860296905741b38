#include "opensdk/openplatform.h"

#include "common/text.h"

#include <QDateTime>
#include <QJsonDocument>

#include <cmath>

bool KOpenPlatNetworkProc::parseResponse(opensdk::RequestTask *task)
{
    if (!task || !task->task)
        return false;

    const QString text = responseText(task->task);
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    const double status = std::trunc(document["status"].toDouble()); // may fit no integer
    // A proxy's error page must not pass for an answer. The login's answer is in its cookie.
    const bool readable = document.isObject() || text.isEmpty() || task->requestType == AppLogin;
    if (readable && status == 0) {
        task->result = document.object().toVariantMap();
        return true;
    }

    task->errorInfo.code = kRespondFailed;
    task->errorInfo.message =
        fill("%3 respond failed, status = %1, respond = %2", QString::number(status, 'f', 0), text,
             metaObject()->className());
    return false;
}

QString KOpenPlatNetworkProc::openPlatSign(const QString &path, const QString &verb,
                                           const QString &body, const QString &time,
                                           const QString &key)
{
    return hexDigest((path + verb + body + time + key).toUtf8(), QCryptographicHash::Md5);
}

bool KOpenPlatNetworkProc::addOpenPlatHeaders(FetchkitParams *download, const QString &path,
                                              const QString &verb, const QString &body)
{
    if (!download)
        return false;

    const QString time = QString::number(QDateTime::currentSecsSinceEpoch());
    download->setHeader("time", time);
    download->setHeader("key", accessId());
    download->setHeader("sign", openPlatSign(path, verb, body, time, secretKey()));
    return true;
}

bool KOpenPlatAuthorize::buildRequest(FetchkitParams *download, const RequestParam &request)
{
    const QString verb = methodToVerb(request.method);
    if (!download || verb.isEmpty())
        return false;

    addOpenPlatHeaders(download, request.path, verb,
                       QJsonDocument(request.body).toJson(QJsonDocument::Compact));
    return KOpenPlatNetworkProc::buildRequest(download, request);
}
