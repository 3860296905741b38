#include "services/kdelayasynctaskmgr.h"

#include "services/kquerypaperchecklabelusertask.h"

#include <QCoreApplication>

KDelayAsyncTaskMgr::KDelayAsyncTaskMgr(QObject *parent) : QObject(parent)
{
    tasks.append(new KQueryPaperCheckLabelUserTask(this));
}

void KDelayAsyncTaskMgr::start()
{
    const QPointer<KDelayAsyncTaskMgr> self(this);
    while (self && !tasks.isEmpty()) {
        KDelayAsyncTask *task = tasks.takeFirst();
        if (!task)
            continue;

        if (task->needRun()) {
            connect(task, &KDelayAsyncTask::finished, task, &QObject::deleteLater);
            task->schedule();
        } else {
            task->deleteLater();
        }
        QCoreApplication::processEvents();
    }
}
