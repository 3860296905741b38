#pragma once

// Between a page's JavaScript values and script values. Nothing outside lumora includes this.

#include "jsvalue.h"

#include <QJSEngine>

namespace lumora {

/// An object or a function of a page. An add-on can only pass it on.
class PageHandle : public KJCUnknownWarp<IUnknown>
{
public:
    PageHandle(QJSEngine &engine, const QJSValue &value) : engine(engine), value(value) {}

    /// Null when `value` is something else.
    static PageHandle *in(const KJSVariantData &value);

    HRESULT QueryInterface(REFIID iid, void **out) override { return answerQuery(iid, out, {}); }

    QJSEngine &engine;
    const QJSValue value;
};

/// The `extra` of a page's call: where finishCall() puts the result.
struct PageReply
{
    QJSEngine &engine;
    QJSValue value = {};
};

/// An object becomes a JSON object where the parameter's type asks for one, unless it is cyclic or
/// huge. Anything else that is not a primitive becomes a handle. `out` must be empty.
void readPageValue(QJSEngine &engine, const QJSValue &value, qint32 parameterType,
                   KJSVariantData &out);

/// A handle gives its own page the very value, and another page a copy of its data.
QJSValue toPageValue(QJSEngine &engine, const KJSVariantData &value);

} // namespace lumora
