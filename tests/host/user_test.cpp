/*
 * Runs the host for a signed-in user and checks where the answers come from: the user's own apps
 * from a login and a list request, quick access from the cloud and later from the settings, and
 * the label app's name and address from a stored configuration or a reply. A local HttpServer
 * plays the remote services. Its address goes into the profile's domains before the host starts,
 * and its recorded requests show what was asked.
 */
#include "host/hostfixture.h"
#include "support/httpserver.h"

#include <QSettings>

namespace {

using SignedInUser = HostFixture;

TEST_F(SignedInUser, OwnAppsJoinTheShellsCatalogueAfterALogin)
{
    // The login reply only sets a cookie; a request for any other target gets the app list.
    const HttpServer server([](const HttpServer::Request &request) {
        if (request.target == "/app/login")
            return HttpServer::response({}, 200, {"Set-Cookie: session=s3cret"});
        return HttpServer::response(Content("{'appinfo': [{'appid': 'crm', 'name': 'Clients'}]}"));
    });
    useExample("online");
    installPlugin("brenlow");
    changeProfile({{"domains", QJsonObject{{"openmobapi", server.url()}}}});

    const QStringList output =
        runCommands("update 7 'u1'\nget myApp_crm name\napps startpage", {"--app", "ruvoffice"});
    // The lines are indexed below, so a wrong count has to end the test here.
    ASSERT_THAT(output, SizeIs(3));
    EXPECT_EQ(output[0], R"({"data":["myApp_crm"],"finished":true})");
    EXPECT_EQ(output[1], R"("Clients")");
    EXPECT_TRUE(jsonArray(output[2]).contains("myApp_crm"));
    EXPECT_TRUE(jsonArray(output[2]).contains("notes"));

    // The login comes first. The list request then carries the cookie held before and the one that
    // the login set, in that order, and neither may appear in the log.
    ASSERT_THAT(server.requests, SizeIs(2));
    EXPECT_EQ(server.requests[1].headers["cookie"], "sid=1; session=s3cret");
    EXPECT_THAT(logged("s3cret") + logged("sid=1"), IsEmpty());
}

TEST_F(SignedInUser, QuickAccessComesFromTheCloudOnceAndThenFromTheSettings)
{
    const QString answer = R"({"data":["notes","calendar"],"finished":true})";
    useExample("online");
    changeProfile({{"quickAccess", jsonArray("['notes', 'calendar']")}});
    EXPECT_THAT(runCommands("update 9 'u1'", {"--app", "ruvoffice"}), ElementsAre(answer));

    // The cloud's list is now another one, so the unchanged answer shows that the second run uses
    // what the first one stored.
    changeProfile({{"quickAccess", jsonArray("['mindmap']")}});
    EXPECT_THAT(runCommands("update 9 'u1'", {"--app", "ruvoffice"}), ElementsAre(answer));
    EXPECT_THAT(logged("getQuickAccessList called"), SizeIs(1));
}

class LocalLabelApp : public HostFixture
{
public:
    LocalLabelApp()
    {
        installApps({json("{'id': 'tavrel'}")});
        changeProfile(json(R"({
            'account': {'userId': 'u1', 'cookie': 'sid=1'},
            'switches': {'TavrelVersionFlag': {'value': 1},
                         'TavrelConfig': {'keySeed': '000102030405060708090a0b0c0d0e0f',
                                          'iv': 'f0e0d0c0b0a090807060504030201000'}}})"));
        // The server is a member and thus built before this body runs, so its address can already
        // go into the profile.
        changeProfile({{"domains", QJsonObject{{"securitydoc", server.url("/secdoc")}}}});
    }

    HttpServer server;
};

TEST_F(LocalLabelApp, HasTheNameAndAddressOfItsStoredConfiguration)
{
    // Made with "openssl enc -sm4-cbc", so that the format is held against another tool.
    const QByteArray ciphertext = QByteArray::fromBase64(
        "lphyMx9REI7Uqgq/CJW6um5b4D7CjmAebFzwS5g1O1j0rTwHI0EZ+W5EjngxLyBa8k/vGhcMVxcF"
        "BOGMB+cH5Qf/uJGmvmAs9J6azf579UbGiBat9YNfh3vPeLWPXZiW5v+BG+fPxroV3l5CprNBOZc2"
        "8oQOzP4imRZYl5Ocs+5QmkUTsjDnZLtMXFuLlevtcrwL4OnMy8tf5D7U4g6oxw==");
    // The temporary object writes the file when this statement ends, before the host starts and
    // reads it.
    QSettings(home("settings/common.ini"), QSettings::IniFormat)
        .setValue("secdoc/tavrel/appconfig", ciphertext);

    EXPECT_THAT(runCommands("get tavrel name\nget tavrel webappUrl"),
                ElementsAre(R"("Labels")", '"' + server.url("/label") + '"'));
    // The stored configuration is enough: both properties are answered without a single request.
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(LocalLabelApp, WithoutOneHasThoseOfTheReplyThatAnUpdateAsksFor)
{
    // The mark in the reply's address is replaced by the server's address without the /secdoc path
    // of the domain, so '{{webpath}}/t' is read back as server.url("/t").
    server.handler = [](const HttpServer::Request &) {
        return HttpServer::response(Content("{'data': {'title': 'Tags', 'url': '{{webpath}}/t'}}"));
    };
    // Returns the next line, so the commands of one call must print exactly one between them. A
    // wait prints none and may go in front.
    const auto ask = [this](const QByteArray &commands) {
        host.write(commands + '\n');
        EXPECT_TRUE(waitUntil([this] { return host.canReadLine(); }));
        return QString(host.readLine().trimmed());
    };

    // The update never finishes in local mode, and uses up the whole time limit.
    startHost({"--timeout", "5000", "-"});
    EXPECT_EQ(ask("get tavrel name"), "null");
    EXPECT_EQ(ask("update 1"), R"({"finished":false})");
    // The reply comes some time after the update has answered false, so the name is asked for
    // again until it is there.
    EXPECT_TRUE(waitUntil([&] { return ask("wait 20\nget tavrel name") == R"("Tags")"; }));
    EXPECT_EQ(ask("get tavrel webappUrl"), '"' + server.url("/t") + '"');
    EXPECT_EQ(finishHost().status, 0);
}

} // namespace
