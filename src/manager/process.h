#pragma once

#include <QSet>
#include <QString>

// Which of the suite's programs the host is, as told by its application name.

/// The name by which scenes know this process: the word processor "ruv" is "scrivel" there.
QString processScene();

/// The word processor, the spreadsheet, the presentation program or the one for portable documents.
bool isEditorProcess();
/// The all-in-one shell.
bool isShellProcess();

/// The scenes whose apps this process keeps in online mode.
QSet<QString> buildSceneFilter();
