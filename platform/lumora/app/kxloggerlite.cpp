#include "kxloggerlite.h"

#include "homefile.h"

void KxLoggerLite::writeMsg(const wchar_t *level, const wchar_t *tag, const std::wstring &message)
{
    QString line = QString::fromWCharArray(level) + ' ' + QString::fromWCharArray(tag) + ' '
                   + QString::fromStdWString(message);
    lumora::appendHomeLine("orvane.log", line.replace('\n', "\\n").replace('\r', "\\r").toUtf8());
}
