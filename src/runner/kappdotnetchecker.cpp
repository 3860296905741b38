#include "runner/kappdotnetchecker.h"

#include <QScopeGuard>

#include <iterator>

#include <windows.h>

namespace {

constexpr wchar_t kPolicyKey[] = LR"(Software\Microsoft\.NETFramework\Policy\v1.0\3705)";
constexpr wchar_t kSetupKey[] = LR"(Software\Microsoft\NET Framework Setup\NDP\)";

struct DotNetVersion
{
    const char *name;
    /// Below the setup key. Null for 1.0, which has the policy key and a text as its install value.
    const wchar_t *subKey;
    const wchar_t *installValue;
    const wchar_t *servicePackValue;
    /// From 4.5 on, the versions share one key and differ in its value "Release".
    DWORD minRelease;
};

constexpr DotNetVersion kVersions[] = {
    {"DotNet_10", nullptr, L"Install", L"SP", 0},
    {"DotNet_11", L"v1.1.4322", L"Install", L"SP", 0},
    {"DotNet_20", L"v2.0.50727", L"Install", L"SP", 0},
    {"DotNet_30", L"v3.0\\Setup", L"InstallSuccess", L"SP", 0},
    {"DotNet_35", L"v3.5", L"Install", L"SP", 0},
    {"DotNet_40Client", L"v4\\Client", L"Install", L"Servicing", 0},
    {"DotNet_40Full", L"v4\\Full", L"Install", L"Servicing", 0},
    {"DotNet_45", L"v4\\Full", L"Install", L"Servicing", 378389},
    {"DotNet_45_1", L"v4\\Full", L"Install", L"Servicing", 378675},
    {"DotNet_45_2", L"v4\\Full", L"Install", L"Servicing", 379893},
    {"DotNet_46", L"v4\\Full", L"Install", L"Servicing", 393295},
    {"DotNet_46_1", L"v4\\Full", L"Install", L"Servicing", 394254},
    {"DotNet_46_2", L"v4\\Full", L"Install", L"Servicing", 394802},
    {"DotNet_47", L"v4\\Full", L"Install", L"Servicing", 460798},
    {"DotNet_47_1", L"v4\\Full", L"Install", L"Servicing", 461308},
    {"DotNet_47_2", L"v4\\Full", L"Install", L"Servicing", 461808},
};

constexpr int kNoSuchVersion = int(std::size(kVersions));

bool isKnownVersion(int index)
{
    return index >= 0 && index < kNoSuchVersion;
}

std::wstring keyPathOf(const DotNetVersion &version, bool languagePack)
{
    if (!version.subKey)
        return kPolicyKey;
    const std::wstring path = std::wstring(kSetupKey) + version.subKey;
    return languagePack ? path + L'\\' + std::to_wstring(GetSystemDefaultLCID()) : path;
}

/// Nothing for a value that is missing or of another type.
std::optional<DWORD> readNumber(HKEY key, const wchar_t *name)
{
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof number;
    const LSTATUS status =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(&number), &size);
    if (status != ERROR_SUCCESS || type != REG_DWORD)
        return std::nullopt;
    return number;
}

bool hasText(HKEY key, const wchar_t *name)
{
    DWORD type = 0;
    DWORD size = 0;
    // The size counts the closing zero.
    return RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS
           && (type == REG_SZ || type == REG_EXPAND_SZ) && size > sizeof(wchar_t);
}

/// Tries the versions newer (`step` 1) or older (-1) than `index`, nearest first.
bool isDotNetBeyond(int index, int step, uint minServicePack, bool languagePack)
{
    if (!isKnownVersion(index))
        return false;
    for (int other = index + step; isKnownVersion(other); other += step) {
        if (isDotNetInstalled(other, other > index ? 0 : minServicePack, languagePack))
            return true;
    }
    return false;
}

} // namespace

int dotNetVersionIndex(const QString &name)
{
    int index = 0;
    while (index < kNoSuchVersion && name != QLatin1String(kVersions[index].name))
        ++index;
    return index;
}

bool isDotNetInstalled(int index, uint minServicePack, bool languagePack)
{
    if (!isKnownVersion(index))
        return false;
    const DotNetVersion &version = kVersions[index];

    HKEY key = nullptr;
    const std::wstring path = keyPathOf(version, languagePack);
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const auto closeKey = qScopeGuard([key] { RegCloseKey(key); });

    const bool installed = version.subKey ? readNumber(key, version.installValue).value_or(0) != 0
                                          : hasText(key, version.installValue);
    if (!installed)
        return false;
    // A key without its service pack is incomplete, and its release does not count.
    const std::optional<DWORD> servicePack = readNumber(key, version.servicePackValue);
    const DWORD release = servicePack ? readNumber(key, L"Release").value_or(0) : 0;
    return servicePack.value_or(0) >= minServicePack && release >= version.minRelease;
}

bool isDotNetGreater(int index, uint minServicePack, bool languagePack)
{
    return isDotNetBeyond(index, 1, minServicePack, languagePack);
}

bool isDotNetGreaterOrEqual(int index, uint minServicePack, bool languagePack)
{
    return isDotNetInstalled(index, minServicePack, languagePack)
           || isDotNetGreater(index, minServicePack, languagePack);
}

bool isDotNetLess(int index, uint minServicePack, bool languagePack)
{
    return isDotNetBeyond(index, -1, minServicePack, languagePack);
}

bool isDotNetLessOrEqual(int index, uint minServicePack, bool languagePack)
{
    return isDotNetInstalled(index, minServicePack, languagePack)
           || isDotNetLess(index, minServicePack, languagePack);
}

bool KAppDotNetChecker::checkCondition(const QVariantMap &leaf)
{
    static const QMap<ConditionOperator, bool (*)(int, uint, bool)> tests{
        {ConditionOperator::Equal, isDotNetInstalled},
        {ConditionOperator::Greater, isDotNetGreater},
        {ConditionOperator::GreaterOrEqual, isDotNetGreaterOrEqual},
        {ConditionOperator::Less, isDotNetLess},
        {ConditionOperator::LessOrEqual, isDotNetLessOrEqual},
    };

    const std::optional<ConditionValue> condition = parseConditionValue(leaf["version"].toString());
    const int index = condition ? dotNetVersionIndex(condition->value) : kNoSuchVersion;
    return index == kNoSuchVersion || tests[condition->op](index, 0, false);
}
