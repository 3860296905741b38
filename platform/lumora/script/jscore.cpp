#include "jscore.h"

#include "jseventhub.h"
#include "jspagevalue.h"
#include "kjspage.h"
#include "kxloggerlite.h"
#include "services.h"

namespace lumora {
namespace {

using setup::Service;

class Registrar : public IJSMethodRegistrar
{
    HRESULT registerObject(IJSExtentionObject *object, void *page, void *name, int) override
    {
        if (!page)
            return E_FAIL;
        return static_cast<KJSPage *>(page)->publish(object, *static_cast<const QString *>(name));
    }

    void finishCall(const KJSCallContext &, const KJSVariantData &result, void *extra) override
    {
        if (auto *reply = static_cast<PageReply *>(extra))
            reply->value = toPageValue(reply->engine, result);
    }

    void commitMethods(const KJSMethodTable &table, KJSMethodTable &map) override
    {
        for (const auto &[id, method] : table)
            map.emplace(qint32(map.size()), method);
    }

    HRESULT exportTable(const KJSMethodTable &map, KJSMethodTable &out) override
    {
        out = map;
        return S_OK;
    }

    const KJSMethod *findMethod(const KJSMethodTable &map, qint32 id, KJSMethod::Kind kind) override
    {
        const auto found = map.find(id);
        return found != map.end() && found->second.kind == kind ? &found->second : nullptr;
    }

    void addMethod(KJSMethodTable &table, const wchar_t *name, int, int, VARTYPE resultType,
                   KJSMethod::Handler handler, int parameterCount,
                   const KJSParameter *parameters) override
    {
        table.emplace(qint32(table.size()), KJSMethod{QString::fromWCharArray(name),
                                                      KJSMethod::Call,
                                                      resultType,
                                                      {parameters, parameters + parameterCount},
                                                      handler});
    }
};

/// Keeps the hidden methods from the pages, and notes each call in the log.
class Interceptor : public IJSCallInterceptor
{
public:
    QStringList hiddenMethods;

private:
    bool filterTable(const QString &, const KJSCallContext &, const KJSMethodTable &map,
                     KJSMethodTable &out) override
    {
        if (hiddenMethods.isEmpty())
            return false;
        for (const auto &[id, method] : map) {
            if (!hiddenMethods.contains(method.name))
                out.emplace(id, method);
        }
        return true;
    }

    void notifyCall(const QString &, const KJSCallContext &, const KJSMethod &record) override
    {
        logScript(KxLoggerLite::Info(), "call: " + record.name);
    }
};

struct Core : IVnoJSCore, IJSClassIdProvider, IJSEventHubProvider
{
    IJSClassIdProvider *classIdProvider() override { return this; }
    IJSEventHubProvider *eventHubProvider() override { return this; }
    IJSMethodRegistrar *methodRegistrar() override { return &registrar; }
    IJSCallInterceptor *callInterceptor() override
    {
        return offered(Service::ScriptInterceptor, &interceptor);
    }

    qint32 classId(int) override { return classCount++; }
    IJSEventHub *eventHub(qint32 id) override
    {
        return offered(Service::ScriptEventHub, &hubs[id]);
    }

    Registrar registrar;
    Interceptor interceptor;
    qint32 classCount = 0;
    std::map<qint32, EventHub> hubs;
};

// Not the application's, since add-ons keep their hubs until the process ends.
Core core;

} // namespace

IVnoJSCore *GetVnoJSCore()
{
    return offered(Service::ScriptCore, &core);
}

void forgetListenersOf(const KJSCallContext &context)
{
    for (auto &[classId, hub] : core.hubs)
        hub.forget(context);
}

void setup::hideScriptMethod(const QString &name)
{
    core.interceptor.hiddenMethods << name;
}

} // namespace lumora
