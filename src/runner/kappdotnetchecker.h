#pragma once

#include "runner/kappenvchecker.h"

/// Tests the installed versions of the .NET Framework against a leaf's "version", such as
/// ">=|DotNet_46_2".
class KAppDotNetChecker : public KAppEnvChecker
{
public:
    using KAppEnvChecker::KAppEnvChecker;

protected:
    bool checkCondition(const QVariantMap &leaf) override;
    QString tipType() const override { return "no_net"; }
};

/// The place of a version's name among the known versions, oldest first. Any other text gives an
/// index for which all of the tests below are false.
int dotNetVersionIndex(const QString &name);

/// With `languagePack`, it is the version's pack for the system's language that must be installed.
bool isDotNetInstalled(int index, uint minServicePack, bool languagePack);

// Whether some version on that side of `index` is installed: "less" does not say that no newer one
// is. A version newer than `index` needs no service pack.
bool isDotNetGreater(int index, uint minServicePack, bool languagePack);
bool isDotNetGreaterOrEqual(int index, uint minServicePack, bool languagePack);
bool isDotNetLess(int index, uint minServicePack, bool languagePack);
bool isDotNetLessOrEqual(int index, uint minServicePack, bool languagePack);
