#pragma once

#include <QObject>

class QRunnable;

/// Relays one store of first-generation usage records, in passes on the global thread pool.
/// A child of KInfoColRelayTaskMgr; GUI thread.
class KInfoColRelayTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Runs a pass at once, and another after each interval.
    virtual void start();

protected slots:
    virtual void processOnce();

protected:
    /// Above 0.
    virtual int intervalSec() = 0;
    /// A new pass, for the pool to own. It may outlive the task, so it must not refer to it.
    virtual QRunnable *createRunnable() = 0;
};

/// Relays the records that the shell extension leaves in the base settings.
class KShellExtInfoColRelayTask : public KInfoColRelayTask
{
    Q_OBJECT

public:
    using KInfoColRelayTask::KInfoColRelayTask;

protected:
    int intervalSec() override;
    QRunnable *createRunnable() override;

private:
    /// 0 until it has been read.
    int cachedIntervalSec = 0;
};
