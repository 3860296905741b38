#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class KDelayAsyncTask;

/// Owns the delayed tasks of the cloud-service process, each until it has finished.
/// A child of the manager; GUI thread.
class KDelayAsyncTaskMgr : public QObject
{
    Q_OBJECT

public:
    explicit KDelayAsyncTaskMgr(QObject *parent);

    /// Schedules the tasks that are due and drops the others. It processes events after each, so
    /// this object and its parent may be gone when it returns.
    void start();

private:
    /// Those not yet started.
    QList<QPointer<KDelayAsyncTask>> tasks;
};
