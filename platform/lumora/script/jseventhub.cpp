#include "jseventhub.h"

#include "jspagevalue.h"
#include "kjsapiutil.h"
#include "kxloggerlite.h"

namespace lumora {
namespace {

const PageHandle *functionIn(const KJSVariantData &callback)
{
    const PageHandle *handle = PageHandle::in(callback);
    return handle && handle->value.isCallable() ? handle : nullptr;
}

HRESULT refuse(KJSVariantData &error)
{
    KJSApiUtil::ConvertQVariantToJSVariant("invalid options", error);
    return S_FALSE;
}

} // namespace

template <class Predicate>
void EventHub::removeIf(Predicate matches)
{
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [&](const auto &listener) { return matches(*listener); }),
                    listeners.end());
}

HRESULT EventHub::addListener(const QString &event, const KJSCallContext &context,
                              const KJSVariantData &callback, KJSVariantData &error)
{
    const PageHandle *function = functionIn(callback);
    if (event.isEmpty() || !function)
        return refuse(error);

    // A function listens once, however often it is added.
    removeListener(event, context, callback, error);
    listeners.push_back(
        std::make_shared<Listener>(Listener{event, context, &function->engine, function->value}));
    return S_OK;
}

HRESULT EventHub::removeListener(const QString &event, const KJSCallContext &context,
                                 const KJSVariantData &callback, KJSVariantData &error)
{
    const PageHandle *function = functionIn(callback);
    if (event.isEmpty() || (!function && callback.variant.vt != VT_EMPTY))
        return refuse(error);

    removeIf([&](const Listener &listener) {
        return listener.event == event && listener.context == context
               && (!function || listener.function.strictlyEquals(function->value));
    });
    return S_OK;
}

HRESULT EventHub::dispatch(const QString &event, const KJSCallContext &target,
                           const KJSValueList &arguments)
{
    // Listeners add and remove listeners: the new ones wait, and the removed ones are skipped.
    const std::vector<std::weak_ptr<Listener>> waiting(listeners.begin(), listeners.end());
    for (const std::weak_ptr<Listener> &entry : waiting) {
        if (entry.expired())
            continue;
        Listener listener = *entry.lock();
        if (listener.event != event || !(target == kJSEveryPage || target == listener.context))
            continue;

        QJSValueList values;
        for (const KJSVariantData &argument : arguments)
            values << toPageValue(*listener.engine, argument);
        if (const QJSValue outcome = listener.function.call(values); outcome.isError())
            logScript(KxLoggerLite::Warning(), "listener of " + event + ": " + outcome.toString());
    }
    return S_OK;
}

HRESULT EventHub::listEvents(KJSVariantData &result)
{
    std::map<QString, int> counts;
    for (const auto &listener : listeners)
        ++counts[listener->event];

    QVariantList events;
    for (const auto &[event, count] : counts)
        events << QVariantMap{{"eventName", event}, {"listeners", count}};
    KJSApiUtil::ConvertQVariantToJSVariant(events, result);
    return S_OK;
}

void EventHub::forget(const KJSCallContext &context)
{
    removeIf([&](const Listener &listener) { return listener.context == context; });
}

void logScript(const wchar_t *level, const QString &text)
{
    KxLoggerLite::writeMsg(level, L"script", text.toStdWString());
}

} // namespace lumora
