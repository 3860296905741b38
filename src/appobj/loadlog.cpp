#include "appobj/loadlog.h"

#include "common/log.h"

#include <cstdarg>
#include <cwchar>

void writeAppLoadLog(const wchar_t *function, const wchar_t *format, ...)
{
    constexpr size_t kUsualLength = 256;
    constexpr size_t kGreatestLength = 65536;

    // vswprintf() does not say how much room it needs, only that it failed.
    for (size_t room = kUsualLength; room <= kGreatestLength; room *= 4) {
        std::wstring text(room, L'\0');
        va_list arguments;
        va_start(arguments, format);
        const int length = std::vswprintf(text.data(), room, format, arguments);
        va_end(arguments);

        if (length >= 0) {
            writeLogLine({KxLoggerLite::Info(), L"kappload",
                          QString::fromWCharArray(function) + "--->"
                              + QString::fromWCharArray(text.data(), length)});
            return;
        }
    }
}
