#pragma once

#include <QHash>
#include <QObject>

class QSettings;

/// Relays the usage records of one source. A child of KInfoColRelayTaskMgrV2; GUI thread.
class KInfoColRelayTaskV2 : public QObject
{
    Q_OBJECT

public:
    KInfoColRelayTaskV2(QObject *parent, const QString &source);

public slots:
    void process();

private:
    QSettings *const settings;
};

/// The second-generation relay, which turns the encoded usage records that any source leaves in the
/// plugin settings into telemetry events. A child of the manager; GUI thread.
class KInfoColRelayTaskMgrV2 : public QObject
{
    Q_OBJECT

public:
    explicit KInfoColRelayTaskMgrV2(QObject *parent);

    /// Starts to look for sources after a random delay.
    void scheduleStart();

public slots:
    void startProcessing();
    /// Gives each new source a task, which it keeps from then on.
    void manageTasks();

private:
    QHash<QString, KInfoColRelayTaskV2 *> tasks;
    QSettings *const settings;
};
