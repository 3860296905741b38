#pragma once

#include "runner/kappenvchecker.h"

/// Tests the version of Windows. A leaf has "majorVersion", and may have "minorVersion" and
/// "spVersion".
class KAppWindowsSysChecker : public KAppEnvChecker
{
public:
    using KAppEnvChecker::KAppEnvChecker;

protected:
    bool checkCondition(const QVariantMap &leaf) override;
    QString tipType() const override { return "system_nonsupport"; }
};
