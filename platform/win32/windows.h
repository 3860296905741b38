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

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using ULONGLONG = std::uint64_t;
using LCID = DWORD;
using LSTATUS = std::int32_t;
using HKEY = struct HKEY__ *;

struct OSVERSIONINFOEXW
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    WORD wServicePackMajor;
};

#define FALSE 0
#define TRUE 1
#define MAX_PATH 260

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_ACCESS_DENIED 5
#define ERROR_ALREADY_EXISTS 183
#define ERROR_MORE_DATA 234

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x1
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x2
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x4

#define INFINITE 0xFFFFFFFF
#define MUTEX_ALL_ACCESS 0x1F0001
#define WAIT_OBJECT_0 0
#define WAIT_ABANDONED 0x80
#define WAIT_FAILED 0xFFFFFFFF

#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(0x80000002))
#define KEY_READ 0x20019
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_DWORD 4

#define VER_MINORVERSION 0x1
#define VER_MAJORVERSION 0x2
#define VER_SERVICEPACKMAJOR 0x20
#define VER_EQUAL 1
#define VER_GREATER 2
#define VER_GREATER_EQUAL 3
#define VER_LESS 4
#define VER_LESS_EQUAL 5

extern "C" {

DWORD GetLastError();
void SetLastError(DWORD error);
DWORD GetCurrentProcessId();

/// Finds modules by address only.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR address, HMODULE *module);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
DWORD GetDllDirectoryW(DWORD size, LPWSTR buffer);
BOOL SetDllDirectoryW(LPCWSTR directory);

/// Opens keys below HKEY_LOCAL_MACHINE only, and only for reading.
LSTATUS RegOpenKeyExW(HKEY root, LPCWSTR path, DWORD options, DWORD access, HKEY *key);
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR name, DWORD *reserved, DWORD *type, BYTE *data,
                         DWORD *size);
LSTATUS RegCloseKey(HKEY key);

LCID GetSystemDefaultLCID();
ULONGLONG VerSetConditionMask(ULONGLONG mask, DWORD field, BYTE condition);
/// Knows the major version, the minor version and the service pack.
BOOL VerifyVersionInfoW(OSVERSIONINFOEXW *wanted, DWORD fields, ULONGLONG mask);

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
HANDLE OpenMutexW(DWORD access, BOOL inherit, LPCWSTR name);
/// Waits for a mutex, and always without a time limit.
DWORD WaitForSingleObject(HANDLE mutex, DWORD milliseconds);
BOOL ReleaseMutex(HANDLE mutex);
BOOL CloseHandle(HANDLE mutex);
}
