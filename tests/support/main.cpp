#include "support/testing.h"

namespace {

/// The library decides some things once for each process, so a second case would see the first's.
class OneCaseEachProcess : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest &tests) override
    {
        if (tests.test_to_run_count() > 1) {
            std::cerr << "Each case needs a process of its own: use ctest or --gtest_filter.\n";
            std::exit(EXIT_FAILURE);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Nothing of the user's is seen or touched: no display, language, proxy or home.
    const QTemporaryDir userHome;
    for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(userHome.path()));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "http_proxy", "all_proxy"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneCaseEachProcess);
    return RUN_ALL_TESTS();
}
