#pragma once

#include "jsapi/kjcextendjsobj.h"
#include "jsapi/kjsvariant.h"
#include "jsapi/scriptmethod.h"

/// An extension object that has the event hub of its class.
template <class Derived>
class KJCExtendJsObj_EventBase : public KJCExtendJsObj<Derived>
{
public:
    /// Null when the process has none.
    IJSEventHub *getEventHub()
    {
        if (IVnoJSCore *core = eventHub ? nullptr : lumora::GetVnoJSCore())
            eventHub = core->eventHubProvider()->eventHub(this->getClassId());
        return eventHub;
    }

private:
    IJSEventHub *eventHub = nullptr;
};

/// Adds the four methods with which pages listen for events and send them.
template <class Derived>
class KJCExtendJsEventObj : public KJCExtendJsObj_EventBase<Derived>
{
public:
    static void registerEventMethods(IJSMethodRegistrar &registrar, KJSMethodTable &table)
    {
        constexpr KJSParameter kEventName{VT_BSTR, KJSParameter::Required, L"eventName"};
        const std::vector<ScriptMethod> methods{
            {L"addEventListener",
             VT_EMPTY,
             handledBy<withHub<addEventListener, 2>>,
             {kEventName, {VT_VARIANT, KJSParameter::Required, L"callback"}}},
            {L"removeEventListener",
             VT_EMPTY,
             handledBy<withHub<removeEventListener, 1>>,
             {kEventName, {VT_VARIANT, KJSParameter::Optional, L"callback"}}},
            {L"dispatchEvent",
             VT_EMPTY,
             handledBy<withHub<dispatchEvent, 1>>,
             {kEventName,
              {VT_BOOL, KJSParameter::Optional, L"isInsidePlugin"},
              {VT_VARIANT, KJSParameter::Remaining, nullptr}}},
            {L"getAllEventInfo", VT_SAFEARRAY, handledBy<withHub<getAllEventInfo, 0>>},
        };
        addMethods(registrar, table, methods);
    }

private:
    /// Runs `handler`, given that there are a hub and the arguments that it requires.
    template <HRESULT (*handler)(const ScriptCall &, IJSEventHub &), int requiredArguments>
    static HRESULT withHub(const ScriptCall &call)
    {
        if (call.arguments.count < requiredArguments)
            return call.fail(kInvalidOptions);
        IJSEventHub *hub = static_cast<Derived *>(call.object)->getEventHub();
        return hub ? handler(call, *hub) : E_FAIL;
    }

    static HRESULT addEventListener(const ScriptCall &call, IJSEventHub &hub)
    {
        return hub.addListener(call.text(0), call.context, call.argument(1), call.error);
    }

    static HRESULT removeEventListener(const ScriptCall &call, IJSEventHub &hub)
    {
        return hub.removeListener(call.text(0), call.context, call.argument(1), call.error);
    }

    static HRESULT dispatchEvent(const ScriptCall &call, IJSEventHub &hub)
    {
        const auto [count, values] = call.arguments;
        bool isInsidePlugin = true;
        if (KJSVariant flag; count > 1 && SUCCEEDED(flag.changeType(VT_BOOL, &values[1]))) {
            isInsidePlugin = flag.variant.boolVal != VARIANT_FALSE;
            flag.storeIn(values[1]);
        }

        const KJSValueList eventArguments(values + std::min<qint64>(count, 2), values + count);
        hub.dispatch(call.text(0), isInsidePlugin ? call.context : kJSEveryPage, eventArguments);
        return S_OK;
    }

    static HRESULT getAllEventInfo(const ScriptCall &call, IJSEventHub &hub)
    {
        return hub.listEvents(call.result);
    }
};
