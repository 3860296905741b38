#include "common/log.h"

void writeLogLine(const LogLine &line)
{
    KxLoggerLite::writeMsg(line.level, line.tag, line.message.toStdWString());
}

void writeLogLine(const wchar_t *level, const QString &where, const QString &text)
{
    writeLogLine({level, kLogTag, fill("[%1] %2", where, text)});
}

void logPlain(const QString &text)
{
    writeLogLine({KxLoggerLite::Info(), kLogTag, text});
}
