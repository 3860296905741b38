#include "common/tavrelconfig.h"
#include "support/fixture.h"
#include "support/httpserver.h"

#include <lumora/ksm4encrypt.h>
#include <vantor/settings.h>

#include <QCryptographicHash>
#include <QNetworkReply>

namespace {

const QByteArray kSeed = "sixteen byte key";
const QByteArray kIv = "and another one.";

QJsonObject config()
{
    return json("{'pc_icon_center': '{{webpath}}/c.png', 'pc_icon_nav': '{{webpath}}/n.png', "
                "'title': 'Labels', 'content': 'Marks files', 'url': '{{webpath}}/label'}");
}

QByteArray configReply(const QJsonObject &data = config())
{
    return HttpServer::response(Content(QJsonObject{{"data", data}}));
}

void store(const Content &plain)
{
    QByteArray ciphertext;
    ASSERT_TRUE(KSm4Encrypt::stdSM4Encrypt(QCryptographicHash::hash(kSeed, QCryptographicHash::Md5),
                                           kIv, plain.toBase64(), ciphertext));
    vantor::KCommonSettings(QSettings::UserScope).setValue("secdoc/tavrel/appconfig", ciphertext);
}

class LabelApp : public Fixture
{
public:
    LabelApp()
    {
        vantor::setup::setSwitch("TavrelVersionFlag", "value", 1);
        vantor::setup::setSwitch("TavrelConfig", "keySeed", kSeed.toHex());
        vantor::setup::setSwitch("TavrelConfig", "iv", kIv.toHex());
        lumora::setup::setDomain("securitydoc", server.url("/secdoc"));
        lumora::setup::signIn({"u1", 1, "sid=1"});
        installApps({description});
    }

    void expectComplete(const KAppObj *app)
    {
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->name(), "Labels");
        EXPECT_EQ(app->getProperty("description"), "Marks files");
        EXPECT_EQ(app->getProperty("webappTitle"), "Labels");
        EXPECT_EQ(app->getProperty("webappUrl"), server.url("/label"));
        EXPECT_EQ(app->getProperty("kept"), true);
        EXPECT_EQ(app->getAppInfo({}).centerIconUrl, server.url("/c.png"));
        EXPECT_TRUE(manager->getIconLocalPath("nav_tavrel").value(0).endsWith("n.png"));
    }

    void refresh() { manager->updateAppConfig(AppMgr::QueryAppIdList, {}); }
    bool isAsking() const { return manager->findChild<QNetworkReply *>(); }

    const QJsonObject description =
        json("{'id': 'tavrel', 'appcenter_icon': 'app_tavrel', 'extends': {'kept': true}}");
    HttpServer server;
};

TEST_F(LabelApp, IsCompleteWhenALookupFirstHandsItOut)
{
    startManager();
    store(config());
    expectComplete(manager->getAppListByScene({}).value(0));
}

TEST_F(LabelApp, TheSimpleParseWritesTheStoredConfigurationIntoItsDescription)
{
    vantor::setup::setSwitch("Orvane", "loadAppCfgSimpleMode", true);
    installCatalogue({{"appidlistconfig/buildconfig.json", "{'apps': [{'id': 'tavrel'}]}"},
                      {"appinfoconfig/tavrel.json", description}});
    store(config());
    startManager();
    // Not looked up, so that only the parse can have done it.
    expectComplete(manager->findChild<KAppObj *>());
}

TEST_F(LabelApp, AnUpdateFindsAConfigurationThatWasStoredSince)
{
    startManager();
    EXPECT_EQ(manager->getApp("tavrel"), nullptr);
    store(config());
    const QSignalSpy changes(manager.get(), &OrvaneImpl::appListChanged);
    refresh();
    expectComplete(manager->getApp("tavrel"));
    EXPECT_FALSE(isAsking());
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(LabelApp, AStoredConfigurationCountsOnlyWhenAllOfItCanBeRead)
{
    EXPECT_FALSE(isTavrelConfigStored());
    for (const QString &key : config().keys()) {
        QJsonObject partial = config();
        partial[key] = "";
        store(partial);
        EXPECT_FALSE(isTavrelConfigStored()) << key.toStdString();
    }
    store("no JSON");
    EXPECT_FALSE(isTavrelConfigStored());

    store(config());
    for (const auto &[key, right] : {std::pair("keySeed", kSeed), std::pair("iv", kIv)}) {
        for (const QByteArray &wrong : {QByteArray(), right.chopped(1), right.toUpper()}) {
            vantor::setup::setSwitch("TavrelConfig", key, wrong.toHex());
            EXPECT_FALSE(isTavrelConfigStored()) << key;
        }
        vantor::setup::setSwitch("TavrelConfig", key, right.toHex());
    }
    EXPECT_TRUE(isTavrelConfigStored());
    lumora::setup::withhold(Service::DomainMgr);
    EXPECT_FALSE(isTavrelConfigStored());
}

TEST_F(LabelApp, TheWebPathEndsBeforeTheDomainsLastSlash)
{
    for (const auto &[domain, url] :
         {std::pair("https://a/b/", "https://a/b/label"),
          std::pair("https://a/b", "https://a/label"), std::pair("a", "a/label"),
          std::pair("https://a/", "https://a/label"), std::pair("https://a", "https://a/label"),
          std::pair("http://a:8080", "http://a:8080/label")}) {
        lumora::setup::setDomain("securitydoc", domain);
        EXPECT_EQ(parseTavrelConfig(config()).value().url, url);
    }
}

TEST_F(LabelApp, NothingIsAskedWithoutASoundCookieOrWhileItIsSwitchedOff)
{
    startManager();
    for (const char *cookie : {"", "sid=1\r\nX-Admin: 1", "sid=1\nX: 1", "sid=1\rX: 1"}) {
        lumora::setup::signIn({"u1", 1, cookie});
        refresh();
        EXPECT_FALSE(isAsking()) << cookie;
    }

    lumora::setup::signIn({"u1", 1, "sid=1"});
    vantor::setup::setSwitch("TavrelVersionFlag", "value", 0);
    store(config());
    refresh();
    EXPECT_FALSE(isAsking());
    EXPECT_FALSE(isTavrelConfigStored());
    EXPECT_EQ(manager->getApp("tavrel"), nullptr);
}

TEST_F(LabelApp, ACookieThatAReplySetsDoesNotReplaceTheLoginCookie)
{
    server.handler = [](const auto &) {
        return HttpServer::response("", 503, {"Set-Cookie: lb=7"});
    };
    startManager();
    for (int attempt = 0; attempt < 2; ++attempt) {
        refresh();
        ASSERT_TRUE(waitUntil([this] { return !isAsking(); }));
        EXPECT_EQ(server.requests.value(attempt).headers["cookie"], "sid=1");
    }
}

TEST_F(LabelApp, TheFirstUsableReplyCompletesItOnce)
{
    const QByteArray replies[] = {
        configReply({}),
        HttpServer::response("<html>"),
        configReply(json("{'title': 'Error'}")).replace(" 200 ", " 500 "),
        configReply(),
        configReply(json("{'title': 'Late'}")),
    };
    startManager();
    const QSignalSpy changes(manager.get(), &OrvaneImpl::appListChanged);
    int awaited = std::size(replies);
    for (int count = 0; count < awaited; ++count)
        refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == awaited; }));
    EXPECT_EQ(server.requests[0].target, "/secdoc/api/v4/tavrel/entry");
    EXPECT_EQ(server.requests[0].headers["cookie"], "sid=1");

    for (const QByteArray &reply : replies) {
        server.answer(--awaited, reply);
        ASSERT_TRUE(
            waitUntil([&] { return manager->findChildren<QNetworkReply *>().size() == awaited; }));
    }
    EXPECT_THAT(changes, SizeIs(1));
    expectComplete(manager->getApp("tavrel"));
    refresh();
    EXPECT_FALSE(isAsking());
}

TEST_F(LabelApp, TheManagerMayBeDeletedByTheChange)
{
    server.handler = [](const HttpServer::Request &) { return configReply(); };
    startManager();
    QObject::connect(manager.get(), &OrvaneImpl::appListChanged, &application,
                     [this] { manager.reset(); });
    refresh();
    refresh();
    EXPECT_TRUE(waitUntil([this] { return !manager; }));
}

} // namespace
