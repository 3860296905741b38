#include "services/kexternalappconfigmgr.h"
#include "services/menufile.h"
#include "support/fixture.h"

#include <vantor/settings.h>

#include <QTextCodec>

#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <windows.h>

namespace {

constexpr char kShellMenu[] = "shellext/menu_2.xml";
constexpr char kWinAppMenu[] = "winappext/menu_winapp.xml";

/// A menu whose one item depends on `appIds`.
Content menu(const QByteArray &appIds)
{
    return QByteArray("<menu><item dependapps='" + appIds + "'/></menu>");
}

/// The cloud-service process, with the apps a, b, c and one of the tools that are always offered.
class ExternalApps : public Fixture
{
public:
    ExternalApps()
    {
        QCoreApplication::setApplicationName("sorel");
        goOnline();
        installPlugin("draw");
        publishApps({appV2("a", "{}",
                           "{'appClassify': {'pluginName': 'draw', 'dependPlugins': ['x', 'y']}}"),
                     appV2("b"), appV2("c"), appV2("photoeditor")});
    }

    static QVariant storedList()
    {
        return vantor::KPluginsSettings(QSettings::UserScope).value("orvane/CloudSvrAppList");
    }

    static QString offered() { return storedList().toString().section('|', 1); }

    const QString configFile = home("extappconfig/appconfig.json");
};

TEST_F(ExternalApps, ConfigFileDescribesTheListedAppsThatAreKnown)
{
    installPlugin("orvane", {{"cfgs/extapplist.json", "['b', '', 7, 'unknown', 'a']"}});
    startManager();

    EXPECT_EQ(QJsonDocument::fromJson(readFile(configFile)).object(),
              json("{'appinfo': [{'id': 'b', 'plugin_name': '', 'depend_plugins': []},"
                   "{'id': 'a', 'plugin_name': 'draw', 'depend_plugins': ['x', 'y']}]}"));
}

TEST_F(ExternalApps, FailedWriteLeavesTheOldConfigFile)
{
    startManager();
    writeFile(configFile, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit diskFull{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskFull);
    KExternalAppConfigMgr(nullptr, manager.get()).start();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(readFile(configFile), "old");
    EXPECT_THAT(QDir(home("extappconfig")).entryList(QDir::Files), ElementsAre("appconfig.json"));
}

TEST_F(ExternalApps, MutexWhoseHolderDiedIsTakenAndReleased)
{
    const auto takeAndDie = [] {
        DWORD outcome = WAIT_FAILED;
        std::thread([&outcome] {
            HANDLE mutex =
                CreateMutexW(nullptr, FALSE, L"Mutex_7CC431D6-F052-4A0C-93E1-10FD011BFB24");
            outcome = WaitForSingleObject(mutex, INFINITE);
            CloseHandle(mutex);
        }).join();
        return outcome;
    };
    takeAndDie();
    startManager();

    EXPECT_TRUE(QFile::exists(configFile));
    EXPECT_EQ(takeAndDie(), DWORD(WAIT_OBJECT_0));
}

TEST_F(ExternalApps, MenuFileGivesTheAppsOfItsItemsInOrder)
{
    const QByteArray deep = QByteArray("<x:m>").repeated(100'000);
    const QByteArray deepMenu = deep + "<i appId='no'/>" + QByteArray("</x:m>").repeated(100'000);
    const std::pair<QByteArray, QStringList> cases[] = {
        {"<m><i appId='a' dependapps='b||c|a'/><i appId='A'/></m>", {"a", "b", "c", "A"}},
        {"<m appId='no'><s appId='no'><i appId='a'/></s><!-- --><i appId='b'/></m>", {"a", "b"}},
        {"<m><i appId='no'>text</i><i appId=''/></m>", {}},
        {"<?xml version='1.0' encoding='latin1'?>\n<x:m>\n<i appId='\xe9&amp;'>\n</i></x:m>",
         {"é&"}},
        {"<m><i appId='no'/>", {}},
        // A later 1.x is read as 1.0, and judged as strictly.
        {"<?xml version='1.1'?><m><i appId='a'/></m>", {"a"}},
        {"<?xml version='1.1'?>" + deepMenu, {}},
        {"\xef\xbb\xbf<?xml version = \"1.1\" standalone='yes'?>\n<m><i appId='a'/></m>", {"a"}},
        {"<?xml version='2.0'?><m><i appId='a'/></m>", {}},
        {"<?xml version='1.'?><m><i appId='a'/></m>", {}},
        {"<?xml version='1.1'?><m><i appId='a'/>", {}},
        {"<?xml version='1.1'?><m a='1' a='2'><i appId='a'/></m>", {}},
        {"<?xml version='1.1'?><m>&nbsp;<i appId='a'/></m>", {}},
        {"", {}},
        {deep, {}},
        {deepMenu, {}},
        // A lenient parser would read on where a strict one has stopped looking.
        {"<?xml version='1.1'?>" + deepMenu, {}},
        {"<m a='1' a='2'>" + deepMenu + "</m>", {}},
        {"<m>&nbsp;" + deepMenu + "</m>", {}},
        {"<!DOCTYPE m [<!ENTITY deep \"" + deepMenu + "\">]><m>&deep;</m>", {}},
    };
    for (const auto &[xml, appIds] : cases) {
        writeFile(home("menu.xml"), xml);
        EXPECT_EQ(parseShellExtXml(home("menu.xml")), appIds) << xml.left(80).data();
    }
    EXPECT_THAT(parseShellExtXml(home("missing.xml")), IsEmpty());
    EXPECT_THAT(logged("file not exist"), SizeIs(1));
}

TEST_F(ExternalApps, MenuFileDeclaringALaterVersionIsReadInEachEncodingForm)
{
    const QString xml = QString("<?xml version='1.10'?><m><i appId='%1'/></m>").arg(QChar(0xe9));
    for (const char *form : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"}) {
        for (const auto mark : {QTextCodec::DefaultConversion, QTextCodec::IgnoreHeader}) {
            QTextEncoder encoder(QTextCodec::codecForName(form), mark);
            writeFile(home("menu.xml"), encoder.fromUnicode(xml));
            EXPECT_EQ(parseShellExtXml(home("menu.xml")), QStringList{"é"})
                << form << (mark == QTextCodec::IgnoreHeader ? "" : " with a byte-order mark");
        }
    }
}

TEST_F(ExternalApps, ListFollowsTheEntryControl)
{
    installPlugin("ashgrovecfg", {{kShellMenu, menu("c|unknown|b")}});
    installPlugin("fernwickcfg", {{kWinAppMenu, menu("b|a")}});
    vantor::setup::setHiddenEntries({"app/b"});
    startManager();
    EXPECT_EQ(storedList(),
              QString("version:1.0.0,pid:%1|c,a,photoeditor").arg(GetCurrentProcessId()));

    vantor::setup::setHiddenEntries({"app/a", "app/unknown"});
    EXPECT_EQ(offered(), "c,b,photoeditor");
    EXPECT_THAT(logged("::parseShellExtAppConfig"), SizeIs(2)) << "once for changes made together";

    vantor::setup::setHiddenEntries({"app/a", "app/b", "app/c", "app/photoeditor"});
    EXPECT_EQ(storedList(), QString(""));
    EXPECT_THAT(logged("app list is empty!"), SizeIs(1));

    manager.reset();
    vantor::setup::setHiddenEntries({});
    EXPECT_EQ(storedList(), QString(""));
}

TEST_F(ExternalApps, ListFollowsAMenuPluginThatArrivesOrIsUpgraded)
{
    installPlugin("ashgrovecfg", {{kShellMenu, menu("a")}});
    stockPlugin("fernwickcfg", {{kWinAppMenu, menu("b")}});
    startManager();
    ASSERT_TRUE(waitUntil([] { return offered() == "b,a,photoeditor"; }));

    installPlugin("ashgrovecfg", {{kShellMenu, menu("c")}});
    writeFile(home("addons/fernwickcfg") + '/' + kWinAppMenu, "<broken");
    lumora::setup::finishPluginUpgrade("draw");
    EXPECT_EQ(offered(), "b,a,photoeditor");

    lumora::setup::finishPluginUpgrade("ashgrovecfg");
    EXPECT_EQ(offered(), "c,b,photoeditor");
    EXPECT_THAT(logged("ashgrovecfg plugin update, winExtAppList size: 1, winExtAppList: b"),
                SizeIs(1));

    lumora::setup::finishPluginUpgrade("fernwickcfg");
    EXPECT_EQ(offered(), "c,photoeditor");
}

TEST_F(ExternalApps, FixedAppsAreOfferedWithoutAPluginManager)
{
    installPlugin("ashgrovecfg", {{kShellMenu, menu("a")}});
    lumora::setup::withhold(Service::PluginManager);
    startManager();
    EXPECT_EQ(offered(), "photoeditor");
}

TEST_F(ExternalApps, ServicesStartOnceHoweverOftenTheQueueEmpties)
{
    startManager();
    update(AppMgr::QueryAppIdList, "sorel");
    EXPECT_THAT(manager->findChildren<KExternalAppConfigMgr *>(), SizeIs(1));
}

TEST_F(ExternalApps, ManagerMayBeDeletedWhileTheServicesStart)
{
    manager = std::make_unique<OrvaneImpl>(nullptr);
    QObject::connect(
        manager.get(), &OrvaneImpl::loadFinished, &application, [this] { manager.reset(); },
        Qt::QueuedConnection);
    manager->init();

    ASSERT_TRUE(waitUntil([this] { return !manager; }));
    EXPECT_FALSE(QFile::exists(configFile));
}

} // namespace
