#pragma once

#include <lumora/appmgr.h>
#include <lumora/kasynctask.h>

/// Keeps the process's search index in step with the catalogue, and starts the searches. The index
/// holds texts only, so a search may outlive the manager. A child of the manager; GUI thread.
class KAppSearchEngine : public QObject
{
    Q_OBJECT

public:
    explicit KAppSearchEngine(QObject *parent);

    /// appSearchTaskFinished() answers once, from the event loop.
    void search(const QString &requestId, const QString &keyword, const QString &scene,
                int sceneType);
    void buildSearchIndex();
    /// For a change that no signal announces: the next search builds the index anew.
    void outdateIndex() { indexIsCurrent = false; }

signals:
    /// `hits` maps an entry id to its rank, whatever the scenes of the entry's app.
    void appSearchTaskFinished(const QString &requestId, const QVariantMap &hits,
                               const QString &scene, AppMgr::AppSceneType sceneType);

private slots:
    void onAppUpdate();
    void onSceneDataUpdate(const QString &sceneType, const QString &scene);
    void onAppMgrLoadFinished();

private:
    bool indexIsCurrent = false;
};

/// Matches one keyword against the index on a worker thread. The scheduler owns it.
class KAppSearchTask : public lumora::KAsyncTask
{
    Q_OBJECT

public:
    KAppSearchTask(const QString &requestId, const QString &keyword, const QString &scene,
                   int sceneType);

signals:
    void appSearchTaskFinished(const QString &requestId, const QVariantMap &hits,
                               const QString &scene, AppMgr::AppSceneType sceneType);

protected:
    void doWork() override;
    void onWorkFinished() override;

private:
    const QString requestId;
    const QString keyword;
    const QString scene;
    const int sceneType;
    QVariantMap results;
};
