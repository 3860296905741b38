#pragma once

/// Writes "function--->text" under the tag "kappload". `format` is a wide printf format; print
/// wide texts with "%ls".
void writeAppLoadLog(const wchar_t *function, const wchar_t *format = L"", ...);
