#pragma once

// What any object does to answer the script core. Without a core, or without a record for the id,
// an operation gives E_FAIL. All of it runs on the core's thread.

#include <lumora/jscore.h>

/// The interfaces of an extension object, and what the core stores in it.
class KJCExtentionObjBase : public KJCUnknownWarp<IJSExtentionObject>
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        return answerQuery(iid, out, {IID_IJSExtentionObject});
    }

    void *getHostContext() override { return hostContext; }
    void setHostContext(void *context) override { hostContext = context; }
    void setState(quint32 value) override { state = value; }
    void getState(quint32 *out) override
    {
        if (out)
            *out = state;
    }

private:
    void *hostContext = nullptr;
    quint32 state = 0;
};

/// The class id and the methods that all objects of `Derived` share, and the way of a call to its
/// handler. `Derived` lists the methods in registerJsMethods() and registerEventMethods().
template <class Derived>
class KJCExtendJsObj : public KJCExtentionObjBase
{
public:
    qint32 getClassId() override
    {
        static qint32 classId = -1;
        if (classId >= 0)
            return classId;
        IVnoJSCore *core = lumora::GetVnoJSCore();
        if (!core)
            return E_FAIL;
        classId = core->classIdProvider()->classId(0);
        return classId;
    }

    HRESULT getProperty(const KJSCallContext &context, qint32 id, void *extra,
                        KJSVariantData &result, KJSVariantData &error) override
    {
        const HRESULT status = dispatchCall(context, id, KJSMethod::PropertyRead, result, error);
        finishCall(context, result, extra);
        return status;
    }

    HRESULT putProperty(const KJSCallContext &context, qint32 id, KJSVariantData &value,
                        KJSVariantData &error) override
    {
        return dispatchCall(context, id, KJSMethod::PropertyWrite, value, error);
    }

    HRESULT callMethod(const KJSCallContext &context, qint32 id, const KJSArguments &arguments,
                       KJSVariantData &result, void *extra, KJSVariantData &error) override
    {
        const KJSMethod *record = beginCall(context, id, KJSMethod::Call);
        const HRESULT status =
            record ? record->handler(this, context, arguments, result, error) : E_FAIL;
        finishCall(context, result, extra);
        return status;
    }

    HRESULT getMethodTable(const KJSCallContext &context, KJSMethodTable &out) override
    {
        IVnoJSCore *core = lumora::GetVnoJSCore();
        if (!core)
            return E_FAIL;

        IJSMethodRegistrar &registrar = *core->methodRegistrar();
        if (methodMap().empty()) {
            KJSMethodTable table;
            Derived::registerJsMethods(registrar, table);
            Derived::registerEventMethods(registrar, table);
            registrar.commitMethods(table, methodMap());
        }

        IJSCallInterceptor *interceptor = core->callInterceptor();
        KJSMethodTable filtered;
        if (interceptor && interceptor->filterTable({}, context, methodMap(), filtered))
            return registrar.exportTable(filtered, out);
        return registrar.exportTable(methodMap(), out);
    }

private:
    static KJSMethodTable &methodMap()
    {
        static KJSMethodTable map;
        return map;
    }

    /// Finds the record and tells the interceptor of the call. Null when nothing is to run.
    static const KJSMethod *beginCall(const KJSCallContext &context, qint32 id,
                                      KJSMethod::Kind kind)
    {
        IVnoJSCore *core = lumora::GetVnoJSCore();
        if (!core)
            return nullptr;
        const KJSMethod *record = core->methodRegistrar()->findMethod(methodMap(), id, kind);
        if (IJSCallInterceptor *interceptor = core->callInterceptor(); interceptor && record)
            interceptor->notifyCall({}, context, *record);
        return record;
    }

    static void finishCall(const KJSCallContext &context, const KJSVariantData &result, void *extra)
    {
        if (IVnoJSCore *core = lumora::GetVnoJSCore())
            core->methodRegistrar()->finishCall(context, result, extra);
    }

    HRESULT dispatchCall(const KJSCallContext &context, qint32 id, KJSMethod::Kind kind,
                         KJSVariantData &value, KJSVariantData &error)
    {
        const KJSMethod *record = beginCall(context, id, kind);
        return record ? record->accessor(this, context, value, error) : E_FAIL;
    }
};
