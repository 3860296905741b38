/*
 * Converts command-line text to numbers or JSON values, and prints results line by line.
 */
#include "commandio.h"

#include "failure.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

// A document cannot hold a bare value, so one is read and written as an array's only element.

int numberArgument(const QString &text, const char *what)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0)
        throw Failure{Failure::WrongUsage, what + (" must be a whole number, not \"" + text + '"')};
    return number;
}

QJsonValue jsonArgument(const QString &text)
{
    // The text true is read from [true]. Broken text yields no element and "1, 2" yields two, so
    // both are refused.
    const QJsonArray values = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    if (values.size() != 1)
        throw Failure{Failure::WrongUsage, "this is no JSON: " + text};
    return values.first();
}

void printLine(const QString &text)
{
    std::puts(text.toUtf8().constData());
    // Lets a reader at the other end of a pipe see each line at once.
    std::fflush(stdout);
}

void printJson(const QJsonValue &value)
{
    // [5] has three characters, and mid(1, 1) leaves the 5.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    printLine(text.mid(1, text.size() - 2));
}
