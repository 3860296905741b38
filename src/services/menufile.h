#pragma once

#include <QStringList>

/// The apps that a menu file of the shell extension offers or depends on, each once and in the
/// order of the file. Empty for a file that is missing or not well-formed.
QStringList parseShellExtXml(const QString &path);
