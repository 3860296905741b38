#pragma once

#include <QString>

/// What a host or a test uses to set the Win32 stand-in up.
namespace win32::setup {

/// Processes that name the same folder share their named mutexes. Without one, none can be made.
void setMutexDir(const QString &dir);

} // namespace win32::setup
