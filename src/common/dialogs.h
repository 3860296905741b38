#pragma once

#include <QString>

class QColor;
class QDialog;

/// Runs a dialog that was made with `new` modally, and deletes it. It cannot stand on the stack,
/// because its parent may be destroyed meanwhile and take it along.
void execAndDelete(QDialog *dialog);

/// A colour of the framework's theme, as a style sheet writes it.
QString themeColorText(const QString &themeClass, const QString &key, const QColor &fallback);
