#pragma once

#include <QUrl>
#include <QVariantMap>

/// The account SDK. The application owns all of it; GUI thread.
namespace tallis {

class IAccount
{
public:
    enum Type { SignedOut = 0, Personal = 1, Company = 2, Combination = 3 };

    bool isSignedIn() const;
    QString userId() const;
    int type() const;
};

/// Supplies the HTTP headers that identify the signed-in account.
class IAuthProvider
{
public:
    bool getRequestHeaders(QVariantMap &headers, const QString &verb, const QUrl &url) const;
    bool getUrlHeaders(QVariantMap &headers, const QUrl &url) const;
};

class IAccountSwitch
{
public:
    /// There is nobody else to switch to here, so the request only goes to the log.
    bool requestSwitch(const QVariantMap &options);
};

class IAccountService
{
public:
    IAccountSwitch *switchInterface() { return &accountSwitch; }

private:
    IAccountSwitch accountSwitch;
};

/// Each getter may give null.
class KAccountSdkProxy
{
public:
    IAccount *getAccount(const QString &module);
    IAuthProvider *getAuthProvider();
    IAccountService *getAccountService();

private:
    IAccount account;
    IAuthProvider authProvider;
    IAccountService accountService;
};

} // namespace tallis
