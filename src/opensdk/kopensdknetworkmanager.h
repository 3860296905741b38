#pragma once

#include "opensdk/request.h"

#include <memory>

class INetworkProc;
struct KOpenSdkNetworkManagerPrivate;

/// Sends requests to the open platform and the cloud platform, each through the processor of its
/// type, and reports their answers. Owned by its Qt parent; GUI thread.
class KOpenSdkNetworkManager : public QObject
{
    Q_OBJECT

public:
    explicit KOpenSdkNetworkManager(QObject *parent);
    ~KOpenSdkNetworkManager() override;

    /// Returns the task id; empty when nothing was sent, and then no signal follows.
    QString request(const RequestParam &param);

signals:
    /// Comes once for each request that was sent, and never within request().
    void requestFinished(const opensdk::RequestTask &task);

protected slots:
    void onRequestUrlSuccess(TASKID id, const QString &);
    /// For a download that hands its reply over in the signal. No processor judges that reply.
    void onMultiRequestSuccess(TASKID id, const QString &, const QByteArray &data);
    void onRequestUrlError(TASKID id, const FetchkitErrorInfo &error);

private:
    INetworkProc *getNetworkProc(int requestType);
    FetchkitTask *downloadTask();
    /// Lets `complete` fill the record of a pending request, and reports it. Any other id is
    /// dropped.
    template <class Complete>
    void finishRequest(TASKID id, Complete complete);

    const std::unique_ptr<KOpenSdkNetworkManagerPrivate> d;
};
