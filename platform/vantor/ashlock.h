#pragma once

#include <QString>

namespace vantor::ashlock {

/// The runtime's gate to whatever leaves the process. Safe to call from any thread.
class KProcess
{
public:
    /// Whether `url` may be opened: only http and https addresses may.
    static bool checkUrl(const QString &url);
};

} // namespace vantor::ashlock
