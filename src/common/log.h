#pragma once

#include "common/text.h"

#include <lumora/kxloggerlite.h>

// The library's way to the host's log. Safe to call from any thread.

inline constexpr wchar_t kLogTag[] = L"orvane";

struct LogLine
{
    const wchar_t *level;
    const wchar_t *tag;
    QString message;
};

void writeLogLine(const LogLine &line);

/// Writes "[where] text" under the library's tag; `where` is "Class::function".
void writeLogLine(const wchar_t *level, const QString &where, const QString &text);

/// Writes an information line without the "[Class::function]" prefix.
void logPlain(const QString &text);

template <class... Args>
void logInfo(const QString &where, const QString &pattern, const Args &...args)
{
    writeLogLine(KxLoggerLite::Info(), where, fill(pattern, args...));
}

template <class... Args>
void logWarning(const QString &where, const QString &pattern, const Args &...args)
{
    writeLogLine(KxLoggerLite::Warning(), where, fill(pattern, args...));
}

template <class... Args>
void logError(const QString &where, const QString &pattern, const Args &...args)
{
    writeLogLine(KxLoggerLite::Error(), where, fill(pattern, args...));
}
