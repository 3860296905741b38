#include "jsapi/kjobjappmgr.h"

#include "jsapi/orvanejsapihandle.h"

void KJObjAppMgr::initEventRelay()
{
    OrvaneJsApiHandle::connected().setEventHub(getEventHub());
}

HRESULT createJsApiObject(void *page, void *name)
{
    constexpr quint32 kOfferedState = 3;

    // Its first reference is never released, so Release() never deletes it.
    static KJObjAppMgr object;
    object.setState(kOfferedState);
    object.AddRef();

    IVnoJSCore *core = lumora::GetVnoJSCore();
    if (!core)
        return E_FAIL;
    core->methodRegistrar()->registerObject(&object, page, name, 0);
    return S_OK;
}
