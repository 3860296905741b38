#include "runner/kappwindowssyschecker.h"

#include <QRegularExpression>

#include <limits>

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
    double number = 0;
    ConditionOperator op = ConditionOperator::GreaterOrEqual;
};

std::optional<VersionTest> parseVersionTest(const QVariant &text)
{
    static const QRegularExpression decimal(R"(^\s*\+?[0-9]+\s*$)");

    const std::optional<ConditionValue> condition = parseConditionValue(text.toString());
    if (!condition || !condition->value.contains(decimal))
        return std::nullopt;
    return VersionTest{condition->value.toDouble(), condition->op};
}

/// No system has the largest number that a field takes, so it compares as any larger one would.
template <class Field>
void setClamped(Field &field, double number)
{
    field = Field(qMin<double>(number, std::numeric_limits<Field>::max()));
}

bool isWindowsVersion(VersionTest major, VersionTest minor, VersionTest servicePack)
{
    OSVERSIONINFOEXW wanted = {};
    wanted.dwOSVersionInfoSize = sizeof wanted;
    setClamped(wanted.dwMajorVersion, major.number);
    setClamped(wanted.dwMinorVersion, minor.number);
    setClamped(wanted.wServicePackMajor, servicePack.number);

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
