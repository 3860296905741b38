#include "appconfiglogger.h"

#include "kxloggerlite.h"
#include "services.h"

AppConfigLogger *AppConfigLogger::getInstance()
{
    static AppConfigLogger instance;
    return lumora::offered(lumora::setup::Service::AppConfigLogger, &instance);
}

void AppConfigLogger::write(const QString &text)
{
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"appconfig", text.toStdWString());
}
