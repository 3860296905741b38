#include "launch.h"

#include "commandio.h"
#include "commands.h"
#include "failure.h"

#include <QCoreApplication>
#include <QJsonObject>

Launch::Launch(Session &session, const QString &appId, KAppRunner::AppLaunchMode mode,
               const QVariantMap &switches)
{
    KAppRunner *runner = session.facade().getAppRunner();
    // A new runner fetches the icon of its load windows, which a local URL delivers by an event.
    QCoreApplication::sendPostedEvents();

    const auto context = QSharedPointer<KAppContext>::create();
    context->source = "host";
    context->switches = switches;
    accepted = runner->runApp(appId, context, this, mode);
    if (accepted)
        session.waitForLoads([this] { return result.has_value(); });
    else
        QCoreApplication::sendPostedEvents();
}

void Launch::onLaunchResult(const QString &, int launchResult, const QSharedPointer<KAppContext> &)
{
    result = launchResult;
}

void launchApp(Session &session, const QStringList &arguments)
{
    const auto mode = KAppRunner::AppLaunchMode(numberArgument(arguments.value(1, "0"), "MODE"));
    const QJsonValue switches = jsonArgument(arguments.value(2, "{}"));
    if (!switches.isObject())
        throw Failure{Failure::WrongUsage, "SWITCHES-JSON must be an object"};

    const Launch launch(session, arguments[0], mode, switches.toObject().toVariantMap());
    printJson(QJsonObject{{"accepted", launch.accepted},
                          {"result", launch.result ? QJsonValue(*launch.result) : QJsonValue()}});
}
