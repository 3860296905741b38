#pragma once

/// What carries out an app's commands. Only the command launcher, which owns it, knows its inside.
class KAppCallChain;
class KAppObj;

/// What the command launcher's export "CreateCallChain" gives. The launcher owns it; GUI thread.
class IKAppCallChainFactory
{
public:
    /// Null for an app that has no call chain.
    virtual KAppCallChain *createCallChain(KAppObj *app) = 0;

protected:
    ~IKAppCallChainFactory() = default;
};

namespace AppMgr {

/// Keeps the apps' call chains. The application manager implements and owns it; GUI thread.
class IKAppCallChainMgr
{
public:
    virtual KAppCallChain *getCallChain(KAppObj *app) = 0;

protected:
    ~IKAppCallChainMgr() = default;
};

} // namespace AppMgr
