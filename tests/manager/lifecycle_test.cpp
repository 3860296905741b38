#include "appobj/kappobjimpl.h"
#include "support/fixture.h"

#include <lumora/kappiconloader.h>
#include <lumora/orvane.h>
#include <vantor/perfproxy.h>

namespace {

constexpr int kProject = 119;

class Lifecycle : public Fixture
{
protected:
    void create() { manager = std::make_unique<OrvaneImpl>(nullptr); }

    void waitForEverything()
    {
        goOnline();
        vantor::setup::setSwitch("Orvane", "waitRnlInit", true);
        vantor::setup::setSupport("Rendal");
    }
};

TEST_F(Lifecycle, InitRunsOnceInsideAPerformanceSection)
{
    PerfProxy::g_perfToolEnabled = true;
    installApps({json("{'id': 'a'}")});
    create();
    const QSignalSpy inited(Orvane::getInstance(), &Orvane::initFinished);
    EXPECT_FALSE(manager->isInited());

    startManager();
    EXPECT_THAT(vantor::setup::perfTrace(),
                ElementsAre("+AppFram_AppMgr_Init", "-AppFram_AppMgr_Init"));
    manager->init();
    EXPECT_TRUE(manager->isInited());
    EXPECT_THAT(inited, SizeIs(1));
    EXPECT_THAT(logged("info orvane [OrvaneImpl::doLoad] Orvane begin doLoad."), SizeIs(1));
}

TEST_F(Lifecycle, WaitsForThePluginManagerAndThenForTheRemoteService)
{
    waitForEverything();
    lumora::setup::setPluginManagerLoaded(false);
    lumora::setup::setRemoteProjectInited(kProject, false);
    create();
    const QSignalSpy loaded(manager.get(), &OrvaneImpl::loadFinished);

    manager->init();
    lumora::setup::setPluginManagerLoaded(true);
    lumora::setup::setRemoteProjectInited(60, true);
    EXPECT_THAT(logged("KOfficeNavAppEntry OrvaneImpl::onPluginMgrLoadFinished"), SizeIs(1));
    EXPECT_FALSE(manager->isLoaded());

    lumora::setup::setRemoteProjectInited(kProject, true);
    EXPECT_TRUE(manager->isLoaded());

    // Reports that come twice load again, but the end of loading is announced once.
    lumora::setup::setRemoteProjectInited(kProject, true);
    lumora::setup::setPluginManagerLoaded(true);
    EXPECT_THAT(loaded, SizeIs(1));
    EXPECT_THAT(logged("all app load finished"), SizeIs(1));
    EXPECT_THAT(eventField("vas_orvane_init", "available"), ElementsAre("true"));
}

TEST_F(Lifecycle, RemoteServiceIsNotWaitedForWithoutItsSwitch)
{
    waitForEverything();
    vantor::setup::setSupport("Rendal", false);
    lumora::setup::setRemoteProjectInited(kProject, false);
    create();
    manager->init();
    EXPECT_TRUE(manager->isLoaded());
}

TEST_F(Lifecycle, WhatTheProcessLacksIsNotWaitedFor)
{
    installCatalogue({{"appidlist/appidlist.json", "{'apps': [{'appId': 'a'}]}"},
                      {"appinfo/a.json", appV2("a")}});
    vantor::setup::setSwitch("Orvane", "onlineConfig", true);
    vantor::setup::setSwitch("Orvane", "waitRnlInit", true);
    vantor::setup::setSupport("Rendal");
    for (const Service service : {Service::PluginManager, Service::IconLoader, Service::Translators,
                                  Service::DcInfo, Service::Facade})
        lumora::setup::withhold(service);

    startManager();
    EXPECT_THAT(idsOf(manager->getAppListByScene("")), ElementsAre("a"));
    EXPECT_EQ(update(AppMgr::QueryAppIdList), R"(["a"])");
    manager->addIconUrl("icon", "qrc:/icon.svg");
    EXPECT_TRUE(manager->getIcon("icon", true).isNull());
    EXPECT_THAT(manager->getIconLocalPath("icon"), IsEmpty());
}

TEST_F(Lifecycle, ServiceClientThatAppearsLaterHoldsUpNoUpdate)
{
    vantor::setup::setSwitch("Orvane", "onlineConfig", true);
    startManager();

    goOnline();
    publishApps({appV2("a")});
    EXPECT_EQ(update(AppMgr::QueryAppIdList), R"(["a"])");
}

TEST_F(Lifecycle, ManagerMayBeDestroyedFromItsOwnSignals)
{
    goOnline();
    using Connect = std::function<void(std::function<void()>)>;
    const auto at = [this](auto signal) -> Connect {
        return [this, signal](auto slot) { QObject::connect(manager.get(), signal, slot); };
    };
    for (const Connect &connect : {at(&OrvaneImpl::initFinished), at(&OrvaneImpl::loadFinished),
                                   at(&OrvaneImpl::updateAppConfigFinished)}) {
        create();
        connect([this] { manager.reset(); });
        manager->init();
        EXPECT_EQ(manager, nullptr);
        EXPECT_EQ(Orvane::getInstance(), nullptr);
        drainEvents();
    }
}

TEST_F(Lifecycle, SuffixedResourceFolderIsUsedOnlyWhenItExists)
{
    vantor::setup::setSupport("OrvaneAddPathSuffixes");
    installApps({json("{'id': 'pro'}")});
    startManager();
    EXPECT_NE(manager->getApp("pro"), nullptr);
    manager->unInit();
    manager.reset();

    ASSERT_TRUE(QDir().rename(profile("addons/pelnor"), profile("addons/pelnor_pro")));
    installApps({json("{'id': 'plain'}")});
    startManager();
    EXPECT_THAT(idsOf(manager->getAppListByScene("")), ElementsAre("pro"));
}

TEST_F(Lifecycle, TranslationsLastFromLoadingToUnInit)
{
    installApps({json("{'id': 'a', 'name': '@mindmap.name'}")});
    const QString translations = "addons/pelnor/mui/en_US/pelnor.qm";
    writeFile(profile(translations), readFile(SOURCE_DIR "/examples/local/" + translations));

    startManager();
    EXPECT_EQ(manager->getApp("a")->name(), "Mind Map");
    manager->unInit();
    EXPECT_EQ(KAppObj::tr("mindmap.name"), "mindmap.name");
}

TEST_F(Lifecycle, OnlyTheCloudServiceProcessCallsItsConfigurationLibrary)
{
    goOnline();
    startManager();
    EXPECT_THAT(logged("ostrel"), IsEmpty());

    manager.reset();
    application.setApplicationName("SOREL");
    startManager();
    EXPECT_THAT(logged("ostrel"), SizeIs(1));
}

TEST_F(Lifecycle, MissingPluginsAreNotLookedForInTheWorkingDirectory)
{
    installApps({json("{'id': 'planted'}")});
    ASSERT_TRUE(QDir::setCurrent(profile("addons/pelnor")));
    ASSERT_TRUE(QFile::copy(ADDONS_DIR "/ostrel/ostrel.dll", "ostrel.dll"));
    ASSERT_TRUE(QFile::copy(ADDONS_DIR "/marrish/libmarrish.so", "libmarrish.so"));
    vantor::setup::setAddonDirs({});
    application.setApplicationName("sorel");
    goOnline();

    startManager();
    EXPECT_FALSE(QFile::exists(":/applist.json"));
    EXPECT_THAT(logged("ostrel"), IsEmpty());
    EXPECT_EQ(KAppObjImpl(nullptr, {}, json("{'id': 'a'}")).loadAppEntryLibrary(), nullptr);
}

TEST_F(Lifecycle, IconsComeFromTheThemeOrFromTheirUrl)
{
    const QByteArray svg = readFile(SOURCE_DIR "/examples/icons/icons_svg/48x48/app_notes.svg");
    installCatalogue({{"icons_svg/24x24/themed.svg", svg}, {"remote.svg", svg}});
    goOnline();
    startManager();
    EXPECT_FALSE(manager->getIcon("themed", false).isNull());

    const QSignalSpy arrived(Orvane::getInstance(), &Orvane::loadIconFinished);
    manager->addIconUrl("fetched", "qrc:/remote.svg");
    EXPECT_TRUE(manager->getIcon("fetched", true).isNull());
    ASSERT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived[0][0], "fetched");
    EXPECT_TRUE(manager->getIconLocalPath("fetched")[0].startsWith(manager->getIconLocalSaveDir()));

    const QIcon red = manager->bindIconColor(manager->getIcon("fetched", false), "red");
    EXPECT_EQ(red.pixmap(16).toImage().pixelColor(8, 8), QColor("red"));
}

} // namespace
