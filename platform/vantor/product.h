#pragma once

#include <QString>

/// What the running product is, and where its files are.
namespace vantor {

/// The name of the host component.
QString appName();
/// The file name of the library `name` on this platform.
QString getLibFileName(const QString &name);

namespace info {
QString version();
}

namespace product {
bool isCorvenaShelllessMode(bool refresh);
}

namespace dirs {
/// The folder of the suite's programs, or `subDir` inside it.
QString frameworks(const QString &subDir);
/// The folder of everything that the suite writes for this user.
QString officeHome();
QString launchExePath();
} // namespace dirs

} // namespace vantor
