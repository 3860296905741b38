#include "support/inprocess.h"
#include "support/testing.h"

#include <lumora/orvane.h>
#include <lumora/setup.h>
#include <vantor/setup.h>

#include <QLibrary>
#include <QProcess>

namespace {

class Exports : public testing::Test, public InProcessHost
{
protected:
    void create() { library.resolve("CreateAppImplInst")(); }
    void destroy() { library.resolve("DestroyAppImplInst")(); }

    QLibrary library{ADDONS_DIR "/orvane/orvane.so"};
};

TEST_F(Exports, AreTheFourFunctionsAndNothingElse)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--just-symbols", library.fileName()});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAll().simplified(),
              "AcceptHostMessage CreateAppImplInst DestroyAppImplInst GetExtensionJsApiObj");

    const auto accept =
        reinterpret_cast<int (*)(int, void *, void *)>(library.resolve("AcceptHostMessage"));
    EXPECT_EQ(accept(7, nullptr, nullptr), 100);
}

TEST_F(Exports, KeepOneManagerAtATimeThroughSeveralLives)
{
    installApps({json("{'id': 'notes'}")});
    destroy();

    for (int life = 0; life < 2; ++life) {
        ASSERT_EQ(Orvane::getInstance(), nullptr);
        create();
        Orvane *facade = Orvane::getInstance();
        ASSERT_NE(facade, nullptr);
        EXPECT_FALSE(facade->isLoaded());

        QSignalSpy loaded(facade, &Orvane::loadFinished);
        facade->init();
        ASSERT_TRUE(waitUntil([&] { return loaded.size() == 1; }));
        create();
        EXPECT_NE(facade->getApp("notes"), nullptr);

        facade->unInit();
        EXPECT_FALSE(QFile::exists(":/applist.json"));
        destroy();
    }
}

TEST_F(Exports, LeaveNothingDanglingWhenTheHostUnloadsTheLibrary)
{
    installApps({json("{'id': 'notes'}")});
    create();
    Orvane *facade = Orvane::getInstance();
    // These leave a parse task, a search task and the removal manager with the host.
    facade->init();
    facade->search("notes", {}, AppMgr::appCenter);
    facade->getAppRunner();
    facade->unInit();
    destroy();

    EXPECT_TRUE(library.unload());
    EXPECT_TRUE(waitUntil([this] { return isSchedulerIdle(); }));
}

TEST_F(Exports, DestroyAManagerThatStillWaitsToLoad)
{
    vantor::setup::setSwitch("Orvane", "waitRnlInit", true);
    lumora::setup::setPluginManagerLoaded(false);
    create();
    Orvane::getInstance()->init();
    destroy();

    lumora::setup::setPluginManagerLoaded(true);
    drainEvents();
    EXPECT_THAT(logged("doLoad"), IsEmpty());
}

} // namespace
