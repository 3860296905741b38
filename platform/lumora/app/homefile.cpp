#include "homefile.h"

#include <vantor/product.h>

#include <QFile>

void lumora::appendHomeLine(const QString &name, const QByteArray &line)
{
    // One unbuffered write in append mode: lines of other threads and processes stay whole.
    const QString home = vantor::dirs::officeHome();
    QFile file(home + '/' + name);
    if (!home.isEmpty() && file.open(QIODevice::Append | QIODevice::Unbuffered))
        file.write(line + '\n');
}

void lumora::appendHomeLine(const QString &name, const QJsonDocument &line)
{
    appendHomeLine(name, line.toJson(QJsonDocument::Compact));
}
