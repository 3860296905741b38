#include "tour.h"

#include "commandio.h"
#include "launch.h"

#include <lumora/kappobj.h>
#include <vantor/product.h>

#include <QDir>

namespace {

constexpr char kTourApp[] = "mindmap";

void showCatalogue(Session &session)
{
    constexpr int kIdWidth = 14;

    const QList<KAppObj *> apps = session.facade().getAppListByScene({});
    printLine(QString("The catalogue has %1 apps:").arg(apps.size()));
    for (const KAppObj *app : apps) {
        printLine("  " + app->id().leftJustified(kIdWidth) + app->name() + " - "
                  + app->getPropertyString("description"));
    }
}

QString outcomeOf(const Launch &launch)
{
    if (!launch.accepted)
        return "The request was refused.";
    if (!launch.result)
        return "The launch ended without a result.";
    const QStringList meanings{{}, "launched", "failed", "cancelled"};
    return QString("Result %1: %2.").arg(*launch.result).arg(meanings.value(*launch.result));
}

void showLaunch(Session &session, const KAppObj *app)
{
    printLine("\nLaunching " + app->name() + ':');
    if (!app->pluginDirPath().isEmpty())
        printLine("  Its plugin is installed already, in " + app->pluginDirPath());
    else if (!app->pluginName().isEmpty())
        printLine("  Its plugin is not installed, and is fetched behind the load window.");

    const QObject listener;
    QObject::connect(app, &KAppObj::loadSuccess, &listener,
                     [] { printLine("  The plugin is loaded; calling the app's entry point."); });
    printLine("  " + outcomeOf(Launch(session, app->id())));
}

} // namespace

void giveTour(Session &session)
{
    showCatalogue(session);
    if (const KAppObj *app = session.facade().getApp(kTourApp))
        showLaunch(session, app);

    printLine("\nThe log, the telemetry and what the app was given are in "
              + QDir::cleanPath(vantor::dirs::officeHome()));
    printLine("Try \"launch scanner\" or \"launch approvals\" next; --help lists the commands.");
}
