// The manager's side of a search: it passes the request on, and keeps the hits of the scene.

#include "manager/orvaneimpl.h"

#include "common/text.h"
#include "manager/kappsearchengine.h"

/// The app id and the action of an entry id.
static QPair<QString, QString> splitSearchKey(const QString &key)
{
    const int first = key.indexOf('&');
    if (first < 0)
        return {key, {}};
    return {key.left(first), key.mid(key.lastIndexOf('&') + 1)};
}

QString OrvaneImpl::search(const QString &keyword, const QString &scene,
                           AppMgr::AppSceneType sceneType)
{
    if (!searchEngine) {
        searchEngine = new KAppSearchEngine(this);
        connect(searchEngine, &KAppSearchEngine::appSearchTaskFinished, this,
                &OrvaneImpl::onAppSearchTaskFinished);
    }
    const QString requestId = newRequestId();
    searchEngine->search(requestId, keyword, scene, sceneType);
    return requestId;
}

void OrvaneImpl::outdateSearchIndex()
{
    if (searchEngine)
        searchEngine->outdateIndex();
}

void OrvaneImpl::onAppSearchTaskFinished(const QString &requestId, const QVariantMap &hits,
                                         const QString &scene, AppMgr::AppSceneType)
{
    const auto isListed = sceneListTest(scene);
    QVariantMap result = hits;
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        if (hit.key().isEmpty() || !isListed(splitSearchKey(hit.key()).first))
            result.remove(hit.key());
    }
    emit appSearchFinished(requestId, result);
}
