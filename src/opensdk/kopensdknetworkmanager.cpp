#include "opensdk/kopensdknetworkmanager.h"

#include "common/json.h"
#include "common/text.h"
#include "opensdk/networkproc.h"

#include <limits>

struct KOpenSdkNetworkManagerPrivate
{
    FetchkitTask *downloadTask = nullptr;
    QMap<TASKID, opensdk::RequestTask> pendingTasks;
    /// By request type.
    QMap<int, INetworkProc *> procCache;
};

KOpenSdkNetworkManager::KOpenSdkNetworkManager(QObject *parent)
    : QObject(parent), d(new KOpenSdkNetworkManagerPrivate)
{
}

KOpenSdkNetworkManager::~KOpenSdkNetworkManager() = default;

QString KOpenSdkNetworkManager::request(const RequestParam &param)
{
    INetworkProc *proc = getNetworkProc(param.requestType);
    if (!proc)
        return {};

    FetchkitParams download;
    download.setPriority(Priority::High);
    download.setEnableSSL(true);
    for (const auto &[name, value] : param.headers.toStdMap())
        download.setHeader(name, value);
    if (!proc->buildRequest(&download, param))
        return {};

    const TASKID id = FetchkitMgr::defaultInstance()->createTask(download);
    FetchkitTask *task = downloadTask();
    task->attach(id, nullptr);
    const qint64 timeout = param.params["requestTimeout"].toLongLong();
    if (timeout >= 1 && timeout <= std::numeric_limits<qint32>::max()) {
        auto value = qint32(timeout);
        task->setOption(DownloadOption::RequestTimeout, &value);
    }
    task->run();

    opensdk::RequestTask record;
    record.requestType = param.requestType;
    record.taskId = newRequestId();
    record.params = param.params;
    d->pendingTasks.insert(id, record);
    return record.taskId;
}

INetworkProc *KOpenSdkNetworkManager::getNetworkProc(int requestType)
{
    if (INetworkProc *cached = d->procCache.value(requestType))
        return cached;
    INetworkProcFactory *factory =
        NetworkProcFactoryRegistry::instance().findFactory(requestTypeToProcName(requestType));
    return factory ? *d->procCache.insert(requestType, factory->create(this)) : nullptr;
}

FetchkitTask *KOpenSdkNetworkManager::downloadTask()
{
    if (!d->downloadTask) {
        d->downloadTask = new FetchkitTask(this);
        connect(d->downloadTask, &FetchkitTask::onSuccess, this,
                &KOpenSdkNetworkManager::onRequestUrlSuccess);
        connect(d->downloadTask, &FetchkitTask::onError, this,
                &KOpenSdkNetworkManager::onRequestUrlError);
    }
    return d->downloadTask;
}

template <class Complete>
void KOpenSdkNetworkManager::finishRequest(TASKID id, Complete complete)
{
    opensdk::RequestTask record = d->pendingTasks.take(id);
    if (record.taskId.isEmpty())
        return;
    record.task = d->downloadTask;
    complete(record);
    emit requestFinished(record);
}

void KOpenSdkNetworkManager::onRequestUrlSuccess(TASKID id, const QString &)
{
    finishRequest(id, [this](opensdk::RequestTask &record) {
        getNetworkProc(record.requestType)->parseResponse(&record);
    });
}

void KOpenSdkNetworkManager::onMultiRequestSuccess(TASKID id, const QString &,
                                                   const QByteArray &data)
{
    finishRequest(id, [&data](opensdk::RequestTask &record) {
        record.result = jsonObjectFromBytes(data).toVariantMap();
    });
}

void KOpenSdkNetworkManager::onRequestUrlError(TASKID id, const FetchkitErrorInfo &error)
{
    finishRequest(id, [&error](opensdk::RequestTask &record) { record.errorInfo = error; });
}
