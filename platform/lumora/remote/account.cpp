#include "account.h"

#include "kxloggerlite.h"
#include "services.h"

using lumora::offered;
using lumora::setup::Service;

static lumora::setup::Account current;

void lumora::setup::signIn(const Account &account)
{
    current = account;
}

const lumora::setup::Account &lumora::signedInAccount()
{
    return current;
}

namespace tallis {

bool IAccount::isSignedIn() const
{
    return !current.userId.isEmpty();
}

QString IAccount::userId() const
{
    return current.userId;
}

int IAccount::type() const
{
    return current.type;
}

bool IAuthProvider::getRequestHeaders(QVariantMap &headers, const QString &, const QUrl &) const
{
    if (!current.cookie.isEmpty())
        headers.insert("Cookie", current.cookie);
    return !current.userId.isEmpty();
}

bool IAuthProvider::getUrlHeaders(QVariantMap &headers, const QUrl &url) const
{
    const auto origin = QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery;
    headers.insert("Origin", url.adjusted(origin).toString());
    return url.isValid();
}

bool IAccountSwitch::requestSwitch(const QVariantMap &options)
{
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"tallis",
                           L"account switch requested by "
                               + options.value("source").toString().toStdWString());
    return true;
}

IAccount *KAccountSdkProxy::getAccount(const QString &)
{
    return offered(Service::Account, &account);
}

IAuthProvider *KAccountSdkProxy::getAuthProvider()
{
    return offered(Service::AuthProvider, &authProvider);
}

IAccountService *KAccountSdkProxy::getAccountService()
{
    return offered(Service::AccountService, &accountService);
}

} // namespace tallis
