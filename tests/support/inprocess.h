#pragma once

#include "support/sandbox.h"

#include <lumora/kasynctask.h>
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

    /// Whether every task that was given to the scheduler has delivered its result.
    bool isSchedulerIdle() const
    {
        return !application.asyncScheduler()->findChild<lumora::KAsyncTask *>();
    }

private:
    int argc = 1;
    char programName[7] = "orvane";
    char *argv[2] = {programName, nullptr};

public:
    KCoreApplication application{argc, argv};
};
