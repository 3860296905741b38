#include "manager/quickaccesscall.h"

#include <lumora/kcloudclient.h>

#include <quickaccess_types.h>

QString callGetQuickAccessList(KCloudClient &client, QObject *receiver, const char *resultSlot)
{
    // The service knows who is signed in, so the argument's user id stays empty.
    const ruv::sorel::GetQuickAccessListArg argument;
    return client.call("getQuickAccessList",
                       QArgument<apache::thrift::TBase>("GetQuickAccessListArg", argument),
                       receiver, resultSlot);
}
