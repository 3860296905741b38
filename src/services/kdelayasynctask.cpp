#include "services/kdelayasynctask.h"

#include "services/timing.h"

void KDelayAsyncTask::schedule()
{
    if (const int delayMs = delayMsec(); delayMs > 0)
        callAfter(delayMs, this, &KDelayAsyncTask::onScheduleFinished);
    else
        emit finished();
}

void KDelayAsyncTask::onScheduleFinished()
{
    run();
}
