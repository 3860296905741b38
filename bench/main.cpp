// Runs the benchmarks, and holds the best repetition of each against its target, if it has one.

#include "support/inprocess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>

namespace {

// One line of the printed table. `measured` and `floor` are keys such as "runApp/1000", a function
// and its size.
struct Row
{
    const char *what;
    const char *measured;
    /// What it is divided by; null for a figure that stands alone.
    const char *floor;
    // Without one, the figure is printed but cannot fail the run.
    std::optional<double> target = {};
};

// Rows that divide 10,000 apps by 1,000 show growth: 10 would be linear, so a target of 15 leaves
// some room above that, while 1.5 demands a time that hardly depends on the size.
constexpr Row kRows[] = {
    {"init to loadFinished / parsing, 1,000 apps", "localStartUp/1000", "parseFloor/1000", 3},
    {"init to loadFinished / parsing, 10,000 apps", "localStartUp/10000", "parseFloor/10000", 3},
    {"first getApp / QMap lookup, 1,000 apps", "getAppFirst/1000", "lookupFloor/1000"},
    {"first getApp / QMap lookup, 10,000 apps", "getAppFirst/10000", "lookupFloor/10000"},
    {"repeated getApp / QMap lookup, 1,000 apps", "getAppRepeated/1000", "lookupFloor/1000", 3},
    {"repeated getApp / QMap lookup, 10,000 apps", "getAppRepeated/10000", "lookupFloor/10000", 3},
    {"KB of heap an app, 1,000 apps", "heap/1000", nullptr, 8},
    {"KB of heap an app, 10,000 apps", "heap/10000", nullptr, 8},
    {"repeated runApp, 10,000 / 1,000 apps", "runApp/10000", "runApp/1000", 1.5},
    {"online start-up and list, 10,000 / 1,000", "onlineStartUp/10000", "onlineStartUp/1000", 15},
    {"all app infos, 10,000 / 1,000", "allAppInfos/10000", "allAppInfos/1000", 15},
    {"first search, few hits / scan, 1,000 apps", "searchFewHitsFirst/1000", "scanFloor/1000"},
    {"first search, few hits / scan, 10,000 apps", "searchFewHitsFirst/10000", "scanFloor/10000"},
    {"first search, all hits, 10,000 / 1,000", "searchAllHitsFirst/10000",
     "searchAllHitsFirst/1000"},
    {"repeated search, few hits / scan, 1,000 apps", "searchFewHitsRepeated/1000", "scanFloor/1000",
     2},
    {"repeated search, few hits / scan, 10,000 apps", "searchFewHitsRepeated/10000",
     "scanFloor/10000", 2},
    {"repeated search, all hits, 10,000 / 1,000", "searchAllHitsRepeated/10000",
     "searchAllHitsRepeated/1000", 15},
};

// Gathers one figure for each benchmark as its runs are reported, and prints the table from kRows
// once all are done. `allMet` begins true, can only turn false, and decides the exit status in
// main().
class TargetReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Put together by hand, because the full name would also carry parts such as
            // "/iterations:1" and "/real_time", which the keys in kRows lack.
            const std::string name = run.run_name.function_name + '/' + run.run_name.args;
            if (run.error_occurred) {
                std::printf("%s: %s\n", name.c_str(), run.error_message.c_str());
                allMet = false;
            } else if (run.run_type == Run::RT_Iteration) {
                keep(name, run);
            }
        }
    }

    void Finalize() override
    {
        std::printf("%-46s %10s %10s %7s %7s\n", "", "time, us", "against", "figure", "target");
        for (const Row &row : kRows) {
            // A filter on the command line may leave a benchmark out; its rows are then skipped
            // and do not count as missed.
            if (figures.count(row.measured) && (!row.floor || figures.count(row.floor)))
                report(row);
        }
    }

    bool allMet = true;

private:
    // Times of 120, 100 and 110 leave 100; heaps of 7.8 and 8.1 leave 8.1. The count() check is
    // needed because operator[] creates a missing figure as 0, and no time would be below that.
    void keep(const std::string &name, const Run &run)
    {
        // A time is at its truest when least disturbed. Heap is counted at its worst.
        if (const auto heap = run.counters.find("KB"); heap != run.counters.end())
            figures[name] = std::max(figures[name], heap->second.value);
        else if (!figures.count(name) || run.GetAdjustedRealTime() < figures[name])
            figures[name] = run.GetAdjustedRealTime();
    }

    void report(const Row &row)
    {
        // With 2,400 us against a floor of 1,000 the figure is 2.40, which meets a target of 3. A
        // figure equal to its target is met too.
        double figure = figures[row.measured];
        std::printf("%-46s ", row.what);
        if (row.floor) {
            std::printf("%10.0f %10.0f ", figure, figures[row.floor]);
            figure /= figures[row.floor];
        } else {
            std::printf("%21s ", "");
        }
        std::printf("%7.2f", figure);
        if (row.target) {
            const bool met = figure <= *row.target;
            std::printf(" %7g  %s", *row.target, met ? "met" : "MISSED");
            allMet = allMet && met;
        }
        std::printf("\n");
    }

    std::map<std::string, double> figures;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken out the flags it knows, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // Set before the host exists, since Qt picks its platform plugin when the GUI application is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const InProcessHost host;

    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
