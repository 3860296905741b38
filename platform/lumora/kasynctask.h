#pragma once

#include <QObject>
#include <QRunnable>
#include <QThreadPool>

namespace lumora {

/// Work for the scheduler, which owns the task once it has it.
class KAsyncTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    KAsyncTask();

protected:
    /// Runs on a worker thread.
    virtual void doWork() = 0;
    /// Runs on the GUI thread after doWork().
    virtual void onWorkFinished() = 0;

private:
    void run() final;
};

/// Runs tasks on a pool of worker threads. Owned by the application; GUI thread.
class KAsyncScheduler : public QObject
{
    Q_OBJECT

public:
    void addTask(KAsyncTask *task);

private:
    QThreadPool workers;
};

} // namespace lumora
