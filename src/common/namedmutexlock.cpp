#include "common/namedmutexlock.h"

#include <windows.h>

NamedMutexLock::NamedMutexLock(const QString &name)
{
    const std::wstring wideName = name.toStdWString();
    handle = CreateMutexW(nullptr, FALSE, wideName.c_str());
    if (!handle && GetLastError() == ERROR_ACCESS_DENIED)
        handle = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, wideName.c_str());
    if (!handle)
        return;

    // A mutex whose holder died is ours now, and must be released like any other.
    const DWORD outcome = WaitForSingleObject(handle, INFINITE);
    held = outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
}

NamedMutexLock::~NamedMutexLock()
{
    if (held)
        ReleaseMutex(handle);
    if (handle)
        CloseHandle(handle);
}
