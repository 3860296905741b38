#pragma once

#include <QObject>

#include <map>
#include <string>
#include <vector>

/// The signed-in user as the cloud service knows them.
struct KCloudUserInfo
{
    QString loginCookie;
};

/// The answer to the call "getQuickAccessList".
struct GetQuickAccessListResult
{
    using Extras = std::map<std::string, std::string>;

    struct Item
    {
        std::string type;
        Extras extras;
    };

    /// 0 when the service found no fault.
    int status = 0;
    /// The items' texts are the bytes of little-endian UTF-16.
    bool wideText = false;
    std::vector<Item> items = {};
    Extras extras = {};
};

/// The process's link to the suite's cloud service. Owned by the application; GUI thread.
class KCloudClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userID READ userId)

public:
    bool isLoggedIn() const;
    void getUserInfo(KCloudUserInfo &info) const;

    /// Calls a method of the service, and returns the request id. `argument` points to the TBase of
    /// a Thrift structure, and is not needed after the call. The answer comes from the event loop,
    /// if `receiver` is still there: `slot` is called with (bool ok, QString requestId, result).
    QString call(const QString &method, QGenericArgument argument, QObject *receiver,
                 const char *slot);

private:
    QString userId() const;
};

/// The credentials with which requests to the service `scope` are signed; empty when it has none.
namespace ruv::sorel {

QString rpcQueryRuvAccessID(const QString &appType, const QString &scope);
QString rpcQueryRuvSecretKey(const QString &appType, const QString &scope, const QString &accessId);

} // namespace ruv::sorel

Q_DECLARE_METATYPE(GetQuickAccessListResult)
