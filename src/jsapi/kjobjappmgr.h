#pragma once

#include "jsapi/kjcextendjseventobj.h"

/// The object through which the host's pages query and launch apps. The process has one, from the
/// first call of the factory to its exit, however many managers come and go. Core's thread only.
class KJObjAppMgr : public KJCExtendJsEventObj<KJObjAppMgr>
{
public:
    /// The five app methods; they are in appmethods.cpp.
    static void registerJsMethods(IJSMethodRegistrar &registrar, KJSMethodTable &table);

    void initEventRelay() override;
};

/// Registers the object with the script core, to which both pointers go as they are.
/// E_FAIL when the process has no core.
HRESULT createJsApiObject(void *page, void *name);
