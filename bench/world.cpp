/*
 * Generates catalogues of apps and sets up the shipped library on them for a benchmark. A World
 * picks the sandbox for its mode and size, points this process at it, and only then has the
 * library create its manager. The destructor takes the manager down again, while the sandbox stays
 * for the next World of that kind.
 */
#include "world.h"

#include "support/sandbox.h"

#include <lumora/setup.h>
#include <vantor/setup.h>

#include <QLibrary>

#include <map>

namespace {

QJsonObject secondGenerationApp(int number)
{
    return json(
        QString("{'baseInfo': {'appId': '%1', 'buildId': 1, 'appName': 'Tool %2', "
                "'appDesc': 'Helps with the documents of team %2', 'dependEnv': ['scrivel'], "
                "'iconCollection': {'appCenterIcon': 'https://icons.example.com/%1.png'}}, "
                "'runEnvInfo': {'buildId': 1, 'appClassify': {'appType': 'webApp', "
                "'webAppUrl': 'https://apps.example.com/%1'}}, "
                "'schemes': [{'schemeId': 1%2, 'buildId': 1, 'schemeType': 'appCenter', "
                "'action': 'open', 'text': 'Open tool %2'}]}")
            .arg(appIdOf(number), QString::number(number)));
}

// Fills a sandbox at the first request for a mode and size and returns the same one afterwards, so
// a catalogue is generated once per process. References stay valid because a std::map does not
// move its entries.
Sandbox &sandboxFor(Mode mode, int appCount)
{
    static std::map<std::pair<Mode, int>, Sandbox> sandboxes;
    const auto [entry, isNew] = sandboxes.try_emplace({mode, appCount});
    Sandbox &sandbox = entry->second;
    if (!isNew)
        return sandbox;

    QList<QJsonObject> apps;
    for (int number = 0; number < appCount; ++number)
        apps << (mode == Mode::Local ? firstGenerationApp(number) : secondGenerationApp(number));
    if (mode == Mode::Local)
        sandbox.installApps(apps);
    else
        sandbox.publishApps(apps);
    return sandbox;
}

// Resolving a name also loads the library, which then stays loaded until the process ends.
void callExport(const char *name)
{
    const QFunctionPointer function = QLibrary::resolve(ADDONS_DIR "/orvane/orvane.so", name);
    if (!function)
        qFatal("The library does not load");
    function();
}

} // namespace

QString appIdOf(int number)
{
    // 42 becomes "app00042". The fixed width keeps ids in numeric order when sorted as text, up to
    // 99999.
    return QString("app%1").arg(number, 5, 10, QChar('0'));
}

// The search benchmarks rely on the two keywords for their numbers of hits: "helper" is common to
// all apps, the other belongs to one.
QJsonObject firstGenerationApp(int number)
{
    return json(QString("{'id': '%1', 'name': 'Tool %2', 'plugin_type': 'pluginApp', 'mode': 1, "
                        "'description': 'Helps with the documents of team %2', "
                        "'scenes': ['scrivel', 'tabbel'], 'categorys': ['office'], "
                        "'enable_search': true, 'search_keywords': ['helper', 'key-%1'], "
                        "'need_login': false, 'launcher_type': 'webapp', "
                        "'appcenter_icon': 'app_%1', 'navigation_icon': 'nav_%1', "
                        "'webapp_url': 'https://apps.example.com/%1', 'extends': {'icon_url': "
                        "[{'iconName': 'app_%1', 'url': 'https://icons.example.com/%1.png'}]}}")
                    .arg(appIdOf(number), QString::number(number)));
}

World::World(Mode mode, int appCount)
{
    Sandbox &sandbox = sandboxFor(mode, appCount);
    sandbox.useInThisProcess();
    vantor::setup::setSwitch("Orvane", "onlineConfig", mode == Mode::Online);
    lumora::setup::setRemoteDir(sandbox.profile("remote"));

    callExport("CreateAppImplInst");
    facade = Orvane::getInstance();
}

World::~World()
{
    facade->unInit();
    callExport("DestroyAppImplInst");
}

void World::load()
{
    // await() connects before it calls init(), and its queued quit() still ends the loop when the
    // signal comes during init() itself.
    await(&Orvane::loadFinished, [this] { facade->init(); });
}
