// The machine's registry, in memory. Names of keys and values are compared without case.

#include "setup.h"
#include "windows.h"

#include <cstring>

/// An open key is a copy of its values.
struct HKEY__
{
    QVariantHash values;
};

namespace {

QHash<QString, QVariantHash> machineKeys;

QString folded(LPCWSTR name)
{
    return QString::fromWCharArray(name).toLower();
}

QByteArray bytesOf(const QVariant &value)
{
    if (value.type() == QVariant::String) {
        const std::wstring text = value.toString().toStdWString();
        return {reinterpret_cast<const char *>(text.c_str()),
                int((text.size() + 1) * sizeof(wchar_t))};
    }
    const DWORD number = value.toUInt();
    return {reinterpret_cast<const char *>(&number), sizeof number};
}

} // namespace

void win32::setup::setRegistryKey(const QString &path, const QVariantMap &values)
{
    QVariantHash &key = machineKeys[path.toLower()] = {};
    for (auto value = values.begin(); value != values.end(); ++value)
        key.insert(value.key().toLower(), *value);
}

LSTATUS RegOpenKeyExW(HKEY root, LPCWSTR path, DWORD, DWORD, HKEY *key)
{
    const auto found = machineKeys.constFind(folded(path));
    if (root != HKEY_LOCAL_MACHINE || found == machineKeys.cend())
        return ERROR_FILE_NOT_FOUND;
    *key = new HKEY__{*found};
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR name, DWORD *, DWORD *type, BYTE *data, DWORD *size)
{
    const QVariant value = key->values.value(folded(name));
    if (!value.isValid())
        return ERROR_FILE_NOT_FOUND;

    const QByteArray bytes = bytesOf(value);
    const DWORD room = *size;
    *type = value.type() == QVariant::String ? REG_SZ : REG_DWORD;
    *size = DWORD(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (room < *size)
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.constData(), *size);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    delete key;
    return ERROR_SUCCESS;
}
