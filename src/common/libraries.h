#pragma once

#include <QLibrary>

/// Keeps this library loaded until the process ends, whoever unloads it.
bool pinModule();

/// The file that this library was loaded from; empty when the system does not tell.
QString moduleFilePath();

/// Loads `fileName` from `folder`, where the DLLs that it needs are looked for too. The result is a
/// child of `parent`, or null when it does not load. An empty folder loads nothing.
QLibrary *loadLibraryFromFolder(const QString &folder, const QString &fileName, QObject *parent);
