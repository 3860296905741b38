#include "runner/kappcallchainmgrimpl.h"

#include "common/libraries.h"

#include <lumora/kappobj.h>
#include <lumora/kpluginmanager.h>

KAppCallChain *KAppCallChainMgrImpl::getCallChain(KAppObj *app)
{
    using CreateCallChain = IKAppCallChainFactory *(*)(const QString &kind);

    if (!app)
        return nullptr;
    const QString appId = app->id();
    if (const auto known = chains.constFind(appId); known != chains.cend())
        return *known;

    loadLauncher();
    if (!launcher)
        return nullptr;
    const auto create = reinterpret_cast<CreateCallChain>(launcher->resolve("CreateCallChain"));
    IKAppCallChainFactory *factory = create ? create("AppCommand") : nullptr;
    if (!factory)
        return nullptr;

    KAppCallChain *chain = factory->createCallChain(app);
    chains.insert(appId, chain);
    return chain;
}

void KAppCallChainMgrImpl::loadLauncher()
{
    if (!launcher)
        launcher =
            loadLibraryFromFolder(wrenfold::getPluginPath("marrish", ""), "brindle.dll", this);
}
