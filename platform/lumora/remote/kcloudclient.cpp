#include "kcloudclient.h"

#include "kxloggerlite.h"
#include "services.h"

#include <QHash>
#include <QTimer>
#include <QUuid>

#include <thrift/TBase.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <optional>

namespace {

namespace thrift = apache::thrift;

constexpr int kUnavailable = 503;

struct Answer
{
    bool ok = false;
    GetQuickAccessListResult result{kUnavailable};
};

struct Credential
{
    QString accessId;
    QString secretKey;
};

Answer quickAccessAnswer;
/// By app type and scope.
QHash<QPair<QString, QString>, Credential> credentials;

/// Puts the argument on the wire and reads it as the service does. Gives its first field, the user
/// id, without which the service refuses it.
std::optional<std::string> transmitUserId(const thrift::TBase &argument)
{
    thrift::protocol::TBinaryProtocol wire(std::make_shared<thrift::transport::TMemoryBuffer>());
    argument.write(&wire);

    std::optional<std::string> userId;
    std::string name;
    thrift::protocol::TType type;
    int16_t id;
    wire.readStructBegin(name);
    while (wire.readFieldBegin(name, type, id) && type != thrift::protocol::T_STOP) {
        if (id == 1 && type == thrift::protocol::T_STRING)
            wire.readString(userId.emplace());
        else
            wire.skip(type);
        wire.readFieldEnd();
    }
    wire.readStructEnd();
    return userId;
}

Answer serve(const QString &method, QGenericArgument argument)
{
    if (method != "getQuickAccessList" || qstrcmp(argument.name(), "GetQuickAccessListArg") != 0)
        return {};
    const auto userId = transmitUserId(*static_cast<const thrift::TBase *>(argument.data()));
    if (!userId)
        return {};

    const QString line = method + " called with userId \"" + QString::fromStdString(*userId) + '"';
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"sorel", line.toStdWString());
    return quickAccessAnswer;
}

} // namespace

void lumora::setup::setQuickAccess(const QStringList &appIds)
{
    GetQuickAccessListResult result;
    for (const QString &appId : appIds)
        result.items.push_back({"app", {{"appId", appId.toStdString()}}});
    setQuickAccessAnswer(true, result);
}

void lumora::setup::setQuickAccessAnswer(bool ok, const GetQuickAccessListResult &result)
{
    quickAccessAnswer = {ok, result};
}

void lumora::setup::setCredential(const QString &appType, const QString &scope,
                                  const QString &accessId, const QString &secretKey)
{
    credentials.insert({appType, scope}, {accessId, secretKey});
}

bool KCloudClient::isLoggedIn() const
{
    return !userId().isEmpty();
}

void KCloudClient::getUserInfo(KCloudUserInfo &info) const
{
    info = {lumora::signedInAccount().cookie};
}

QString KCloudClient::call(const QString &method, QGenericArgument argument, QObject *receiver,
                           const char *slot)
{
    const QString requestId = QUuid::createUuid().toString();
    QTimer::singleShot(0, receiver, [=, slot = QByteArray(slot), answer = serve(method, argument)] {
        QMetaObject::invokeMethod(receiver, slot.constData(), Qt::DirectConnection,
                                  Q_ARG(bool, answer.ok), Q_ARG(QString, requestId),
                                  Q_ARG(GetQuickAccessListResult, answer.result));
    });
    return requestId;
}

QString KCloudClient::userId() const
{
    return lumora::signedInAccount().userId;
}

QString ruv::sorel::rpcQueryRuvAccessID(const QString &appType, const QString &scope)
{
    return credentials.value({appType, scope}).accessId;
}

QString ruv::sorel::rpcQueryRuvSecretKey(const QString &appType, const QString &scope,
                                         const QString &accessId)
{
    const Credential credential = credentials.value({appType, scope});
    return credential.accessId == accessId ? credential.secretKey : QString();
}
