#include "jsapi/scriptmethod.h"

#include "jsapi/kjsvariant.h"

const KJSVariantData &ScriptCall::argument(qint64 index) const
{
    static const KJSVariantData absent;
    return index < arguments.count ? arguments.values[index] : absent;
}

QString ScriptCall::text(qint64 index) const
{
    return KJSVariant(argument(index)).toText();
}

HRESULT ScriptCall::fail(const QString &errorText) const
{
    KJSVariant::fromText(errorText).storeIn(error);
    return kMethodFailed;
}

void addMethods(IJSMethodRegistrar &registrar, KJSMethodTable &table,
                const std::vector<ScriptMethod> &methods)
{
    for (const ScriptMethod &method : methods) {
        registrar.addMethod(table, method.name, 0, 0, method.resultType, method.handler,
                            int(method.parameters.size()), method.parameters.data());
    }
}
