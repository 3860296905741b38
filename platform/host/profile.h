#pragma once

#include <QString>

/// Points the stand-ins at the home, where everything is written, and at the profile's plugins.
/// Throws a Failure when the home cannot be made.
void useFolders(const QString &profileDir, const QString &homeDir);

/// Presents the world that the profile describes. Throws a Failure when it cannot be read.
void applyProfile(const QString &profileDir);
