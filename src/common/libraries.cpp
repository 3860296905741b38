#include "common/libraries.h"

#include <QDir>

#include <memory>

#include <windows.h>

/// Null when the system does not tell.
static HMODULE thisModule(DWORD flag)
{
    static const wchar_t addressInThisModule = 0;

    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flag, &addressInThisModule,
                       &module);
    return module;
}

bool pinModule()
{
    return thisModule(GET_MODULE_HANDLE_EX_FLAG_PIN);
}

QString moduleFilePath()
{
    const HMODULE module = thisModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
    if (!module)
        return {};
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A path that was cut short would name some other file.
    return length < MAX_PATH ? QString::fromWCharArray(path, int(length)) : QString();
}

QLibrary *loadLibraryFromFolder(const QString &folder, const QString &fileName, QObject *parent)
{
    if (folder.isEmpty())
        return nullptr;
    const QDir dir(folder);
    auto library = std::make_unique<QLibrary>(dir.absoluteFilePath(fileName));

    wchar_t previous[MAX_PATH] = {};
    GetDllDirectoryW(MAX_PATH, previous);
    SetDllDirectoryW(QDir::toNativeSeparators(dir.absolutePath()).toStdWString().c_str());
    const bool loaded = library->load();
    SetDllDirectoryW(previous);

    if (!loaded)
        return nullptr;
    library->setParent(parent);
    return library.release();
}
