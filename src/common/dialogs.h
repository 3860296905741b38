#pragma once

#include <QString>

class QColor;
class QDialog;
class QObject;
class QWidget;

/// Every window of the library goes through this, or closing it could quit a host that shows none.
void neverCountAsLastWindow(QWidget *window);

/// Rejects `dialog` once `subject` has been destroyed, and whatever was being destroyed with it.
void rejectAfterDestruction(QDialog *dialog, const QObject *subject);

/// Runs a dialog that was made with `new` modally, and deletes it. It cannot stand on the stack,
/// because its parent may be destroyed meanwhile and take it along.
void execAndDelete(QDialog *dialog);

/// A colour of the framework's theme, as a style sheet writes it.
QString themeColorText(const QString &themeClass, const QString &key, const QColor &fallback);
