#include "opensdk/kcommonnetworkproc.h"

#include "common/host.h"
#include "common/json.h"
#include "common/text.h"

#include <lumora/account.h>

#include <QJsonDocument>

namespace {

QString queryString(const QJsonObject &body)
{
    QStringList entries;
    for (const auto &[key, value] : body.toVariantMap().toStdMap())
        entries << fill("%1=%2", percentEncoded(key), percentEncoded(value.toString()));
    return entries.isEmpty() ? QString() : '?' + entries.join('&');
}

QString joinCookies(const QString &first, const QString &second)
{
    const bool apart =
        first.isEmpty() || second.isEmpty() || first.endsWith(';') || first.endsWith("; ");
    return apart ? first + second : first + "; " + second;
}

} // namespace

QString methodToVerb(int method)
{
    static const QHash<int, QString> verbs{{Operation::Post, "POST"},
                                           {Operation::Put, "PUT"},
                                           {Operation::Get, "GET"},
                                           {Operation::Delete, "DELETE"}};
    return verbs.value(method);
}

QString percentEncoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

bool KCommonNetWorkProc::buildRequest(FetchkitParams *download, const RequestParam &request)
{
    const QString verb = methodToVerb(request.method);
    const bool isDownload = request.method == Operation::Download;
    if (!download || (verb.isEmpty() && !isDownload) || request.contentType != RequestParam::Json)
        return false;

    QString url = request.baseUrl + request.path;
    if (isDownload || request.method == Operation::Get)
        url += queryString(request.body);
    if (!request.body.isEmpty())
        download->setUploadData(QJsonDocument(request.body).toJson(QJsonDocument::Compact));
    download->setOperation(Operation(request.method));
    download->setUrl(url);

    if (request.withAuth)
        applyAccountAuth(request, url, verb, download);
    return true;
}

bool KCommonNetWorkProc::parseResponse(opensdk::RequestTask *task)
{
    if (!task || !task->task)
        return false;
    task->result = jsonObjectFromBytes(responseText(task->task).toUtf8()).toVariantMap();
    return true;
}

bool KCommonNetWorkProc::applyAccountAuth(const RequestParam &request, const QString &url,
                                          const QString &verb, FetchkitParams *download)
{
    tallis::KAccountSdkProxy *sdk = hostService(&KCoreApplication::getAccountSDK);
    const tallis::IAuthProvider *provider = sdk ? sdk->getAuthProvider() : nullptr;
    if (!download || !provider)
        return false;

    QVariantMap headers;
    const bool complete =
        provider->getRequestHeaders(headers, verb, url) && provider->getUrlHeaders(headers, url);
    for (const auto &[name, value] : headers.toStdMap()) {
        if (equalsIgnoringCase(name, "cookie"))
            download->setHeader("Cookie", joinCookies(value.toString(), request.headers["Cookie"]));
        else
            download->setHeader(name, value.toString());
    }
    return complete;
}

QString KCommonNetWorkProc::responseText(FetchkitTask *task)
{
    if (!task)
        return {};
    QByteArray body = task->response().body;
    if (body.isEmpty())
        body = task->getData();
    // Given the size, so that a reply that begins with a null byte does not pass for an empty one.
    return QString::fromUtf8(body.constData(), body.size());
}

bool KCdnResNetworkProc::buildRequest(FetchkitParams *download, const RequestParam &request)
{
    if (!download || request.method != Operation::Download)
        return KCommonNetWorkProc::buildRequest(download, request);

    download->setSavePath(request.params["filePath"].toString());
    download->setOperation(Operation::Download);
    download->setUrl(request.baseUrl + request.path);
    return true;
}
