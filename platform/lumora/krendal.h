#pragma once

#include "krendaldata.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

/// The client of the remote configuration service. Owned by the application; GUI thread.
/// A slot is named as Qt's SLOT() macro names it.
class KRendal : public QObject
{
    Q_OBJECT

public:
    KRendal(QObject *parent, const QString &remoteDir);
    ~KRendal() override;

    /// Null when the service is not available in this process.
    static KRendal *getInstance();

    void checkProjectInited(int projectId, bool &inited, bool &dataAvailable) const;
    /// The callback is told of every project that finishes, for as long as `context` lives.
    void subscribeProjectInit(int projectId, QObject *context,
                              const std::function<void(int projectId, bool available)> &callback);
    /// Null when the module has no data.
    QSharedPointer<KRendalDataEx> getDataEx(qint64 projectId, qint64 moduleId) const;
    /// Calls `slot` with (projectId, moduleId) whenever the module changes.
    void addWatch(qint64 projectId, qint64 moduleId, QObject *receiver, const QString &slot);

    bool hasInitFinished(int projectId) const;
    /// Calls `slot` when the project of the typed items has finished initialising.
    void addInitFinishedWatch(QObject *receiver, const char *slot);
    /// A typed item, null when there is none. The short form reads project 60.
    QSharedPointer<KRendalData> getData(qint64 itemId) const;
    QSharedPointer<KRendalData> getData(qint64 projectId, qint64 itemId) const;

signals:
    void projectInited(int projectId, bool available);
    void itemsInited();

private:
    struct Watch
    {
        QPointer<QObject> receiver;
        QByteArray method;
    };

    QString projectDir(qint64 projectId) const;
    QJsonObject readModule(qint64 projectId, qint64 moduleId) const;
    void readChanges();
    void watchProject(qint64 projectId);
    void notifyWatchers(qint64 projectId, const QString &fileName);

    const QString dir;
    const int changeFd;
    /// Tells of projects' folders as they appear.
    const int dirWatch;
    QHash<int, qint64> watchedProjects;
    QHash<QPair<qint64, qint64>, QList<Watch>> watches;
};
