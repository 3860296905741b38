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
    benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

/// Times `work` on a fresh manager in each iteration, leaving out its creation and destruction.
template <class Work>
void onFreshManagers(State &state, Mode mode, Work work)
{
    std::optional<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.emplace(mode, appCount(state));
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
    onFreshManagers(state, Mode::Local, [](World &world) { world.load(); });
}
BENCHMARK(localStartUp)->Apply(bothSizes);

void heap(State &state)
{
    const auto bytesInUse = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    onFreshManagers(state, Mode::Local, [&](World &world) {
        const double before = bytesInUse();
        world.load();
        state.counters["KB"] = (bytesInUse() - before) / appCount(state) / 1000;
    });
}
BENCHMARK(heap)->Apply(bothSizes)->Iterations(1);

void lookupFloor(State &state)
{
    QMap<QString, void *> map;
    for (const QString &id : appIds(state))
        map.insert(id, &map);

    const QStringList ids = appIds(state);
    for (auto _ : state) {
        for (const QString &id : ids)
            DoNotOptimize(map.value(id));
    }
}
BENCHMARK(lookupFloor)->Apply(bothSizes);

void getApp(State &state)
{
    World world(Mode::Local, appCount(state));
    world.load();

    const QStringList ids = appIds(state);
    for (auto _ : state) {
        for (const QString &id : ids)
            DoNotOptimize(world.facade->getApp(id));
    }
}
BENCHMARK(getApp)->Apply(bothSizes);

void runApp(State &state)
{
    World world(Mode::Local, appCount(state));
    world.load();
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
    onFreshManagers(state, Mode::Online, [&](World &world) {
        world.load();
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

constexpr char kRareKeyword[] = "KEY-APP0012";
constexpr int kRareHits = 10;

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

void search(State &state, const QString &keyword, int expectedHits)
{
    World world(Mode::Local, appCount(state));
    world.load();

    int hits = 0;
    const QObject listener;
    QObject::connect(world.facade, &Orvane::appSearchFinished, &listener,
                     [&hits](const QString &, const QVariantMap &found) { hits = found.size(); });
    const auto searchOnce = [&] {
        world.await(&Orvane::appSearchFinished,
                    [&] { world.facade->search(keyword, "scrivel", AppMgr::appCenter); });
    };

    searchOnce(); // builds the index
    if (hits != expectedHits)
        state.SkipWithError("the search found something else");
    for (auto _ : state)
        searchOnce();
}

void searchFewHits(State &state)
{
    search(state, kRareKeyword, kRareHits);
}
BENCHMARK(searchFewHits)->Apply(bothSizes);

void searchAllHits(State &state)
{
    search(state, "helper", appCount(state));
}
BENCHMARK(searchAllHits)->Apply(bothSizes);

} // namespace
