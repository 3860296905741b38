#pragma once

#include "fetchkitmgr.h"

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

namespace http {

struct Response
{
    /// In the order of the reply. Each "Set-Cookie" line is a header of its own.
    QList<Header> headers;
    /// Empty for a Download.
    QByteArray body;
};

} // namespace http

struct FetchkitErrorInfo
{
    enum Code { NoError, BadRequest, NetworkFailure, HttpFailure, SaveFailure };

    int code = NoError;
    /// 0 when no reply came.
    int httpStatus = 0;
    qint64 bytesReceived = 0;
    qint64 bytesAnnounced = 0;
    QString message = {};
    QString url = {};
};

enum class DownloadOption {
    /// Points to a 32-bit int: the milliseconds for which the server may stay silent.
    RequestTimeout = 4,
};

/// Runs the downloads that are attached to it, any number at once, and reports each exactly once
/// from the event loop. Only a status of 2xx is a success: no redirect is followed, and no cookie
/// is kept. Its deletion, which any slot may cause, ends the downloads silently. GUI thread.
class FetchkitTask : public QObject
{
    Q_OBJECT

public:
    explicit FetchkitTask(QObject *parent);

    /// Takes the download `id` over from `mgr`, or from the default manager when that is null.
    void attach(TASKID id, FetchkitMgr *mgr);
    /// Holds for the downloads that are attached and not started yet.
    void setOption(DownloadOption option, void *value);
    void run();

    /// The reply of the download that was reported last.
    http::Response response() const { return lastResponse; }
    /// Its content, unless that went to a file.
    QByteArray getData() const { return lastData; }

signals:
    void onSuccess(TASKID id, const QString &savePath);
    void onError(TASKID id, FetchkitErrorInfo error);

private:
    struct Job
    {
        TASKID id;
        FetchkitParams params;
        int timeoutMs;
    };

    static bool isSendable(const FetchkitParams &params);
    QNetworkReply *send(const Job &job);
    void finish(const Job &job, QNetworkReply *reply);
    void fail(const Job &job, FetchkitErrorInfo error);

    QNetworkAccessManager *const network;
    QList<Job> waiting;
    http::Response lastResponse;
    QByteArray lastData;
};
