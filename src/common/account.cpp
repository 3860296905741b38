#include "common/account.h"

#include "common/host.h"

#include <lumora/kcloudclient.h>

tallis::IAccount *getOrvaneAccount()
{
    tallis::KAccountSdkProxy *sdk = hostService(&KCoreApplication::getAccountSDK);
    return sdk ? sdk->getAccount("orvane") : nullptr;
}

int currentAccountType()
{
    const tallis::IAccount *account = getOrvaneAccount();
    return account ? account->type() : tallis::IAccount::SignedOut;
}

bool isSorelLoggedIn()
{
    const KCloudClient *client = hostService(&KCoreApplication::cloudClient);
    return client && client->isLoggedIn();
}

QString currentSorelUserId()
{
    if (!isSorelLoggedIn())
        return {};
    return hostService(&KCoreApplication::cloudClient)->property("userID").toString();
}
