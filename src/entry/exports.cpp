// All that a host sees of the library. It calls CreateAppImplInst(), drives the manager through the
// facade from init() to unInit(), and calls DestroyAppImplInst(), all on its GUI thread.

#include "common/libraries.h"
#include "jsapi/kjobjappmgr.h"
#include "manager/orvaneimpl.h"

#include <lumora/kpluginmanager.h>

#include <utility>

// The removal manager, the script object and tasks on the host's threads all outlive the manager,
// so their code has to stay.
[[maybe_unused]] static const bool pinned = pinModule();

// Not a smart pointer: a manager that the host never destroyed must not be destroyed at process
// exit, when the application object and its services are gone.
static OrvaneImpl *manager = nullptr;

extern "C" {

/// The library handles none of the host's messages, and looks at none of their arguments.
Q_DECL_EXPORT int AcceptHostMessage(int, void *, void *)
{
    constexpr int kNotHandled = 100;
    return kNotHandled;
}

Q_DECL_EXPORT void CreateAppImplInst()
{
    if (!manager)
        manager = new OrvaneImpl(nullptr);
}

Q_DECL_EXPORT void DestroyAppImplInst()
{
    delete std::exchange(manager, nullptr);
}

/// The factory of the object that the host's web pages see.
Q_DECL_EXPORT void *GetExtensionJsApiObj()
{
    KPluginInfoCollector::collectRunInfoByModuleName("orvane");
    return reinterpret_cast<void *>(&createJsApiObject);
}

} // extern "C"
