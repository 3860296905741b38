#pragma once

#include <lumora/kcoreapplication.h>

// What the library asks of the process that it lives in.

/// A service of the application object, as in hostService(&KCoreApplication::getDomainMgr).
/// Null when the process lacks the service or the application object.
template <class Service>
Service *hostService(Service *(KCoreApplication::*getter)() const)
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? (application->*getter)() : nullptr;
}

/// Whether a dynamic property of the application object converts to true.
bool hostFlag(const char *property);

/// Whether this is the suite's cloud-service process.
bool isSorelProcess(Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

/// The base URL of one of the suite's services; empty when there is none.
QString domainUrl(const QString &key);
