// The app framework. The sample entry object needs nothing from it, so it only notes that it was
// loaded.

#include <lumora/kxloggerlite.h>

#include <QCoreApplication>

static void announceFramework()
{
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"quenwick", L"app framework loaded");
}

Q_COREAPP_STARTUP_FUNCTION(announceFramework)
