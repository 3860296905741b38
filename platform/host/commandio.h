#pragma once

#include <QJsonValue>
#include <QString>

// How commands read their arguments and print their results. A wrong argument throws a Failure.

/// A whole number that is not negative; `what` names it in the complaint.
int numberArgument(const QString &text, const char *what);
QJsonValue jsonArgument(const QString &text);

void printLine(const QString &text);
void printJson(const QJsonValue &value);
