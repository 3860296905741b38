#pragma once

#include <string>

/// The host's log. Safe to call from any thread.
class KxLoggerLite
{
public:
    static const wchar_t *Info() { return L"info"; }
    static const wchar_t *Warning() { return L"warning"; }
    static const wchar_t *Error() { return L"error"; }

    static void writeMsg(const wchar_t *level, const wchar_t *tag, const std::wstring &message);
};
