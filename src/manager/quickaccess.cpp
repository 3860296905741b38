// The apps that a user has pinned. The cloud service is asked for them until it has answered once;
// from then on the user is migrated, and they come from the settings.

#include "manager/orvaneimpl.h"

#include "common/account.h"
#include "common/host.h"
#include "common/log.h"
#include "manager/quickaccesscall.h"

#include <lumora/kcloudclient.h>
#include <lumora/utilities.h>
#include <vantor/settings.h>

#include <QtEndian>

namespace {

constexpr char kMigratedKey[] = "hasmigrate";
constexpr char kDataGroup[] = "data";

// In a settings name either slash would lead into another group. Their stand-ins are characters
// that Unicode keeps out of all texts, so that every other id can be stored as it is.
constexpr QChar kStoredSlash(0xFDD0);
constexpr QChar kStoredBackslash(0xFDD1);

QString idToSettingsName(QString id)
{
    return id.replace('/', kStoredSlash).replace('\\', kStoredBackslash);
}

QString settingsNameToId(QString name)
{
    return name.replace(kStoredSlash, '/').replace(kStoredBackslash, '\\');
}

/// The plugin settings, opened at the group of one user.
struct UserSettings : vantor::KPluginsSettings
{
    explicit UserSettings(const QString &userId) : KPluginsSettings(UserScope)
    {
        beginGroup("orvane/quickaccessapp");
        beginGroup(idToSettingsName(userId));
    }
};

/// The cloud service answers for whoever is signed in, not for whom it is asked about.
bool isAnotherUserSignedIn(const QString &userId)
{
    const QString signedIn = currentSorelUserId();
    return !userId.isEmpty() && !signedIn.isEmpty() && signedIn != userId;
}

bool hasWideTexts(const GetQuickAccessListResult &result)
{
    const auto forceUtf8 = result.extras.find("forceUtf8Flag");
    if (forceUtf8 != result.extras.end()
        && (forceUtf8->second == "true" || forceUtf8->second == "1"))
        return false;
    return result.wideText;
}

QString decodeText(const std::string &bytes, bool wide)
{
    if (!wide)
        return QString::fromStdString(bytes);
    QString text(int(bytes.size() / sizeof(quint16)), Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    return text;
}

/// Empty for an item that is no app.
QString appIdOf(const GetQuickAccessListResult::Item &item, bool wide)
{
    if (!equalsIgnoringCase(decodeText(item.type, wide), "app"))
        return {};
    for (const auto &[key, value] : item.extras) {
        if (key == "appId" || decodeText(key, wide) == QLatin1String("appId"))
            return decodeText(value, wide);
    }
    return {};
}

} // namespace

bool OrvaneImpl::queryQuickAccessApps(const ConfigTask &task)
{
    const QString userId = task.args.toString();
    const bool migrated = UserSettings(userId).value(kMigratedKey, false).toBool();

    QString requestId;
    if (migrated) {
        requestId = newRequestId();
        QMetaObject::invokeMethod(this, "onQueryQuickAccessApps", Qt::QueuedConnection,
                                  Q_ARG(QString, requestId),
                                  Q_ARG(QStringList, loadLocalQuickAccessList(userId)));
    } else if (KCloudClient *client = hostService(&KCoreApplication::cloudClient)) {
        requestId = callGetQuickAccessList(*client, this, "onGetQuickAccessList");
    }
    if (requestId.isEmpty())
        return false;

    logInfo("OrvaneImpl::queryQuickAccessApps", "%1. userId: %2, requestId: %3, queryId: %4",
            migrated ? "query local quickAccess infos" : "query quickAccess infos", userId,
            requestId, task.queryId);
    beginRequest(requestId, {{"args", userId},
                             {"queryId", task.queryId},
                             {"anotherUser", isAnotherUserSignedIn(userId)}});
    return true;
}

void OrvaneImpl::onQueryQuickAccessApps(const QString &requestId, const QStringList &appIds)
{
    constexpr auto where = "OrvaneImpl::onQueryQuickAccessApps";

    const auto request = acceptAnswer(where, "query local qucickAccess infos", requestId);
    if (!request)
        return;
    logInfo(where,
            "query local qucickAccess infos finished, requestId: %1, queryId: %2, userId: %3, "
            "appIdList: %4, elapsed time: %5ms",
            requestId, request->queryId, request->record["args"].toString(), appIds.join('|'),
            request->elapsedMs);
    finishQuickAccessTask(request->queryId, appIds);
}

void OrvaneImpl::onGetQuickAccessList(bool ok, const QString &requestId,
                                      const GetQuickAccessListResult &result)
{
    constexpr auto where = "OrvaneImpl::onGetQuickAccessList";

    const auto request = acceptAnswer(where, "query qucickAccess infos", requestId);
    if (!request)
        return;

    // Storing migrates the user for good, so an empty list is believed only when nothing at all
    // speaks of a failure.
    const bool statusOk = result.status == 0;
    const QString userId = request->record["args"].toString();
    const bool isTheirs =
        !request->record["anotherUser"].toBool() && !isAnotherUserSignedIn(userId);
    QStringList appIds;
    if (isTheirs && (result.items.empty() ? ok && statusOk : ok || statusOk)) {
        const bool wide = hasWideTexts(result);
        for (const GetQuickAccessListResult::Item &item : result.items)
            appIds << appIdOf(item, wide);
        saveQuickAccessList(userId, appIds);
    }
    logInfo(where,
            "query qucickAccess infos finished. requestId: %1, queryId: %2, userId: %3, "
            "appIdList:%4, elapsed time: %5ms",
            requestId, request->queryId, userId, appIds.join('|'), request->elapsedMs);
    finishQuickAccessTask(request->queryId, appIds);
}

void OrvaneImpl::finishQuickAccessTask(const QString &queryId, const QStringList &appIds)
{
    const QString json = JsonHelper::convertQJsonToString(QJsonArray::fromStringList(appIds));
    if (announce(queryId, AppMgr::QueryQuickAccessApp, json))
        processConfigTask();
}

QStringList OrvaneImpl::loadLocalQuickAccessList(const QString &userId) const
{
    if (quickAccessCache.contains(userId))
        return quickAccessCache[userId];

    UserSettings settings(userId);
    settings.beginGroup(kDataGroup);
    // Of the ids that share a position, the one listed last comes first.
    QMultiMap<int, QString> byPosition;
    for (const QString &name : settings.childKeys())
        byPosition.insert(settings.value(name).toInt(), settingsNameToId(name));
    return byPosition.values();
}

void OrvaneImpl::saveQuickAccessList(const QString &userId, const QStringList &appIds)
{
    UserSettings settings(userId);
    settings.setValue(kMigratedKey, true);
    settings.beginGroup(kDataGroup);
    for (int position = 0; position < appIds.size(); ++position) {
        if (!appIds[position].isEmpty())
            settings.setValue(idToSettingsName(appIds[position]), position);
    }
    quickAccessCache.insert(userId, appIds);
}
