#include "opensdk/cloudplatform.h"
#include "opensdk/kopensdknetworkmanager.h"
#include "support/fixture.h"
#include "support/httpserver.h"

#include <vantor/settings.h>

#include <QProcess>

#include <optional>

namespace {

constexpr int kSigned = 2;
constexpr int kLoginCode = 5;
constexpr int kCdn = 6;
constexpr int kCommon = 11;

/// What md5sum or sha1sum makes of `data`.
QByteArray digestBy(const QString &tool, const QByteArray &data)
{
    QProcess process;
    process.start(tool, QStringList());
    process.write(data);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(-1));
    return process.readAll().split(' ').first();
}

class OpenSdk : public Fixture
{
public:
    OpenSdk()
    {
        lumora::setup::signIn({"u1", 1, "sid=1"});
        reply(HttpServer::response("{}"));
        QObject::connect(client.get(), &KOpenSdkNetworkManager::requestFinished, client.get(),
                         [this](const opensdk::RequestTask &task) { finished << task; });
    }

    void reply(const QByteArray &bytes)
    {
        server.handler = [bytes](const HttpServer::Request &) { return bytes; };
    }

    RequestParam request(int type, int method = Operation::Get, const QString &body = "{}") const
    {
        RequestParam param;
        param.baseUrl = server.url();
        param.path = "/a/b";
        param.requestType = type;
        param.method = method;
        param.body = json(body);
        return param;
    }

    opensdk::RequestTask send(const RequestParam &param)
    {
        const QString taskId = client->request(param);
        EXPECT_THAT(finished, IsEmpty());
        if (taskId.isEmpty() || !waitUntil([this] { return !finished.isEmpty(); })) {
            ADD_FAILURE() << "The request did not finish";
            return {};
        }
        EXPECT_EQ(finished.first().taskId, taskId);
        EXPECT_EQ(finished.first().params, param.params);
        return finished.takeFirst();
    }

    /// What the server saw of the request.
    HttpServer::Request sent(const RequestParam &param)
    {
        const int index = server.requests.size();
        EXPECT_EQ(send(param).errorInfo.code, 0);
        return server.requests.value(index);
    }

    HttpServer server;
    std::unique_ptr<KOpenSdkNetworkManager> client{new KOpenSdkNetworkManager(nullptr)};
    QList<opensdk::RequestTask> finished;
};

TEST_F(OpenSdk, TheBodyIsUploadedAndForAGetIsAlsoTheEncodedQuery)
{
    const QString body = "{'a&b':'q r#%1=é','x':1234567}";
    const QByteArray query = "?a%26b=q%20r%23%251%3D%C3%A9&x=1234567";
    const std::tuple<int, QByteArray, QByteArray> cases[] = {
        {Get, "GET", query}, {Download, "GET", query}, {Post, "POST", ""},
        {Put, "PUT", ""},    {Delete, "DELETE", ""},
    };
    for (const auto &[method, verb, expectedQuery] : cases) {
        SCOPED_TRACE(method);
        const HttpServer::Request seen = sent(request(kCommon, method, body));
        EXPECT_EQ(seen.verb, verb);
        EXPECT_EQ(seen.target, "/a/b" + expectedQuery);
        EXPECT_EQ(seen.body, Content(json(body)));
        EXPECT_FALSE(seen.headers.contains("cookie"));

        const HttpServer::Request bare = sent(request(kCommon, method));
        EXPECT_EQ(bare.target + bare.body, "/a/b");
    }
}

TEST_F(OpenSdk, WhatCannotBeBuiltGetsNoIdAndNoSignal)
{
    RequestParam notJson = request(kCommon);
    notJson.contentType = 1;
    lumora::setup::withhold(Service::DomainMgr);
    for (const RequestParam &param : {request(-1), request(14), request(kCommon, 7), notJson,
                                      request(kSigned, Download), request(kLoginCode)})
        EXPECT_EQ(client->request(param), "") << param.requestType;

    send(request(kCommon));
    EXPECT_THAT(server.requests, SizeIs(1));
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(OpenSdk, TheAccountsCookieAndTheRequestsStayApart)
{
    const std::tuple<QString, QString, QByteArray> cases[] = {
        {"a=1", "b=2", "a=1; b=2"}, {"a=1;", "b=2", "a=1;b=2"}, {"a=1; ", "b=2", "a=1; b=2"},
        {"a=1", "", "a=1"},         {"", "b=2", "b=2"},
    };
    RequestParam param = request(kCommon);
    param.withAuth = 1;
    for (const auto &[account, own, expected] : cases) {
        lumora::setup::signIn({"u1", 1, account});
        param.headers["Cookie"] = own;
        const HttpServer::Request seen = sent(param);
        EXPECT_EQ(seen.headers["cookie"], expected);
        EXPECT_EQ(seen.headers["origin"], server.url());
    }

    lumora::setup::signIn({"u1", 1, "a=1"});
    lumora::setup::withhold(Service::AuthProvider);
    EXPECT_EQ(sent(param).headers["cookie"], "b=2");
}

TEST_F(OpenSdk, OnlyTheAuthorizingTypesCarryTheOpenPlatformsSignature)
{
    lumora::setup::setCredential("pc-office", "openplat", "id", "secret");
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    for (const int type : {2, 3, 4, 8}) {
        const auto headers = sent(request(type, Put)).headers;
        EXPECT_EQ(headers["key"], "id");
        EXPECT_EQ(headers["sign"], digestBy("md5sum", "/a/bPUT{}" + headers["time"] + "secret"));
        EXPECT_GE(headers["time"].toLongLong(), before);
        EXPECT_LE(headers["time"].toLongLong(), QDateTime::currentSecsSinceEpoch());
    }
    for (const int type : {0, 1, 6, 7, 9, 10, 11, 12, 13})
        EXPECT_FALSE(sent(request(type, Put)).headers.contains("sign")) << type;

    const auto headers = sent(request(kSigned, Get, "{'q': 'é'}")).headers;
    EXPECT_EQ(headers["sign"],
              digestBy("md5sum", Content("/a/bGET{'q':'é'}") + headers["time"] + "secret"));
}

TEST_F(OpenSdk, ASettingReplacesTheIssuedCredentialForEachTypeNotYetUsed)
{
    lumora::setup::setCredential("pc-office", "openplat", "id", "secret");
    EXPECT_EQ(sent(request(2)).headers["key"], "id");

    const QString group = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    vantor::KPluginsSettings(QSettings::UserScope).setValue(group + "/openplat_accessId", "mine");
    EXPECT_EQ(sent(request(2)).headers["key"], "id");
    const auto headers = sent(request(3)).headers;
    EXPECT_EQ(headers["key"], "mine");
    EXPECT_EQ(headers["sign"], digestBy("md5sum", "/a/bGET{}" + headers["time"] + "secret"));
}

TEST_F(OpenSdk, TheLoginCodeRequestIsSignedOverTheUriAsItIsSent)
{
    QLocale::setDefault(QLocale::Chinese);
    lumora::setup::setDomain("openapi", server.url());
    lumora::setup::setCredential("pc-office", "account", "id", "secret");
    const HttpServer::Request seen = sent(
        request(kLoginCode, Post, "{'appid': 'x&y#%3', 'additionalScopes': ['a', '', '{é ~,}']}"));

    EXPECT_EQ(seen.verb, "GET");
    EXPECT_EQ(seen.target, "/oauthapi/v2/authorize?response_type=code&appid=x%26y%23%253"
                           "&autologin=true&redirect_uri="
                           "&scope=get_user_info,pay_order,a,%7B%C3%A9%20~%2C%7D&state=null");
    const QByteArray md5 = digestBy("md5sum", seen.target);
    const QByteArray type = "application/x-www-form-urlencoded";
    const QByteArray date = seen.headers["date"];
    EXPECT_EQ(seen.headers["content-md5"], md5);
    EXPECT_EQ(seen.headers["content-type"], type);
    EXPECT_THAT(
        date.toStdString(),
        testing::MatchesRegex("[A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT"));
    EXPECT_EQ(seen.headers["authorization"],
              "RUV-2:id:" + digestBy("sha1sum", "secret" + md5 + type + date));
    EXPECT_EQ(seen.headers["cookie"], "sid=1");
}

TEST_F(OpenSdk, TheOpenPlatformsRepliesAreJudgedByStatusAndShape)
{
    const std::tuple<int, Content, int, QString> cases[] = {
        {UserAppsV2, "{'status': 0, 'a': 1}", 0, "{'status': 0, 'a': 1}"},
        {UserAppsV2, "{'status': 'ok'}", 0, "{'status': 'ok'}"},
        {UserAppsV2, "{'a': 1}", 0, "{'a': 1}"},
        {UserAppsV2, "", 0, "{}"},
        {UserAppsV2, "{'status': 3}", 1000, "{}"},
        {UserAppsV2, "{'status': 40000000001}", 1000, "{}"},
        {UserAppsV2, "{'status': 9223372036854775808}", 1000, "{}"},
        {UserAppsV2, "{'status': -1e300}", 1000, "{}"},
        {UserAppsV2, "<html>", 1000, "{}"},
        {UserAppsV2, "[]", 1000, "{}"},
        {UserAppsV2, QByteArray(1, '\0'), 1000, "{}"},
        {AppLogin, "welcome", 0, "{}"},
        {AppLogin, "{'status': 3}", 1000, "{}"},
        {kCommon, "{'status': 3}", 0, "{'status': 3}"},
        {kCommon, "<html>", 0, "{}"},
    };
    for (const auto &[type, body, code, result] : cases) {
        SCOPED_TRACE(std::to_string(type) + ' ' + body.toStdString());
        reply(HttpServer::response(body));
        const opensdk::RequestTask task = send(request(type));
        EXPECT_EQ(task.errorInfo.code, code);
        EXPECT_EQ(QJsonObject::fromVariantMap(task.result), json(result));
    }

    reply(HttpServer::response(Content("{'status':3,'m':'%3'}")));
    EXPECT_EQ(send(request(kSigned)).errorInfo.message,
              R"(QObject respond failed, status = 3, respond = {"status":3,"m":"%3"})");
}

TEST_F(OpenSdk, ACdnDownloadReplacesItsFileOnlyWhenWhole)
{
    RequestParam param = request(kCdn, Download, "{'ignored': 1}");
    param.withAuth = 1;
    param.params["filePath"] = home("icon.png");
    reply(HttpServer::response("picture"));
    const HttpServer::Request seen = sent(param);
    EXPECT_EQ(seen.target + seen.body + seen.headers["cookie"], "/a/b");
    EXPECT_EQ(readFile(home("icon.png")), "picture");

    reply(HttpServer::response("another picture").chopped(3));
    EXPECT_EQ(send(param).errorInfo.code, FetchkitErrorInfo::NetworkFailure);
    EXPECT_EQ(readFile(home("icon.png")), "picture");

    reply(HttpServer::response(Content("{'a': 'b'}")));
    param.params["filePath"] = home("no/such/folder");
    EXPECT_EQ(send(param).errorInfo.code, FetchkitErrorInfo::SaveFailure);
    param.params.clear();
    EXPECT_EQ(send(param).result["a"], "b");
}

TEST_F(OpenSdk, RequestsInFlightEachGetTheirOwnReplyAndTimeLimit)
{
    reply({});
    QStringList ids;
    // Neither is a time limit; cut down to 32 bits, each would be one of a millisecond.
    for (const qint64 timeout : {0x100000001, -0xFFFFFFFFL}) {
        RequestParam param = request(kCommon);
        param.params["requestTimeout"] = timeout;
        ids << client->request(param);
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == ids.size(); }));
    }
    RequestParam impatient = request(kCommon);
    impatient.params["requestTimeout"] = 20;
    EXPECT_EQ(send(impatient).errorInfo.code, FetchkitErrorInfo::NetworkFailure);

    for (const int index : {1, 0})
        server.answer(index, HttpServer::response(Content(QJsonObject{{"for", ids[index]}})));
    ASSERT_TRUE(waitUntil([this] { return finished.size() == 2; }));
    for (const opensdk::RequestTask &task : finished)
        EXPECT_EQ(task.result["for"], task.taskId);
}

TEST_F(OpenSdk, AnHttpsRequestGetsAsFarAsTheNetwork)
{
    RequestParam param = request(kCommon);
    param.baseUrl = HttpServer().url().replace("http:", "https:"); // a port that is closed again
    EXPECT_EQ(send(param).errorInfo.code, FetchkitErrorInfo::NetworkFailure);

    // The login code's processor asks for https itself, so what it builds can go out on its own.
    lumora::setup::setDomain("openapi", param.baseUrl);
    FetchkitParams download;
    ASSERT_TRUE(KCloudPlatGetLoginCode(nullptr).buildRequest(&download, request(kLoginCode)));
    FetchkitTask task(nullptr);
    std::optional<int> code;
    QObject::connect(&task, &FetchkitTask::onError, &task,
                     [&code](TASKID, const FetchkitErrorInfo &error) { code = error.code; });
    task.attach(FetchkitMgr::defaultInstance()->createTask(download), nullptr);
    task.run();
    ASSERT_TRUE(waitUntil([&code] { return code.has_value(); }));
    EXPECT_EQ(*code, FetchkitErrorInfo::NetworkFailure);
}

TEST_F(OpenSdk, NothingGoesWhereTheRequestDidNotSay)
{
    reply(HttpServer::response({}, 302, {"Location: /elsewhere", "Set-Cookie: kept=1"}));
    const FetchkitErrorInfo redirect = send(request(kCommon)).errorInfo;
    EXPECT_EQ(redirect.code, FetchkitErrorInfo::HttpFailure);
    EXPECT_EQ(redirect.httpStatus, 302);

    RequestParam injected = request(kCommon);
    injected.headers["X-Note"] = "a\r\nX-Admin: 1";
    RequestParam local = request(kCommon);
    local.baseUrl = "file://";
    for (const RequestParam &param : {injected, local})
        EXPECT_EQ(send(param).errorInfo.code, FetchkitErrorInfo::BadRequest);
    EXPECT_THAT(server.requests, SizeIs(1));

    reply(HttpServer::response({}));
    EXPECT_FALSE(sent(request(kCommon)).headers.contains("cookie"));
}

} // namespace
