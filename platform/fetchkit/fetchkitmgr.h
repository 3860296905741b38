#pragma once

#include "fetchkitparams.h"

#include <QHash>

using TASKID = quint64;

/// Keeps the downloads that have been created until a task takes them over. GUI thread.
class FetchkitMgr
{
public:
    static FetchkitMgr *defaultInstance();

    TASKID createTask(const FetchkitParams &params);

private:
    friend class FetchkitTask;

    QHash<TASKID, FetchkitParams> unattached;
    TASKID lastId = 0;
};
