#pragma once

#include <QStringList>

namespace vantor::ashlock {

/// The runtime's gate to whatever leaves the process. Safe to call from any thread.
class KProcess
{
public:
    /// Whether `url` may be opened: only http and https addresses may.
    static bool checkUrl(const QString &url);

    /// Starts a process that outlives this one, without a shell; true when it started. It finds the
    /// home in its environment, as ORVANE_HOME. `directory` may be empty and `processId` null.
    static bool StartDetach(const QString &program, const QStringList &arguments,
                            const QString &directory, qint64 *processId);
};

} // namespace vantor::ashlock
