#include "manager/kappsearchengine.h"

#include "common/appconfig.h"
#include "common/host.h"

#include <lumora/kappobj.h>
#include <lumora/kappscheme.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

#include <QReadWriteLock>

#include <algorithm>
#include <optional>

namespace {

enum SearchRank { NameRank, DescriptionRank, KeywordRank };

/// Its texts are case-folded, so that each search need not fold them again.
struct SearchItem
{
    QString name;
    QString description;
    QStringList keywords;
};

/// By entry id.
using SearchItems = QMap<QString, SearchItem>;

/// The items of each scene type. The lock is held only to take or leave a shared copy, so no
/// search, however long, holds up the GUI thread.
class SearchIndex
{
public:
    static SearchIndex &instance()
    {
        static SearchIndex index;
        return index;
    }

    SearchItems itemsOf(int sceneType) const
    {
        const QReadLocker locker(&lock);
        return items.value(sceneType);
    }

    void replace(int sceneType, const SearchItems &entries)
    {
        const QWriteLocker locker(&lock);
        items.insert(sceneType, entries);
    }

private:
    mutable QReadWriteLock lock;
    QMap<int, SearchItems> items;
};

SearchItem makeItem(const QString &name, const QString &description, QStringList keywords)
{
    for (QString &keyword : keywords)
        keyword = keyword.toCaseFolded();
    return {name.toCaseFolded(), description.toCaseFolded(), keywords};
}

SearchItem itemOf(const KAppObj &app)
{
    return makeItem(app.getPropertyString("name"), app.getPropertyString("description"),
                    app.getProperty("searchKeywords").toStringList());
}

SearchItem itemOf(const KAppScheme &scheme)
{
    return makeItem(scheme.text(), scheme.getPropertyString("appDesc"),
                    scheme.getProperty("searchOpt.searchKeywords").toStringList());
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

std::optional<SearchRank> rankOf(const SearchItem &item, const QString &foldedKeyword)
{
    const auto matches = [&foldedKeyword](const QString &text) {
        return text.size() >= foldedKeyword.size()
                   ? text.contains(foldedKeyword)
                   : !text.isEmpty() && foldedKeyword.contains(text);
    };
    if (matches(item.name))
        return NameRank;
    if (matches(item.description))
        return DescriptionRank;
    if (std::any_of(item.keywords.begin(), item.keywords.end(), matches))
        return KeywordRank;
    return std::nullopt;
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
    SearchIndex::instance().replace(AppMgr::appCenter,
                                    withSchemes ? indexAppsAndSchemes(apps) : indexApps(apps));
    builtSinceLoad = facade->isLoaded();
}

void KAppSearchEngine::search(const QString &requestId, const QString &keyword,
                              const QString &scene, int sceneType)
{
    // The host may hear of the finished load, and search, before this object has heard of it.
    if (const Orvane *facade = Orvane::getInstance();
        !builtSinceLoad && facade && facade->isLoaded())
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
    if (keyword.isEmpty())
        return;

    const QString foldedKeyword = keyword.toCaseFolded();
    const SearchItems items = SearchIndex::instance().itemsOf(sceneType);
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (const auto rank = rankOf(*item, foldedKeyword))
            results.insert(results.cend(), item.key(), int(*rank));
    }
}

void KAppSearchTask::onWorkFinished()
{
    emit appSearchTaskFinished(requestId, results, scene, AppMgr::AppSceneType(sceneType));
}
