/*
 * Turns attached downloads into network requests and each outcome into a signal. attach() moves a
 * download from the manager into `waiting`, run() empties that list and starts what was in it, and
 * finish() or fail() reports later from the event loop. Both set `lastResponse` and `lastData`
 * before they emit, and the next report overwrites them, so a slot has to read them while it
 * handles its signal.
 */
#include "fetchkittask.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kDefaultTimeoutMs = 30000;

/// Empty for a value that is no operation.
QByteArray verbOf(Operation operation)
{
    static const QHash<int, QByteArray> verbs{
        {Download, "GET"}, {Post, "POST"}, {Put, "PUT"}, {Get, "GET"}, {Delete, "DELETE"}};
    return verbs.value(operation);
}

QList<http::Header> headersOf(const QNetworkReply &reply)
{
    QList<http::Header> headers;
    for (const auto &[name, values] : reply.rawHeaderPairs()) {
        // Qt joins repeated "Set-Cookie" headers with a line feed.
        for (const QByteArray &value : values.split('\n'))
            headers.append({name, value});
    }
    return headers;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). When an earlier
// step fails, the temporary file is dropped and the old content stays.
bool save(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush()
           && file.commit();
}

} // namespace

FetchkitTask::FetchkitTask(QObject *parent)
    : QObject(parent), network(new QNetworkAccessManager(this))
{
    // A 302 thus arrives as an ordinary reply, and finish() reports it as an HttpFailure.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void FetchkitTask::attach(TASKID id, FetchkitMgr *mgr)
{
    auto &unattached = (mgr ? mgr : FetchkitMgr::defaultInstance())->unattached;
    // take() removes the entry, so an id can be attached once; an unknown or used one is ignored.
    if (unattached.contains(id))
        waiting.append({id, unattached.take(id), kDefaultTimeoutMs});
}

void FetchkitTask::setOption(DownloadOption, void *value)
{
    // `value` is read at once and must point to a qint32.
    for (Job &job : waiting)
        job.timeoutMs = *static_cast<const qint32 *>(value);
}

void FetchkitTask::run()
{
    // Emptied before anything starts, so a further run() starts only what was attached since.
    for (const Job &job : std::exchange(waiting, {})) {
        if (!isSendable(job.params)) {
            // Reported from the event loop like the other outcomes, not from inside run(). With
            // `this` as context, the call is dropped if the task is deleted first.
            QTimer::singleShot(0, this, [this, job] {
                fail(job, {FetchkitErrorInfo::BadRequest, 0, 0, 0, "the request is malformed"});
            });
            continue;
        }
        // Queued, so that the reply is not in the middle of a signal when a slot deletes the task.
        QNetworkReply *reply = send(job);
        connect(
            reply, &QNetworkReply::finished, this, [this, job, reply] { finish(job, reply); },
            Qt::QueuedConnection);
    }
}

bool FetchkitTask::isSendable(const FetchkitParams &params)
{
    // Qt would send a line break as it is, and so begin another header.
    const auto breaksLine = [](const http::Header &header) {
        static const QRegularExpression lineBreak("[\r\n]");
        return (header.first + header.second).contains(lineBreak);
    };
    // QUrl gives the scheme in lower case, and an empty one for a URL without it, which is
    // refused.
    const QString scheme = QUrl(params.url).scheme();
    return (scheme == "http" || (scheme == "https" && params.sslEnabled))
           && !verbOf(params.operation).isEmpty()
           && std::none_of(params.headers.begin(), params.headers.end(), breaksLine);
}

QNetworkReply *FetchkitTask::send(const Job &job)
{
    const FetchkitParams &params = job.params;

    QNetworkRequest request(params.url);
    request.setTransferTimeout(job.timeoutMs);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (params.priority != Priority::Normal) {
        request.setPriority(params.priority == Priority::High ? QNetworkRequest::HighPriority
                                                              : QNetworkRequest::LowPriority);
    }
    // setRawHeader() replaces a header of the same name, so the last value set wins.
    for (const auto &[name, value] : params.headers) {
        // A null value would remove the header.
        request.setRawHeader(name.toUtf8(), value.isEmpty() ? QByteArray("") : value.toUtf8());
    }

    const QByteArray verb = verbOf(params.operation);
    // get() takes no body here, so a GET with data goes the general way below.
    if (verb == "GET" && params.uploadData.isEmpty())
        return network->get(request);
    return network->sendCustomRequest(request, verb, params.uploadData);
}

void FetchkitTask::finish(const Job &job, QNetworkReply *reply)
{
    constexpr int kSuccessClass = 2;

    reply->deleteLater();
    const QByteArray data = reply->isOpen() ? reply->readAll() : QByteArray();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto failWith = [&](int code, const QString &message) {
        fail(job, {code, status, data.size(),
                   reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), message});
    };

    const bool isDownload = job.params.operation == Operation::Download;
    const QString savePath = isDownload ? job.params.savePath : QString();
    // Checked before error(), as Qt reports a 404 there too. 204 / 100 is 2 and passes; 302 / 100
    // is 3 and fails. Status 0 means that no HTTP reply came, which is left to error(). Saving is
    // tried last, so an error page does not replace the file.
    if (status != 0 && status / 100 != kSuccessClass) {
        failWith(FetchkitErrorInfo::HttpFailure, "HTTP status " + QString::number(status));
    } else if (reply->error() != QNetworkReply::NoError) {
        failWith(FetchkitErrorInfo::NetworkFailure, reply->errorString());
    } else if (!savePath.isEmpty() && !save(savePath, data)) {
        failWith(FetchkitErrorInfo::SaveFailure, "cannot write " + savePath);
    } else {
        lastResponse = {headersOf(*reply), isDownload ? QByteArray() : data};
        // A Download without a save path leaves its content here.
        lastData = savePath.isEmpty() ? data : QByteArray();
        // Comes last, because a slot may delete the task.
        emit onSuccess(job.id, savePath);
    }
}

void FetchkitTask::fail(const Job &job, FetchkitErrorInfo error)
{
    // Clears what an earlier download left, so that a slot does not take it for this one's.
    lastResponse = {};
    lastData.clear();
    error.url = job.params.url;
    emit onError(job.id, error);
}
