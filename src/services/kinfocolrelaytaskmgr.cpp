#include "services/kinfocolrelaytaskmgr.h"

#include "services/kinfocolrelaytask.h"
#include "services/stores.h"
#include "services/timing.h"

KInfoColRelayTaskMgr::KInfoColRelayTaskMgr(QObject *parent)
    : QObject(parent), settings(openNativeSettings("orvane", this))
{
    if (settings->value("DisableInfoCRelay").toInt() != 1)
        tasks.append(new KShellExtInfoColRelayTask(this));
}

void KInfoColRelayTaskMgr::scheduleStart()
{
    constexpr int kDefaultRangeSec = 1800;

    static const int rangeSec =
        secondsSetting(*settings, "InfoCRelayDelayRngSec", kDefaultRangeSec);
    callAfter(drawStartDelay(rangeSec, AnyMillisecond), this,
              &KInfoColRelayTaskMgr::startProcessing);
}

void KInfoColRelayTaskMgr::startProcessing()
{
    for (KInfoColRelayTask *task : qAsConst(tasks)) {
        if (task)
            task->start();
    }
}
