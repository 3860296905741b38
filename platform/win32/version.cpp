// What the running system says about itself.

#include "setup.h"
#include "windows.h"

#include <QVersionNumber>

namespace {

constexpr int kConditionBits = 3;

QVersionNumber runningVersion(10, 0, 0);

/// Where the condition of a field stands in a mask.
int shiftOf(DWORD field)
{
    return int(qCountTrailingZeroBits(field)) * kConditionBits;
}

/// 1 for the conditions that accept more, -1 for those that accept less, 0 for equality.
int directionOf(int condition)
{
    if (condition == VER_GREATER || condition == VER_GREATER_EQUAL)
        return 1;
    return condition == VER_LESS || condition == VER_LESS_EQUAL ? -1 : 0;
}

bool holds(DWORD running, int condition, DWORD wanted)
{
    if (running != wanted)
        return directionOf(condition) == (running > wanted ? 1 : -1);
    return condition == VER_EQUAL || condition == VER_GREATER_EQUAL || condition == VER_LESS_EQUAL;
}

} // namespace

void win32::setup::setWindowsVersion(const QString &version)
{
    runningVersion = QVersionNumber::fromString(version);
}

LCID GetSystemDefaultLCID()
{
    constexpr LCID kEnglishUnitedStates = 1033;
    return kEnglishUnitedStates;
}

ULONGLONG VerSetConditionMask(ULONGLONG mask, DWORD field, BYTE condition)
{
    return mask | ULONGLONG(condition) << shiftOf(field);
}

// The first field that differs decides, or else the last. Its own condition applies, unless that
// points against the first condition before it that has a direction.
BOOL VerifyVersionInfoW(OSVERSIONINFOEXW *wanted, DWORD fields, ULONGLONG mask)
{
    const struct
    {
        DWORD field;
        DWORD running;
        DWORD wanted;
    } steps[] = {
        {VER_MAJORVERSION, DWORD(runningVersion.majorVersion()), wanted->dwMajorVersion},
        {VER_MINORVERSION, DWORD(runningVersion.minorVersion()), wanted->dwMinorVersion},
        {VER_SERVICEPACKMAJOR, DWORD(runningVersion.microVersion()), wanted->wServicePackMajor},
    };

    bool result = false;
    int leading = VER_EQUAL;
    for (const auto &step : steps) {
        if (!(fields & step.field))
            continue;
        const int own = int(mask >> shiftOf(step.field) & ((1 << kConditionBits) - 1));
        const bool opposed = directionOf(own) * directionOf(leading) < 0;
        result = holds(step.running, opposed ? leading : own, step.wanted);
        if (step.running != step.wanted)
            break;
        if (leading == VER_EQUAL)
            leading = own;
    }
    return result;
}
