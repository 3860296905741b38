#include "windows.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;
std::wstring dllDirectory;

/// Copies as much as fits before a closing zero, and returns how many characters that were.
DWORD copyOut(const std::wstring &text, LPWSTR buffer, DWORD size)
{
    if (size == 0)
        return 0;
    const auto length = DWORD(text.copy(buffer, size - 1));
    buffer[length] = L'\0';
    return length;
}

/// Empty for the program itself, for which the dynamic linker keeps no name.
const char *loadedNameOf(HMODULE module)
{
    return module ? reinterpret_cast<const link_map *>(module)->l_name : "";
}

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

DWORD GetCurrentProcessId()
{
    return DWORD(getpid());
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR address, HMODULE *module)
{
    Dl_info info;
    *module = nullptr;
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)
        || !dladdr1(address, &info, reinterpret_cast<void **>(module), RTLD_DL_LINKMAP))
        return FALSE;
    return !(flags & GET_MODULE_HANDLE_EX_FLAG_PIN)
           || dlopen(loadedNameOf(*module), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    const char *name = loadedNameOf(module);
    const QFileInfo file(QFile::decodeName(*name ? name : "/proc/self/exe"));
    const std::wstring path = file.canonicalFilePath().toStdWString();
    return copyOut(path, buffer, size) < path.size() ? size : DWORD(path.size());
}

DWORD GetDllDirectoryW(DWORD size, LPWSTR buffer)
{
    return dllDirectory.size() < size ? copyOut(dllDirectory, buffer, size)
                                      : DWORD(dllDirectory.size() + 1);
}

BOOL SetDllDirectoryW(LPCWSTR directory)
{
    dllDirectory = directory ? directory : L"";
    return TRUE;
}
