#pragma once

#include <QString>

/// Thrown to end the host with one line on standard error.
struct Failure
{
    enum Status { NotLoaded = 1, WrongUsage = 2 };

    Status status;
    QString message;
};
