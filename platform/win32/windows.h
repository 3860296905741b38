#pragma once

// The few Win32 calls that the library makes, under their real names, for other systems.

#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using HANDLE = void *;
using HMODULE = struct HINSTANCE__ *;
using LPCWSTR = const wchar_t *;
using LPWSTR = wchar_t *;
using LPSECURITY_ATTRIBUTES = struct SECURITY_ATTRIBUTES *;

#define FALSE 0
#define TRUE 1
#define MAX_PATH 260

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_ACCESS_DENIED 5
#define ERROR_ALREADY_EXISTS 183

#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x2
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x4

#define INFINITE 0xFFFFFFFF
#define MUTEX_ALL_ACCESS 0x1F0001
#define WAIT_OBJECT_0 0
#define WAIT_ABANDONED 0x80
#define WAIT_FAILED 0xFFFFFFFF

extern "C" {

DWORD GetLastError();
void SetLastError(DWORD error);
DWORD GetCurrentProcessId();

/// Finds modules by address only.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR address, HMODULE *module);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
DWORD GetDllDirectoryW(DWORD size, LPWSTR buffer);
BOOL SetDllDirectoryW(LPCWSTR directory);

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
HANDLE OpenMutexW(DWORD access, BOOL inherit, LPCWSTR name);
/// Waits for a mutex, and always without a time limit.
DWORD WaitForSingleObject(HANDLE mutex, DWORD milliseconds);
BOOL ReleaseMutex(HANDLE mutex);
BOOL CloseHandle(HANDLE mutex);
}
