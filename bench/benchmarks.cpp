/*
 * Times the manager behind the Orvane facade on generated catalogues of two sizes, next to bare Qt
 * work that serves as a floor. What happens once per manager goes through onFreshManagers, which
 * builds a new World outside the timed part; the repeated benchmarks build one World and loop on
 * it. Some check their result and call SkipWithError when it is wrong, which the reporter in
 * bench/main.cpp counts as a failure.
 */
#include "world.h"

#include <lumora/kappobj.h>
#include <lumora/kapprunner.h>

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <optional>

#include <malloc.h>

using benchmark::DoNotOptimize;
using benchmark::State;

namespace {

int appCount(const State &state)
{
    return int(state.range(0));
}

/// Runs a benchmark with both sizes of catalogue, timed by the clock on the wall.
void bothSizes(benchmark::internal::Benchmark *benchmark)
{
    // Wall time is used because the work may wait in an event loop, where CPU time stands still.
    // The arguments become the "/1000" and "/10000" in the names that the reporter looks up.
    benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

enum Preparation { OnlyCreated, Loaded };

/// Times `work` on a fresh manager in each iteration, leaving out its preparation and destruction.
template <class Work>
void onFreshManagers(State &state, Mode mode, Preparation preparation, Work work)
{
    // Lives outside the loop, so a World is destroyed by the next emplace(), while the timer is
    // paused, or after the loop. emplace() destroys the old one before it builds the new one, so
    // their managers do not overlap.
    std::optional<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.emplace(mode, appCount(state));
        if (preparation == Loaded)
            world->load();
        // The allocator merges the last manager's freed blocks only at the next large request.
        DoNotOptimize(QByteArray(100'000, Qt::Uninitialized));
        state.ResumeTiming();
        work(*world);
    }
}

QStringList appIds(const State &state)
{
    QStringList ids;
    for (int number = 0; number < appCount(state); ++number)
        ids << appIdOf(number);
    return ids;
}

// The floor for localStartUp: each app's text is parsed by itself and turned into a map, with
// nothing kept.
void parseFloor(State &state)
{
    QByteArrayList texts;
    for (int number = 0; number < appCount(state); ++number)
        texts << QJsonDocument(firstGenerationApp(number)).toJson(QJsonDocument::Compact);

    for (auto _ : state) {
        for (const QByteArray &text : qAsConst(texts))
            DoNotOptimize(QJsonDocument::fromJson(text).object().toVariantMap());
    }
}
BENCHMARK(parseFloor)->Apply(bothSizes);

void localStartUp(State &state)
{
    onFreshManagers(state, Mode::Local, OnlyCreated, [](World &world) { world.load(); });
}
BENCHMARK(localStartUp)->Apply(bothSizes);

void heap(State &state)
{
    // uordblks counts the bytes handed out from the heap, hblkhd those in blocks mapped on their
    // own; without the second, large blocks would be missed.
    const auto bytesInUse = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    onFreshManagers(state, Mode::Local, OnlyCreated, [&](World &world) {
        const double before = bytesInUse();
        world.load();
        // Growth of 8,000,000 bytes with 1,000 apps gives 8. The reporter looks for the name "KB"
        // and then ignores the time.
        state.counters["KB"] = (bytesInUse() - before) / appCount(state) / 1000;
    });
}
BENCHMARK(heap)->Apply(bothSizes)->Iterations(1);

void lookupFloor(State &state)
{
    QMap<QString, void *> map;
    for (const QString &id : appIds(state))
        map.insert(id, &map);

    // Built a second time, so that the strings looked up share no data with the map's keys.
    const QStringList ids = appIds(state);
    for (auto _ : state) {
        for (const QString &id : ids)
            DoNotOptimize(map.value(id));
    }
}
BENCHMARK(lookupFloor)->Apply(bothSizes);

void lookUp(World &world, const QStringList &ids)
{
    for (const QString &id : ids)
        DoNotOptimize(world.facade->getApp(id));
}

/// The first lookup of an app decides whether it is valid.
void getAppFirst(State &state)
{
    const QStringList ids = appIds(state);
    onFreshManagers(state, Mode::Local, Loaded, [&](World &world) { lookUp(world, ids); });
}
// One iteration, since each needs a full untimed load and the library would otherwise repeat it
// until the short timed parts add up.
BENCHMARK(getAppFirst)->Apply(bothSizes)->Iterations(1);

void getAppRepeated(State &state)
{
    World world(Mode::Local, appCount(state));
    world.load();

    const QStringList ids = appIds(state);
    // Takes the cost of the first lookups, which getAppFirst measures, out of the loop.
    lookUp(world, ids);
    for (auto _ : state)
        lookUp(world, ids);
}
BENCHMARK(getAppRepeated)->Apply(bothSizes);

void runApp(State &state)
{
    World world(Mode::Local, appCount(state));
    world.load();
    // From the middle of the catalogue: app00500 of 1,000, app05000 of 10,000.
    const QString appId = appIdOf(appCount(state) / 2);
    world.facade->getApp(appId)->load(0, false);

    for (auto _ : state) {
        const auto context = QSharedPointer<KAppContext>::create();
        if (!world.facade->getAppRunner()->runApp(appId, context, nullptr, KAppRunner::Normal))
            state.SkipWithError("the launch was refused");
    }
}
BENCHMARK(runApp)->Apply(bothSizes);

void onlineStartUp(State &state)
{
    onFreshManagers(state, Mode::Online, OnlyCreated, [&](World &world) {
        world.load();
        // Each second-generation app names "scrivel" in its dependEnv, so the list must be as long
        // as the catalogue. Listing is part of the measured time.
        if (world.facade->getAppListByScene("scrivel").size() != appCount(state))
            state.SkipWithError("apps are missing");
    });
}
BENCHMARK(onlineStartUp)->Apply(bothSizes);

void allAppInfos(State &state)
{
    World world(Mode::Online, appCount(state));
    world.load();

    const QStringList ids = appIds(state);
    for (auto _ : state) {
        world.await(&Orvane::updateAppConfigFinished,
                    [&] { world.facade->updateAppConfig(AppMgr::QueryAppInfoList, ids); });
    }
}
BENCHMARK(allAppInfos)->Apply(bothSizes);

constexpr char kCommonKeyword[] = "helper";
// Matches the keywords key-app00120 to key-app00129, so ten apps in either size of catalogue, and
// only if the search ignores case.
constexpr char kRareKeyword[] = "KEY-APP0012";
constexpr int kRareHits = 10;

// The floor for searches: a plain filter over four strings for each app, its name, its description
// and its two keywords.
void scanFloor(State &state)
{
    QStringList texts;
    for (int number = 0; number < appCount(state); ++number) {
        const QJsonObject app = firstGenerationApp(number);
        texts << app["name"].toString() << app["description"].toString()
              << app["search_keywords"].toVariant().toStringList();
    }

    const QString keyword = kRareKeyword;
    for (auto _ : state)
        DoNotOptimize(texts.filter(keyword, Qt::CaseInsensitive));
}
BENCHMARK(scanFloor)->Apply(bothSizes);

void search(World &world, const QString &keyword)
{
    world.await(&Orvane::appSearchFinished,
                [&] { world.facade->search(keyword, "scrivel", AppMgr::appCenter); });
}

void checkedSearch(State &state, World &world, const QString &keyword, int expectedHits)
{
    int hits = 0;
    // Declared after `hits`, so it is destroyed first and ends the connection while the captured
    // variable still exists.
    const QObject listener;
    QObject::connect(world.facade, &Orvane::appSearchFinished, &listener,
                     [&hits](const QString &, const QVariantMap &found) { hits = found.size(); });
    search(world, keyword);
    if (hits != expectedHits)
        state.SkipWithError("the search found something else");
}

/// The first search builds the index, decides which apps are valid, and finds their scenes.
void firstSearch(State &state, const QString &keyword, int expectedHits)
{
    onFreshManagers(state, Mode::Local, Loaded,
                    [&](World &world) { checkedSearch(state, world, keyword, expectedHits); });
}

void repeatedSearch(State &state, const QString &keyword, int expectedHits)
{
    World world(Mode::Local, appCount(state));
    world.load();

    // Pays for the index and checks the hits once; the loop then repeats the same search
    // unchecked.
    checkedSearch(state, world, keyword, expectedHits);
    for (auto _ : state)
        search(world, keyword);
}

void searchFewHitsFirst(State &state)
{
    firstSearch(state, kRareKeyword, kRareHits);
}
BENCHMARK(searchFewHitsFirst)->Apply(bothSizes)->Iterations(1);

void searchFewHitsRepeated(State &state)
{
    repeatedSearch(state, kRareKeyword, kRareHits);
}
BENCHMARK(searchFewHitsRepeated)->Apply(bothSizes);

void searchAllHitsFirst(State &state)
{
    // Each first-generation app has the keyword "helper", so all of them must be found.
    firstSearch(state, kCommonKeyword, appCount(state));
}
BENCHMARK(searchAllHitsFirst)->Apply(bothSizes)->Iterations(1);

void searchAllHitsRepeated(State &state)
{
    repeatedSearch(state, kCommonKeyword, appCount(state));
}
BENCHMARK(searchAllHitsRepeated)->Apply(bothSizes);

} // namespace
