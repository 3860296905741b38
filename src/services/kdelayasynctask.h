#pragma once

#include <QObject>

/// A background task that runs once, after a delay. A child of KDelayAsyncTaskMgr; GUI thread.
class KDelayAsyncTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Whether the task is due at all.
    virtual bool needRun() const = 0;
    /// Starts the delay. A task whose delay is below 1 finishes at once, and does not run.
    virtual void schedule();

signals:
    void finished();

protected slots:
    virtual void onScheduleFinished();

protected:
    virtual int delayMsec() const = 0;
    /// The task's work, which ends in finished().
    virtual void run() = 0;
};
