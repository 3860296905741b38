// The commands that read and update the catalogue.

#include "commandio.h"
#include "commands.h"

#include <lumora/kappobj.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Plain text such as app00001 is passed on as it is. ["a", "b"] becomes a string list, "a" in
// quotes a string, and an object such as {"envType": "x", "scenes": ["y"]} an EnvScenes.
QVariant taskArgument(const QString &text)
{
    // A shell takes the quotes off a JSON text.
    if (!text.contains(QRegularExpression("^\\s*[\"[{]")))
        return text;

    const QJsonValue json = jsonArgument(text);
    if (json.isObject()) {
        return QVariant::fromValue(AppMgr::EnvScenes(json["envType"].toString(),
                                                     json["scenes"].toVariant().toStringList()));
    }
    return json.isArray() ? QVariant(json.toVariant().toStringList()) : json.toVariant();
}

} // namespace

void listApps(Session &session, const QStringList &arguments)
{
    QJsonArray ids;
    // Without SCENE, value(0) yields an empty string instead of failing.
    for (const KAppObj *app : session.facade().getAppListByScene(arguments.value(0)))
        ids << app->id();
    printJson(ids);
}

void getProperty(Session &session, const QStringList &arguments)
{
    const KAppObj *app = session.facade().getApp(arguments[0]);
    // For an unknown app the variant is invalid, which is printed as null.
    printJson(QJsonValue::fromVariant(app ? app->getProperty(arguments[1].toUtf8()) : QVariant()));
}

void updateConfig(Session &session, const QStringList &arguments)
{
    const auto type = AppMgr::TaskType(numberArgument(arguments[0], "TYPE"));
    const QVariant argument = arguments.size() > 1 ? taskArgument(arguments[1]) : QVariant();

    // Answers are kept by id because one may come before updateAppConfig() has returned the id to
    // look for. Only the first for each id counts.
    QHash<QString, QByteArray> firstAnswers;
    // Ends the connection on return, before the captured map is destroyed.
    const QObject listener;
    QObject::connect(&session.facade(), &Orvane::updateAppConfigFinished, &listener,
                     [&](const QString &queryId, AppMgr::TaskType, const QByteArray &data) {
                         if (!firstAnswers.contains(queryId))
                             firstAnswers.insert(queryId, data);
                     });

    const QString queryId = session.facade().updateAppConfig(type, argument);
    // An empty id is not waited for.
    if (queryId.isEmpty() || !session.waitUntil([&] { return firstAnswers.contains(queryId); })) {
        printJson(QJsonObject{{"finished", false}});
        return;
    }
    // The detour over QVariant takes an object or an array alike, and turns unreadable data into
    // null.
    const QVariant data = QJsonDocument::fromJson(firstAnswers[queryId]).toVariant();
    printJson(QJsonObject{{"finished", true}, {"data", QJsonValue::fromVariant(data)}});
}
