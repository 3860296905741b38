#include "opensdk/networkproc.h"

#include "opensdk/cloudplatform.h"
#include "opensdk/openplatform.h"

#include <iterator>

namespace {

constexpr char kCommon[] = "CommonNetworkProc";
constexpr char kCdnResource[] = "GetCdnResource";
constexpr char kLoginCode[] = "GetLoginCode";
constexpr char kAuthorize[] = "OpenPlatAuthorize";
constexpr char kOpenPlatform[] = "OpenPlatNetworkProc";

/// By request type.
constexpr const char *kProcNames[] = {
    kOpenPlatform, // 0
    kOpenPlatform, // 1
    kAuthorize,    // 2
    kAuthorize,    // 3
    kAuthorize,    // 4
    kLoginCode,    // 5
    kCdnResource,  // 6
    kOpenPlatform, // 7, UserAppsV2
    kAuthorize,    // 8
    kOpenPlatform, // 9
    kOpenPlatform, // 10, AppLogin
    kCommon,       // 11
    kCdnResource,  // 12
    kOpenPlatform, // 13
};

[[maybe_unused]] const bool registered = [] {
    NetworkProcFactoryRegistry &registry = NetworkProcFactoryRegistry::instance();
    registry.add<KCommonNetWorkProc_Factory>(kCommon);
    registry.add<KCdnResNetworkProc_Factory>(kCdnResource);
    registry.add<KCloudPlatGetLoginCode_Factory>(kLoginCode);
    registry.add<KOpenPlatAuthorize_Factory>(kAuthorize);
    registry.add<KOpenPlatNetworkProc_Factory>(kOpenPlatform);
    return true;
}();

} // namespace

NetworkProcFactoryRegistry &NetworkProcFactoryRegistry::instance()
{
    static NetworkProcFactoryRegistry registry;
    return registry;
}

INetworkProcFactory *NetworkProcFactoryRegistry::findFactory(const QString &name) const
{
    const auto found = factories.find(name);
    return found != factories.end() ? found->second.get() : nullptr;
}

QString requestTypeToProcName(int requestType)
{
    const bool listed = requestType >= 0 && requestType < int(std::size(kProcNames));
    return listed ? kProcNames[requestType] : QString();
}
