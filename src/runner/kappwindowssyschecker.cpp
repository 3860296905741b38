#include "runner/kappwindowssyschecker.h"

#include <windows.h>

static_assert(int(ConditionOperator::Equal) == VER_EQUAL
              && int(ConditionOperator::Greater) == VER_GREATER
              && int(ConditionOperator::GreaterOrEqual) == VER_GREATER_EQUAL
              && int(ConditionOperator::Less) == VER_LESS
              && int(ConditionOperator::LessOrEqual) == VER_LESS_EQUAL);

namespace {

/// The test of one part of a version. The default is met by every system.
struct VersionTest
{
    WORD number = 0;
    ConditionOperator op = ConditionOperator::GreaterOrEqual;
};

std::optional<VersionTest> parseVersionTest(const QVariant &text)
{
    const std::optional<ConditionValue> condition = parseConditionValue(text.toString());
    bool isNumber = false;
    const WORD number = condition ? condition->value.toUShort(&isNumber) : 0;
    if (!isNumber)
        return std::nullopt;
    return VersionTest{number, condition->op};
}

bool isWindowsVersion(VersionTest major, VersionTest minor, VersionTest servicePack)
{
    OSVERSIONINFOEXW wanted = {};
    wanted.dwOSVersionInfoSize = sizeof wanted;
    wanted.dwMajorVersion = major.number;
    wanted.dwMinorVersion = minor.number;
    wanted.wServicePackMajor = servicePack.number;

    ULONGLONG mask = VerSetConditionMask(0, VER_MAJORVERSION, BYTE(major.op));
    mask = VerSetConditionMask(mask, VER_MINORVERSION, BYTE(minor.op));
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, BYTE(servicePack.op));
    return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                              mask);
}

} // namespace

bool KAppWindowsSysChecker::checkCondition(const QVariantMap &leaf)
{
    const std::optional<VersionTest> major = parseVersionTest(leaf["majorVersion"]);
    if (!major)
        return true;
    return isWindowsVersion(*major, parseVersionTest(leaf["minorVersion"]).value_or(VersionTest()),
                            parseVersionTest(leaf["spVersion"]).value_or(VersionTest()));
}
