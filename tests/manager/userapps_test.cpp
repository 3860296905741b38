#include "support/fixture.h"
#include "support/httpserver.h"

namespace {

const QByteArray kLoggedIn = HttpServer::response("welcome", 200, {"Set-Cookie: session=1"});

QByteArray appList(const QByteArray &elements)
{
    return HttpServer::response(Content(("{'appinfo': [" + elements + "]}").constData()));
}

class UserApps : public Fixture
{
public:
    UserApps()
    {
        QCoreApplication::setApplicationName("ruvoffice");
        vantor::setup::setSupport("Rendal");
        lumora::setup::signIn({"u1", 1, "sid=1"});
        lumora::setup::setDomain("openmobapi", server->url());
        installPlugin("brenlow");
        installPlugin("saltmere");
        goOnline();
        startManager();
    }

    /// Asks for the apps, and expects the queue to go on without announcing them.
    void expectNoAnswer(const QString &userId = "u1")
    {
        const QSignalSpy answers(manager.get(), &OrvaneImpl::updateAppConfigFinished);
        manager->updateAppConfig(AppMgr::QueryUserApp, userId);
        update(AppMgr::QueryQuickAccessApp);
        EXPECT_THAT(answers, SizeIs(1));
    }

    QByteArray loginReply = kLoggedIn;
    QByteArray appsReply = appList("{'appid': 'crm'}");
    std::optional<HttpServer> server{std::in_place, [this](const HttpServer::Request &request) {
                                         return request.verb == "POST" ? loginReply : appsReply;
                                     }};
};

TEST_F(UserApps, AreAskedForWithTheFirstCookieOfTheLatestLogin)
{
    loginReply = HttpServer::response({}, 200, {"set-cookie: a=1; Path=/", "Set-Cookie: b=2"});
    update(AppMgr::QueryUserApp, "u1");
    lumora::setup::signIn({"u2", 1, "sid=2"});
    loginReply = HttpServer::response({});
    update(AppMgr::QueryUserApp, "u2");

    QByteArrayList seen;
    for (const HttpServer::Request &request : server->requests)
        seen << request.verb + ' ' + request.target + ' ' + request.headers["cookie"];
    EXPECT_THAT(seen,
                ElementsAre("POST /app/login sid=1", "GET /app/userapps/v2 sid=1; a=1; Path=/",
                            "POST /app/login sid=2", "GET /app/userapps/v2 sid=2"));
}

TEST_F(UserApps, BecomeAppsOfTheStartPage)
{
    appsReply = appList("{'appid': 'crm', 'name': 'Clients', 'desc': 'All of them', 'test': '2', "
                        " 'scrmode': 3, 'display_mode': '0', 'pc_center_logo': 'http://x/l.png'},"
                        "{'appid': '', 'name': 'Nameless'}, 5,"
                        "{'appid': 12345678, 'display_mode': '1'}");
    EXPECT_EQ(update(AppMgr::QueryUserApp, "u1"), R"(["myApp_crm","myApp_12345678"])");
    EXPECT_THAT(manager->getListInfo("myApp"), ElementsAre("myApp_crm", "myApp_12345678"));
    EXPECT_EQ(manager->getModuleInfo("myApp", ModuleInfoField::Type), 3);
    ASSERT_THAT(idsOf(manager->getAppListByScene("startpage")),
                ElementsAre("myApp_12345678", "myApp_crm"));

    const std::tuple<const char *, QVariant, QVariant> properties[] = {
        {"name", "Clients", ""},
        {"description", "All of them", ""},
        {"mode", 2, 0},
        {"scrmode", 3, 0},
        {"launcherType", "platformOpen", "platformopen"},
        {"pluginName", "brenlow", "saltmere"},
        {"dependPlugins", QStringList{"feldane"}, QStringList{"ormsby"}},
        {"frmtype", "CorvenaWebApp", {}},
        {"container", "corvenaPage", {}},
        {"myAppListIcon", "myApp_myApp_crm", "myApp_myApp_12345678"},
    };
    for (const auto &[name, inShell, apart] : properties) {
        EXPECT_EQ(manager->getApp("myApp_crm")->getProperty(name), inShell) << name;
        EXPECT_EQ(manager->getApp("myApp_12345678")->getProperty(name), apart) << name;
    }
    for (const char *icon : {"app_myApp_crm", "nav_myApp_crm", "myApp_myApp_crm"})
        EXPECT_TRUE(manager->getIconLocalPath(icon).value(0).endsWith("l.png")) << icon;
}

TEST_F(UserApps, ArrivingFirstDoNotKeepTheRemoteCatalogueOutOfTheLists)
{
    publishApps({appV2("remote")});
    update(AppMgr::QueryAppIdList);
    update(AppMgr::QueryUserApp, "u1");
    EXPECT_THAT(idsOf(manager->getAppListByScene("startpage")), ElementsAre("myApp_crm", "remote"));
}

TEST_F(UserApps, AreFetchedOnlyWhereTheStartPageIs)
{
    const std::tuple<const char *, bool, bool> cases[] = {
        {"ruvoffice", true, false}, {"ruv", false, false},   {"velmar", true, false},
        {"ruv", true, true},        {"pagelet", true, true},
    };
    for (const auto &[process, shellless, fetched] : cases) {
        SCOPED_TRACE(process);
        QCoreApplication::setApplicationName(process);
        vantor::setup::setShellless(shellless);
        if (fetched)
            EXPECT_EQ(update(AppMgr::QueryUserApp, "u1"), R"(["myApp_crm"])");
        else
            expectNoAnswer();
    }
}

TEST_F(UserApps, AreFetchedOnlyForTheSignedInUser)
{
    expectNoAnswer("");
    EXPECT_THAT(logged("requestUserApps: userId or account sdk is empty"), SizeIs(1));
    expectNoAnswer("u2");
    EXPECT_THAT(logged("requestUserApps: userId not match"), SizeIs(1));

    lumora::setup::withhold(Service::DomainMgr);
    expectNoAnswer();
    lumora::setup::withhold(Service::Account);
    lumora::setup::withhold(Service::AppConfigLogger);
    expectNoAnswer();
    EXPECT_THAT(server->requests, IsEmpty());
}

TEST_F(UserApps, AFetchFailsOnceItsUserIsNoLongerSignedIn)
{
    const std::tuple<QByteArray, QString, int> cases[] = {
        {"POST", "u2", 1}, {"POST", "", 1}, {"GET", "u2", 2}};
    for (const auto &[during, nextUser, requestCount] : cases) {
        lumora::setup::signIn({"u1", 1, "sid=1"});
        const int earlier = server->requests.size();
        server->handler = [&, verb = during, userId = nextUser](const auto &request) {
            if (request.verb == verb)
                lumora::setup::signIn({userId, 1, "sid=2"});
            return request.verb == "POST" ? loginReply : appsReply;
        };
        expectNoAnswer();
        EXPECT_THAT(server->requests, SizeIs(earlier + requestCount));
    }
    EXPECT_THAT(manager->getListInfo("myApp"), IsEmpty());
    EXPECT_EQ(manager->getApp("myApp_crm"), nullptr);
}

TEST_F(UserApps, AFailedFetchEndsTheTaskAndKeepsTheList)
{
    update(AppMgr::QueryUserApp, "u1");

    const QByteArray others = appList("{'appid': 'other'}");
    const std::pair<QByteArray, QByteArray> cases[] = {
        {HttpServer::response({}, 403), others},
        {HttpServer::response(Content("{'status': 1}")), others},
        {kLoggedIn, HttpServer::response("{}", 500)},
        {kLoggedIn, HttpServer::response("<html>Sign in to the proxy</html>")},
        {kLoggedIn, others.chopped(1)},
        {kLoggedIn, HttpServer::response("{}").chopped(2)},
        {kLoggedIn, "HTTP/1.1 200 OK\r\nContent-Le"},
        {kLoggedIn, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"},
    };
    for (const auto &replies : cases) {
        std::tie(loginReply, appsReply) = replies;
        expectNoAnswer();
    }
    server.reset();
    expectNoAnswer();

    EXPECT_THAT(manager->getListInfo("myApp"), ElementsAre("myApp_crm"));
    EXPECT_THAT(logged("no answer came"), IsEmpty());
}

TEST_F(UserApps, AnAnswerAfterTheDeadlineDoesNotEndAnotherFetch)
{
    appsReply.clear();
    manager->updateAppConfig(AppMgr::QueryUserApp, "u1");
    ASSERT_TRUE(waitUntil([this] { return server->requests.size() == 2; }));
    fireTimer(manager.get(), kMinuteMs);

    server->handler = [this](const HttpServer::Request &request) {
        if (request.verb == "GET")
            return appList("{'appid': 'new'}");
        server->answer(1, appList("{'appid': 'late'}"));
        return kLoggedIn;
    };
    EXPECT_EQ(update(AppMgr::QueryUserApp, "u1"), R"(["myApp_new"])");
    EXPECT_EQ(manager->getApp("myApp_late"), nullptr);
}

TEST_F(UserApps, TheManagerMayBeDeletedByTheAnswerOrWhileItIsAwaited)
{
    QObject::connect(manager.get(), &OrvaneImpl::updateAppConfigFinished, &application,
                     [this] { manager.reset(); });
    manager->updateAppConfig(AppMgr::QueryUserApp, "u1");
    ASSERT_TRUE(waitUntil([this] { return !manager; }));

    startManager();
    loginReply.clear();
    manager->updateAppConfig(AppMgr::QueryUserApp, "u1");
    ASSERT_TRUE(waitUntil([this] { return server->requests.size() == 3; }));
    manager.reset();
    server->answer(2, kLoggedIn);
    drainEvents();
    EXPECT_THAT(server->requests, SizeIs(3));
}

} // namespace
