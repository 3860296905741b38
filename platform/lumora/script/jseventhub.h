#pragma once

// Nothing outside lumora includes this.

#include "jscore.h"

#include <QJSEngine>

namespace lumora {

/// Keeps the pages' functions as listeners, each for as long as its page is open.
class EventHub : public IJSEventHub
{
public:
    HRESULT addListener(const QString &event, const KJSCallContext &context,
                        const KJSVariantData &callback, KJSVariantData &error) override;
    HRESULT removeListener(const QString &event, const KJSCallContext &context,
                           const KJSVariantData &callback, KJSVariantData &error) override;
    HRESULT dispatch(const QString &event, const KJSCallContext &target,
                     const KJSValueList &arguments) override;
    HRESULT listEvents(KJSVariantData &result) override;

    /// Drops the listeners of a page that closes.
    void forget(const KJSCallContext &context);

private:
    struct Listener
    {
        QString event;
        KJSCallContext context;
        QJSEngine *engine;
        QJSValue function;
    };

    template <class Predicate>
    void removeIf(Predicate matches);

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// The same for every hub of the core.
void forgetListenersOf(const KJSCallContext &context);

/// Writes a line to the log, under the script core's tag.
void logScript(const wchar_t *level, const QString &text);

} // namespace lumora
