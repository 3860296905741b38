// What a page can ask of the application manager.

#include "jsapi/kjobjappmgr.h"

#include "common/text.h"
#include "jsapi/kjsonvalue.h"
#include "jsapi/orvanejsapihandle.h"

#include <lumora/kappobj.h>
#include <lumora/kapprunner.h>
#include <lumora/kjsapiutil.h>
#include <lumora/orvane.h>
#include <vantor/ashlock.h>
#include <vantor/product.h>

#include <limits>

namespace {

constexpr char kEmptyAppId[] = "empty appId";
constexpr char kNoManager[] = "appMgr is null";

HRESULT getAppProp(const ScriptCall &call)
{
    if (call.arguments.count != 2)
        return call.fail(kInvalidOptions);
    const QString appId = call.text(0);
    if (appId.isEmpty())
        return call.fail(kEmptyAppId);
    const QString name = call.text(1);
    if (name.isEmpty())
        return call.fail("empty name");

    Orvane *facade = Orvane::getInstance();
    if (!facade)
        return call.fail(kNoManager);
    const KAppObj *app = facade->getApp(appId);
    if (!app)
        return call.fail("appObj is null");

    KJSVariant value;
    KJSApiUtil::ConvertQVariantToJSVariant(app->getProperty(name.toUtf8().constData()), value);

    auto *answer = new KJSONValue;
    answer->setBool("code", true);
    answer->setString("errormsg", {});
    answer->setVariant("result", value);
    KJSVariant::fromObject(answer).storeIn(call.result);
    return S_OK;
}

HRESULT checkAppIsValid(const ScriptCall &call)
{
    if (call.arguments.count < 1)
        return call.fail(kInvalidOptions);
    const QString appId = call.text(0);
    if (appId.isEmpty())
        return call.fail(kEmptyAppId);

    Orvane *facade = Orvane::getInstance();
    KJSApiUtil::setRetVal(call.result, -1, {}, facade && facade->getApp(appId));
    return S_OK;
}

/// Runs `launch` on the options of the call, given that it has some and that there is a runner.
template <HRESULT (*launch)(const QVariantMap &options, KAppRunner &runner)>
HRESULT withOptions(const ScriptCall &call)
{
    const KJSRef<IJSONValue> json = queryJsonValue(call.argument(0));
    if (!json)
        return call.fail("empty json");
    // Read before the runner is asked for: a page's getters can do anything, even end the manager.
    const QVariantMap options = KJSApiUtil::v8JsonValueToQVariantMap(json.get());

    Orvane *facade = Orvane::getInstance();
    KAppRunner *runner = facade ? facade->getAppRunner() : nullptr;
    return runner ? launch(options, *runner) : call.fail("appRunner is null");
}

/// 0 for what is no number, and for one that an int would wrap.
int integerOf(const QVariant &value)
{
    return qAbs(value.toDouble()) <= std::numeric_limits<int>::max() ? value.toInt() : 0;
}

HRESULT runApp(const QVariantMap &options, KAppRunner &runner)
{
    const auto context = QSharedPointer<KAppContext>::create();
    context->entrance = integerOf(options["entrance"]);
    context->source = options["src"].toString();
    context->switches = options["arguments"].toMap();
    runner.runApp(options["appId"].toString(), context, nullptr, KAppRunner::Normal);
    return S_OK;
}

HRESULT runAppEx(const QVariantMap &options, KAppRunner &)
{
    const QStringList arguments{
        "/ruvcloudlaunch",
        "/run_app",
        fill("/app_id=%1", options["appId"].toString()),
        fill("/app_params=%1", options["arguments"].toString()),
        fill("/src=%1", options["src"].toString()),
    };
    // A command line ends a value at a NUL, which could make it the id of another app.
    if (arguments.join(' ').contains(QChar::Null))
        return kMethodFailed;
    const bool started = vantor::ashlock::KProcess::StartDetach(vantor::dirs::launchExePath(),
                                                                arguments, {}, nullptr);
    return started ? S_OK : kMethodFailed;
}

HRESULT updateAppConfig(const ScriptCall &call)
{
    OrvaneJsApiHandle::connected();
    Orvane *facade = Orvane::getInstance();
    if (!facade)
        return call.fail(kNoManager);
    facade->updateAppConfig(AppMgr::QueryAppInfoList, QStringList());
    return S_OK;
}

} // namespace

void KJObjAppMgr::registerJsMethods(IJSMethodRegistrar &registrar, KJSMethodTable &table)
{
    constexpr auto kRequired = KJSParameter::Required;
    constexpr KJSParameter kAppId{VT_BSTR, kRequired, L"appId"};
    constexpr KJSParameter kName{VT_BSTR, kRequired, L"name"};
    constexpr KJSParameter kRun{KJSJsonObject, kRequired, L"{appId, src, entrance, arguments}"};
    constexpr KJSParameter kRunEx{KJSJsonObject, kRequired, L"{appId, src, arguments}"};

    const std::vector<ScriptMethod> methods{
        {L"getAppProp", VT_UNKNOWN, handledBy<getAppProp>, {kAppId, kName}},
        {L"checkAppIsValid", VT_UNKNOWN, handledBy<checkAppIsValid>, {kAppId}},
        {L"runApp", VT_UNKNOWN, handledBy<withOptions<runApp>>, {kRun}},
        {L"runAppEx", VT_UNKNOWN, handledBy<withOptions<runAppEx>>, {kRunEx}},
        {L"updateAppConfig", VT_UNKNOWN, handledBy<updateAppConfig>},
    };
    addMethods(registrar, table, methods);
}
