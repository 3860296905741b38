#pragma once

#include <QString>

/// Knows where the suite's services are. Owned by the application; safe to read from any thread.
class KDomainMgr
{
public:
    /// The base URL of the service `key`; empty when it has none.
    QString getDomainUrl(const QString &key) const;
};
