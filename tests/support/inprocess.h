#pragma once

#include "support/sandbox.h"

#include <lumora/kcoreapplication.h>

/// A sandbox in which this process is the host, named "ruv".
class InProcessHost : public Sandbox
{
public:
    InProcessHost()
    {
        QCoreApplication::setApplicationName("ruv");
        useInThisProcess();
    }

private:
    int argc = 1;
    char programName[7] = "orvane";
    char *argv[2] = {programName, nullptr};

public:
    KCoreApplication application{argc, argv};
};
