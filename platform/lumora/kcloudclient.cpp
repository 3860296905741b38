#include "kcloudclient.h"

#include "services.h"

bool KCloudClient::isLoggedIn() const
{
    return !userId().isEmpty();
}

QString KCloudClient::userId() const
{
    return lumora::signedInAccount().userId;
}
