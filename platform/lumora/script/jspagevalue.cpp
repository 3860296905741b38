#include "jspagevalue.h"

#include "kjsapiutil.h"

#include <QScopedValueRollback>

namespace lumora {
namespace {

bool isPrimitive(const QJSValue &value)
{
    return value.isNull() || value.isBool() || value.isNumber() || value.isString();
}

bool isData(const QJSValue &value)
{
    return value.isObject() && !value.isCallable();
}

/// Copies the data in a value. Unlike QJSValue::toVariant() it ends soon, whatever a page built.
/// A getter can begin a snapshot within a snapshot: the two share their limits, and fail together.
class Snapshot
{
public:
    /// Invalid for what is no data, too deep or too large.
    static QVariant of(QJSEngine &engine, const QJSValue &value)
    {
        Snapshot snapshot(engine);
        if (depth == 0)
            budget = kMaxValues;
        const QVariant data = snapshot.copy(value);
        return budget < 0 ? QVariant() : data;
    }

private:
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxValues = 100000;

    explicit Snapshot(QJSEngine &engine)
        : keysOf(engine.globalObject().property("Object").property("keys"))
    {
    }

    QVariant copy(const QJSValue &value)
    {
        budget = depth > kMaxDepth ? -1 : budget - 1;
        if (isPrimitive(value))
            return value.toVariant();
        if (!isData(value) || budget < 0)
            return {};

        const QScopedValueRollback deeper(depth, depth + 1);
        const QJSValue keys = keysOf.call({value});
        const quint32 count = keys.property("length").toUInt();
        QVariantList elements;
        QVariantMap members;
        for (quint32 i = 0; i < count && budget >= 0; ++i) {
            const QString key = keys.property(i).toString();
            const QVariant member = copy(value.property(key));
            if (value.isArray())
                elements << member;
            else if (member.isValid())
                members.insert(key, member);
        }
        return value.isArray() ? QVariant(elements) : members;
    }

    static inline int depth = 0;
    static inline int budget = 0;
    QJSValue keysOf;
};

} // namespace

PageHandle *PageHandle::in(const KJSVariantData &value)
{
    return value.variant.vt == VT_UNKNOWN ? dynamic_cast<PageHandle *>(value.variant.punkVal)
                                          : nullptr;
}

void readPageValue(QJSEngine &engine, const QJSValue &value, qint32 parameterType,
                   KJSVariantData &out)
{
    if (value.isUndefined())
        return;

    const bool byValue = isPrimitive(value) || (parameterType == KJSJsonObject && !value.isArray());
    if (const QVariant data = byValue ? Snapshot::of(engine, value) : QVariant(); data.isValid()) {
        KJSApiUtil::ConvertQVariantToJSVariant(data, out);
    } else {
        out.variant.vt = VT_UNKNOWN;
        out.variant.punkVal = new PageHandle(engine, value);
    }
}

QJSValue toPageValue(QJSEngine &engine, const KJSVariantData &value)
{
    const PageHandle *handle = PageHandle::in(value);
    if (!handle)
        return engine.toScriptValue(KJSApiUtil::toQVariant(value));
    if (&handle->engine == &engine)
        return handle->value;
    return engine.toScriptValue(Snapshot::of(handle->engine, handle->value));
}

} // namespace lumora
