#include "common/dialogs.h"

#include <lumora/klitestyle.h>

#include <QDialog>
#include <QPointer>

void neverCountAsLastWindow(QWidget *window)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

void rejectAfterDestruction(QDialog *dialog, const QObject *subject)
{
    // Queued: whoever hears of the closing may turn the event loop.
    QObject::connect(subject, &QObject::destroyed, dialog, &QDialog::reject, Qt::QueuedConnection);
}

void execAndDelete(QDialog *dialog)
{
    const QPointer<QDialog> survivor(dialog);
    neverCountAsLastWindow(dialog);
    dialog->exec();
    delete survivor;
}

QString themeColorText(const QString &themeClass, const QString &key, const QColor &fallback)
{
    return KDrawHelper::colorToQssRgba(KDrawHelper::getColorFromTheme(themeClass, key, fallback));
}
