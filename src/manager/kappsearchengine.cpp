#include "manager/kappsearchengine.h"

#include "common/appconfig.h"
#include "common/host.h"
#include "manager/searchindex.h"

#include <lumora/kappobj.h>
#include <lumora/kappscheme.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

namespace {

SearchItem itemOf(const KAppObj &app)
{
    return {app.getPropertyString("name"), app.getPropertyString("description"),
            app.getProperty("searchKeywords").toStringList()};
}

SearchItem itemOf(const KAppScheme &scheme)
{
    return {scheme.text(), scheme.getPropertyString("appDesc"),
            scheme.getProperty("searchOpt.searchKeywords").toStringList()};
}

SearchItems indexApps(const QList<KAppObj *> &apps)
{
    const bool cloudOnline = vantor::quillon::enable("CloudDocOnline");
    SearchItems entries;
    for (const KAppObj *app : apps) {
        if (app->getProperty("enableSearch").toBool()
            && (cloudOnline || app->getProperty("enSearchOnCloudOffline").toBool()))
            entries.insert(app->id(), itemOf(*app));
    }
    return entries;
}

/// A scheme without an action takes the place of its app's own item.
SearchItems indexAppsAndSchemes(const QList<KAppObj *> &apps)
{
    SearchItems entries;
    for (const KAppObj *app : apps) {
        if (!app->getProperty("enableSearch", app->property("isV2.0").toBool()).toBool())
            continue;
        entries.insert(app->id(), itemOf(*app));
        for (const QSharedPointer<KAppScheme> &scheme : app->getSchemes(AppMgr::appCenter)) {
            if (scheme->getProperty("searchOpt.enableSearch", true).toBool())
                entries.insert(makeEntryId(app->id(), scheme->action()), itemOf(*scheme));
        }
    }
    return entries;
}

} // namespace

KAppSearchEngine::KAppSearchEngine(QObject *parent) : QObject(parent)
{
    const Orvane *facade = Orvane::getInstance();
    if (!facade)
        return;
    connect(facade, &Orvane::notifyAppDataUpdate, this, &KAppSearchEngine::onAppUpdate);
    if (facade->isLoaded())
        buildSearchIndex();
    else
        connect(facade, &Orvane::loadFinished, this, &KAppSearchEngine::onAppMgrLoadFinished);
}

void KAppSearchEngine::onAppUpdate()
{
    buildSearchIndex();
}

void KAppSearchEngine::onSceneDataUpdate(const QString &sceneType, const QString &)
{
    if (sceneType == "appCenter")
        buildSearchIndex();
}

void KAppSearchEngine::onAppMgrLoadFinished()
{
    buildSearchIndex();
}

void KAppSearchEngine::buildSearchIndex()
{
    Orvane *facade = Orvane::getInstance();
    if (!facade)
        return;
    const QList<KAppObj *> apps = facade->getAppListByScene({});
    const bool withSchemes = vantor::quillon::support("FeatureNewPluginconfig");
    replaceSearchIndex(AppMgr::appCenter,
                       withSchemes ? indexAppsAndSchemes(apps) : indexApps(apps));
    indexIsCurrent = facade->isLoaded();
}

void KAppSearchEngine::search(const QString &requestId, const QString &keyword,
                              const QString &scene, int sceneType)
{
    // The host may hear of the finished load, and search, before this object has heard of it.
    if (const Orvane *facade = Orvane::getInstance();
        !indexIsCurrent && facade && facade->isLoaded())
        buildSearchIndex();

    lumora::KAsyncScheduler *scheduler = hostService(&KCoreApplication::asyncScheduler);
    if (!scheduler) {
        const auto answerEmpty = [this, requestId, scene, sceneType] {
            emit appSearchTaskFinished(requestId, {}, scene, AppMgr::AppSceneType(sceneType));
        };
        QMetaObject::invokeMethod(this, answerEmpty, Qt::QueuedConnection);
        return;
    }

    auto *task = new KAppSearchTask(requestId, keyword, scene, sceneType);
    connect(task, &KAppSearchTask::appSearchTaskFinished, this,
            &KAppSearchEngine::appSearchTaskFinished);
    scheduler->addTask(task);
}

KAppSearchTask::KAppSearchTask(const QString &requestId, const QString &keyword,
                               const QString &scene, int sceneType)
    : requestId(requestId), keyword(keyword), scene(scene), sceneType(sceneType)
{
}

void KAppSearchTask::doWork()
{
    results = findInSearchIndex(sceneType, keyword);
}

void KAppSearchTask::onWorkFinished()
{
    emit appSearchTaskFinished(requestId, results, scene, AppMgr::AppSceneType(sceneType));
}
