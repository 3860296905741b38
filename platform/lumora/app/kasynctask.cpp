#include "kasynctask.h"

namespace lumora {

KAsyncTask::KAsyncTask()
{
    setAutoDelete(false);
}

void KAsyncTask::run()
{
    doWork();
    const auto finish = [this] {
        onWorkFinished();
        delete this;
    };
    QMetaObject::invokeMethod(parent(), finish, Qt::QueuedConnection);
}

void KAsyncScheduler::addTask(KAsyncTask *task)
{
    task->setParent(this);
    workers.start(task);
}

} // namespace lumora
