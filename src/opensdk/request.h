#pragma once

#include <fetchkit/fetchkittask.h>

#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>

/// Selects the processor of a request. Only the types that this library sends have a name.
enum RequestType : int { NoRequest = -1, UserAppsV2 = 7, AppLogin = 10 };

/// What a caller asks KOpenSdkNetworkManager to send.
struct RequestParam
{
    enum ContentType { Json = 0 };

    /// The scheme and the host.
    QString baseUrl;
    QString path;
    int requestType = NoRequest;
    int contentType = Json;
    int method = Operation::Download;
    /// Not 0 to send the headers that identify the signed-in account.
    int withAuth = 0;
    /// For a Get or a Download it is also the query.
    QJsonObject body;
    /// Comes back with the answer. "requestTimeout" limits the download, and "filePath" is where a
    /// CDN download is saved.
    QVariantMap params;
    QMap<QString, QString> headers;
};

namespace opensdk {

/// A request as it is reported once it has finished.
struct RequestTask
{
    int requestType = NoRequest;
    QString taskId;
    /// Shared by all requests: it holds this one's reply only while this one is being reported.
    QPointer<FetchkitTask> task;
    /// Its code is 0 for a success.
    FetchkitErrorInfo errorInfo;
    QVariantMap params;
    QVariantMap result;
};

} // namespace opensdk

Q_DECLARE_METATYPE(opensdk::RequestTask)
