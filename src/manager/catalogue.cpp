// How apps of both generations enter the manager's app map, and how they are found there.

#include "manager/orvaneimpl.h"

#include "appobj/kappobjimpl.h"
#include "appobj/kappobjv2impl.h"
#include "common/appconfig.h"
#include "common/host.h"
#include "common/log.h"
#include "common/tavrelconfig.h"
#include "config/krendalappconfigmgr.h"

#include <lumora/utilities.h>
#include <vantor/quillon.h>

#include <algorithm>
#include <cfenv>

namespace {

/// While it lives, no floating-point operation traps, whatever the host has unmasked.
class FloatingPointMask
{
public:
    FloatingPointMask() { std::feholdexcept(&hostEnvironment); }
    ~FloatingPointMask() { std::fesetenv(&hostEnvironment); }

private:
    Q_DISABLE_COPY(FloatingPointMask)

    std::fenv_t hostEnvironment;
};

QStringList scenesOf(const KAppObj &app)
{
    return configTextList(app.getProperty("scenes"));
}

bool keepsEveryFirstGenerationApp()
{
    return !vantor::quillon::support(QStringLiteral("Rendal")) || isSorelProcess()
           || QCoreApplication::applicationName() == QLatin1String("velmar")
           || hostFlag("ignoreAppScene");
}

/// Whether a scene lists only the apps that the catalogue's app order names, and in that order.
bool listsFollowAppOrder()
{
    return vantor::quillon::support("AppCenterSortedByApplist");
}

void warnOnceOfMissingApp(const QString &appId)
{
    static QSet<QString> missed;
    if (missed.contains(appId))
        return;
    missed.insert(appId);
    logWarning("OrvaneImpl::getApp", "App not found in appList. appId: %1", appId);
}

} // namespace

void OrvaneImpl::createAppObj(const QJsonObject &appJson)
{
    if (appJson.isEmpty())
        return;
    const QJsonValue filter = appJson[QLatin1String("filter")];
    if (filter.isString() && !KUiFilter::isThroughFilter(filter.toString()))
        return;
    const QString appId = appJson[QLatin1String("id")].toString();
    if (apps.contains(appId))
        return;

    auto *app = new KAppObjImpl(this, {}, appJson);
    const QStringList scenes = scenesOf(*app);
    addToScenes(app->id(), scenes);
    registerAppIconUrls(app);
    // The stored configuration that makes the label app valid has to be in it by then.
    if (appId == kTavrelAppId)
        connect(app, &KAppObjBase::foundValid, this, &OrvaneImpl::completeTavrelAppFromStore);

    if (keepsEveryFirstGenerationApp() || isInSceneFilter(scenes))
        apps.insert(appId, app);
    else
        delete app;
}

void OrvaneImpl::createAppObjs(const QList<QJsonObject> &list)
{
    const FloatingPointMask mask;
    for (const QJsonObject &appJson : list)
        createAppObj(appJson);
}

void OrvaneImpl::registerAppIconUrls(const KAppObjImpl *app)
{
    for (const auto &[iconName, url] : app->listedIcons())
        addIconUrl(iconName, url);
}

void OrvaneImpl::loadAppObjV2Info(const QString &appId)
{
    constexpr auto where = "OrvaneImpl::loadAppObjV2Info";

    if (apps.contains(appId))
        return;
    const QJsonObject appJson = getRendalAppConfigMgr()->getAppObj(appId);
    if (appJson.isEmpty()) {
        logInfo(where, "app objInfo empty, appId: %1", appId);
        return;
    }

    auto *app = new KAppObjv2Impl(this, appJson);
    const QStringList scenes = scenesOf(*app);
    if (hostFlag("ignoreAppScene") || isInSceneFilter(scenes)) {
        apps.insert(appId, app);
        return;
    }
    logInfo(where, "app[%1] sceneList[%2] not include in sceneFilter[%3]", appId, scenes.join(','),
            sceneFilter.values().join(','));
    delete app;
}

void OrvaneImpl::loadRemoteAppObjs()
{
    if (remoteAppsBuilt)
        return;
    bool admittedAny = false;
    for (const QString &appId : getRemoteAppIds()) {
        loadAppObjV2Info(appId);
        admittedAny = admittedAny || apps.contains(appId);
    }
    rebuildSceneMap();
    remoteAppsBuilt = admittedAny && !sceneApps.isEmpty();
}

KAppObj *OrvaneImpl::loadAppOnLookup(const QString &appId)
{
    loadAppObjV2Info(appId);
    KAppObj *app = apps.value(appId);
    if (!app || sceneApps.isEmpty())
        return app; // the lists have yet to be built, and will take it in

    if (remoteAppIds.contains(appId))
        addToScenes(appId, scenesOf(*app));
    else
        unlistedAppIds << appId;
    return app;
}

void OrvaneImpl::loadAppInfoObjs()
{
    const FloatingPointMask mask;
    for (const QString &appId : appInfos.keys())
        loadAppObjV2Info(appId);
    rebuildSceneMap();
}

void OrvaneImpl::onAppInfoUpdate(const QString &appId)
{
    outdateSearchIndex();
    auto *app = qobject_cast<KAppObjv2Impl *>(apps.value(appId));
    if (!app) {
        remoteAppsBuilt = false; // this may be the description that the last list had to do without
        return;
    }
    const QJsonObject appJson = getRendalAppConfigMgr()->getAppObj(appId);
    if (appJson.isEmpty())
        logInfo("OrvaneImpl::onAppInfoUpdate", "app: %1 object is empty", appId);
    else
        app->updateAppJson(appJson);
}

bool OrvaneImpl::isInSceneFilter(const QStringList &scenes) const
{
    return std::any_of(scenes.begin(), scenes.end(),
                       [this](const QString &scene) { return sceneFilter.contains(scene); });
}

void OrvaneImpl::addToScenes(const QString &appId, const QStringList &scenes)
{
    for (const QString &scene : scenes)
        sceneApps[scene] << appId;
}

void OrvaneImpl::rebuildSceneMap()
{
    sceneApps.clear();
    confirmedSceneApps.clear();
    unlistedAppIds -= remoteAppIds;
    for (auto app = apps.cbegin(); app != apps.cend(); ++app) {
        if (app.value()->checkIsValid() && !unlistedAppIds.contains(app.key()))
            addToScenes(app.key(), scenesOf(*app.value()));
    }
}

KAppObj *OrvaneImpl::getApp(const QString &appId)
{
    KAppObj *app = apps.value(appId);
    if (!app && onlineConfig)
        app = loadAppOnLookup(appId);
    if (!app) {
        warnOnceOfMissingApp(appId);
        return nullptr;
    }
    return app->checkIsValid() ? app : nullptr;
}

QMap<QString, KAppObj *> OrvaneImpl::getAppMapByScene(const QString &scene)
{
    if (onlineConfig)
        loadRemoteAppObjs();
    if (scene.isEmpty())
        return apps;

    QMap<QString, KAppObj *> found;
    for (const QString &appId : sceneApps.value(scene) + sceneApps.value("all")) {
        if (KAppObj *app = apps.value(appId))
            found.insert(appId, app);
    }
    return found;
}

QList<KAppObj *> OrvaneImpl::getAppListByScene(const QString &scene)
{
    const QMap<QString, KAppObj *> found = getAppMapByScene(scene);

    QList<KAppObj *> list;
    const auto addIfValid = [&list](KAppObj *app) {
        if (app && app->checkIsValid())
            list << app;
    };
    if (listsFollowAppOrder()) {
        for (const QString &appId : qAsConst(appOrder))
            addIfValid(found.value(appId));
    } else {
        std::for_each(found.begin(), found.end(), addIfValid);
    }
    return list;
}

std::function<bool(const QString &)> OrvaneImpl::sceneListTest(const QString &scene)
{
    if (onlineConfig)
        loadRemoteAppObjs();

    return [this, scene, byOrder = listsFollowAppOrder()](const QString &appId) {
        return (!byOrder || orderedAppIds.contains(appId)) && isValidAppOfScene(appId, scene);
    };
}

bool OrvaneImpl::isValidAppOfScene(const QString &appId, const QString &scene)
{
    QSet<QString> &confirmed = confirmedSceneApps[scene];
    if (confirmed.contains(appId))
        return true;

    if (!scene.isEmpty() && !sceneApps.value(scene).contains(appId)
        && !sceneApps.value("all").contains(appId))
        return false;
    KAppObj *app = apps.value(appId);
    if (!app || !app->checkIsValid())
        return false;
    confirmed.insert(appId);
    return true;
}
