#include "common/dialogs.h"

#include <lumora/klitestyle.h>

#include <QDialog>
#include <QPointer>

void execAndDelete(QDialog *dialog)
{
    const QPointer<QDialog> survivor(dialog);
    dialog->exec();
    delete survivor;
}

QString themeColorText(const QString &themeClass, const QString &key, const QColor &fallback)
{
    return KDrawHelper::colorToQssRgba(KDrawHelper::getColorFromTheme(themeClass, key, fallback));
}
