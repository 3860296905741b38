#include "common/namedmutexlock.h"
#include "support/testing.h"

#include <win32/setup.h>

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class NamedMutex : public testing::Test, public Sandbox
{
protected:
    NamedMutex() { win32::setup::setMutexDir(home("mutexes")); }

    /// Starts a process that does `work` and ends without any clean-up.
    static pid_t inChildProcess(const std::function<void()> &work)
    {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        return child;
    }
};

TEST_F(NamedMutex, ProcessesAndThreadsTakeTurnsAndAnOwnerMayReenter)
{
    constexpr int kRounds = 200;
    const auto count = [this] {
        for (int i = 0; i < kRounds; ++i) {
            const NamedMutexLock outer("counter");
            {
                const NamedMutexLock inner("counter");
            }
            writeFile(home("count"), QByteArray::number(readFile(home("count")).toInt() + 1));
        }
    };
    const pid_t child = inChildProcess(count);
    std::thread thread(count);
    count();
    thread.join();
    waitpid(child, nullptr, 0);
    EXPECT_EQ(readFile(home("count")).toInt(), 3 * kRounds);
}

TEST_F(NamedMutex, MutexOfADeadHolderIsTakenAndReleased)
{
    const auto dieHolding = [] {
        const NamedMutexLock lock("orphan");
        _exit(0);
    };
    waitpid(inChildProcess(dieHolding), nullptr, 0);

    EXPECT_TRUE(NamedMutexLock("orphan").isHeld());
    std::thread([] { EXPECT_TRUE(NamedMutexLock("orphan").isHeld()); }).join();
}

TEST_F(NamedMutex, MutexThatCannotBeMadeIsNotHeld)
{
    ASSERT_TRUE(QDir(home("mutexes")).removeRecursively());
    EXPECT_FALSE(NamedMutexLock("impossible").isHeld());
}

} // namespace
