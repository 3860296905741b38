/*
 * Hands out download ids from 1 upwards and stores the parameters under them.
 */
#include "fetchkitmgr.h"

FetchkitMgr *FetchkitMgr::defaultInstance()
{
    static FetchkitMgr instance;
    return &instance;
}

TASKID FetchkitMgr::createTask(const FetchkitParams &params)
{
    unattached.insert(++lastId, params);
    return lastId;
}
