#pragma once

// The script core, which offers the add-ons' objects to the host's pages. GUI thread.

#include "jsvalue.h"

#include <map>
#include <vector>

struct IJSExtentionObject;

/// Identifies a caller.
struct KJSCallContext
{
    qint32 process;
    qint64 page;

    bool operator==(const KJSCallContext &other) const
    {
        return process == other.process && page == other.page;
    }
};

/// The target of an event that is for every page.
inline constexpr KJSCallContext kJSEveryPage{-1, -1};

/// The arguments of a call. They stay the core's.
struct KJSArguments
{
    qint64 count;
    KJSVariantData *values;
};

/// Values that are only lent, for the length of a call.
using KJSValueList = std::vector<KJSVariantData>;

struct KJSParameter
{
    enum Presence : qint32 { Required = 0, Optional = 1, Remaining = 2 };

    qint32 type;
    Presence presence;
    const wchar_t *name;
    quintptr reserved = 0;
};

/// The record of a method, or of one way to reach a property.
struct KJSMethod
{
    enum Kind { Call = 0, PropertyRead = 1, PropertyWrite = 2 };

    /// Both give S_OK, or another status and perhaps a text in `error`.
    using Handler = HRESULT (*)(IJSExtentionObject *object, const KJSCallContext &context,
                                const KJSArguments &arguments, KJSVariantData &result,
                                KJSVariantData &error);
    using Accessor = HRESULT (*)(IJSExtentionObject *object, const KJSCallContext &context,
                                 KJSVariantData &value, KJSVariantData &error);

    QString name;
    Kind kind;
    VARTYPE resultType;
    std::vector<KJSParameter> parameters;
    Handler handler = nullptr;
    Accessor accessor = nullptr;
};

/// By id.
using KJSMethodTable = std::map<qint32, KJSMethod>;

inline constexpr IID IID_IJSExtentionObject{
    0x42710844, 0x66D0, 0x463E, {0x93, 0xF0, 0xC1, 0xC2, 0x82, 0xFD, 0x98, 0x6D}};

/// An object that an add-on offers to pages. Each `extra` goes back to finishCall() as it came.
struct IJSExtentionObject : IUnknown
{
    virtual ~IJSExtentionObject() = default;

    virtual qint32 getClassId() = 0;
    virtual HRESULT getProperty(const KJSCallContext &context, qint32 id, void *extra,
                                KJSVariantData &result, KJSVariantData &error) = 0;
    virtual HRESULT putProperty(const KJSCallContext &context, qint32 id, KJSVariantData &value,
                                KJSVariantData &error) = 0;
    virtual HRESULT callMethod(const KJSCallContext &context, qint32 id,
                               const KJSArguments &arguments, KJSVariantData &result, void *extra,
                               KJSVariantData &error) = 0;
    virtual HRESULT getMethodTable(const KJSCallContext &context, KJSMethodTable &out) = 0;
    virtual void *getHostContext() = 0;
    /// From now on the object may send its events.
    virtual void initEventRelay() = 0;
    virtual void setHostContext(void *context) = 0;
    virtual void getState(quint32 *out) = 0;
    virtual void setState(quint32 value) = 0;
};

/// Registers an add-on's object, handing both pointers on to registerObject().
using KJSObjectFactory = HRESULT (*)(void *page, void *name);

struct IJSClassIdProvider
{
    /// Allots an id that no other class has.
    virtual qint32 classId(int reserved) = 0;
};

/// The listeners of one class of objects. It lasts as long as the process.
struct IJSEventHub
{
    virtual HRESULT addListener(const QString &event, const KJSCallContext &context,
                                const KJSVariantData &callback, KJSVariantData &error) = 0;
    /// An empty callback stands for all that the caller has for the event.
    virtual HRESULT removeListener(const QString &event, const KJSCallContext &context,
                                   const KJSVariantData &callback, KJSVariantData &error) = 0;
    /// The listeners run within this call.
    virtual HRESULT dispatch(const QString &event, const KJSCallContext &target,
                             const KJSValueList &arguments) = 0;
    /// An array with an {eventName, listeners} for each event that has listeners.
    virtual HRESULT listEvents(KJSVariantData &result) = 0;
};

struct IJSEventHubProvider
{
    /// May be null.
    virtual IJSEventHub *eventHub(qint32 classId) = 0;
};

struct IJSMethodRegistrar
{
    /// The page takes over one reference.
    virtual HRESULT registerObject(IJSExtentionObject *object, void *page, void *name,
                                   int reserved) = 0;
    /// Hands the result to the caller.
    virtual void finishCall(const KJSCallContext &context, const KJSVariantData &result,
                            void *extra) = 0;
    virtual void commitMethods(const KJSMethodTable &table, KJSMethodTable &map) = 0;
    virtual HRESULT exportTable(const KJSMethodTable &map, KJSMethodTable &out) = 0;
    /// Null when there is no such record.
    virtual const KJSMethod *findMethod(const KJSMethodTable &map, qint32 id,
                                        KJSMethod::Kind kind) = 0;
    virtual void addMethod(KJSMethodTable &table, const wchar_t *name, int reservedA, int reservedB,
                           VARTYPE resultType, KJSMethod::Handler handler, int parameterCount,
                           const KJSParameter *parameters) = 0;
};

struct IJSCallInterceptor
{
    /// True when the caller is to get `out` in place of `map`.
    virtual bool filterTable(const QString &objectName, const KJSCallContext &context,
                             const KJSMethodTable &map, KJSMethodTable &out) = 0;
    virtual void notifyCall(const QString &objectName, const KJSCallContext &context,
                            const KJSMethod &record) = 0;
};

struct IVnoJSCore
{
    virtual IJSClassIdProvider *classIdProvider() = 0;
    virtual IJSEventHubProvider *eventHubProvider() = 0;
    virtual IJSMethodRegistrar *methodRegistrar() = 0;
    /// May be null.
    virtual IJSCallInterceptor *callInterceptor() = 0;
};

namespace lumora {

/// Null in a process that has none.
IVnoJSCore *GetVnoJSCore();

} // namespace lumora
