#pragma once

#include <QString>

class KCloudClient;
class QObject;

/// Asks the cloud service for the signed-in user's quick-access list, and returns the request id.
/// It has a file to itself so that nothing else has to include Thrift.
QString callGetQuickAccessList(KCloudClient &client, QObject *receiver, const char *resultSlot);
