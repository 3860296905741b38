#pragma once

#include <QString>
#include <QVariantMap>

/// What a host or a test uses to set the Win32 stand-in up.
namespace win32::setup {

/// Processes that name the same folder share their named mutexes. Without one, none can be made.
void setMutexDir(const QString &dir);

/// The running system as "major.minor.service pack"; "10.0.0" until this is called.
void setWindowsVersion(const QString &version);
/// Sets a key below HKEY_LOCAL_MACHINE. A text is a REG_SZ, and any other value a REG_DWORD.
void setRegistryKey(const QString &path, const QVariantMap &values);

} // namespace win32::setup
