#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class KInfoColRelayTask;
class QSettings;

/// The first-generation relay, which turns the usage records of the shell extension into telemetry
/// events, unless the user's settings disable it. A child of the manager; GUI thread.
class KInfoColRelayTaskMgr : public QObject
{
    Q_OBJECT

public:
    explicit KInfoColRelayTaskMgr(QObject *parent);

    /// Starts the tasks after a random delay.
    void scheduleStart();

public slots:
    void startProcessing();

private:
    QList<QPointer<KInfoColRelayTask>> tasks;
    QSettings *const settings;
};
