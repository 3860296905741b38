#include "jsapi/kjsonvalue.h"

static VARIANT zeroOf(VARTYPE type)
{
    VARIANT value{};
    value.vt = type;
    return value;
}

KJSRef<IJSONValue> queryJsonValue(const KJSVariantData &value)
{
    KJSVariant object(value);
    if (object.type() != VT_DISPATCH && object.type() != VT_UNKNOWN
        && FAILED(object.changeType(VT_UNKNOWN)))
        return nullptr;

    IUnknown *unknown = object.variant.punkVal;
    void *json = nullptr;
    if (!unknown || FAILED(unknown->QueryInterface(IID_IJSONValue, &json)))
        return nullptr;
    return KJSRef<IJSONValue>(static_cast<IJSONValue *>(json));
}

HRESULT KJSONValue::QueryInterface(REFIID iid, void **out)
{
    return answerQuery(iid, out, {IID_IJSONValue, IID_IJSONValueBase});
}

HRESULT KJSONValue::getEntries(int size, KJSVariantData *keys, KJSVariantData *values)
{
    auto entry = keyIndex.begin();
    for (int i = 0; i < size && entry != keyIndex.end(); ++i, ++entry) {
        KJSVariant(items[entry->second - 1]).storeIn(keys[i]);
        KJSVariant(items[entry->second]).storeIn(values[i]);
    }
    return S_OK;
}

HRESULT KJSONValue::clear()
{
    keyIndex.clear();
    items.clear();
    return S_OK;
}

HRESULT KJSONValue::keys(QStringList &out)
{
    for (const auto &[key, index] : keyIndex)
        out << key;
    return S_OK;
}

HRESULT KJSONValue::getValue(const QString &key, VARIANT &out)
{
    valueOf(key).detach(out);
    return hasKey(key) ? S_OK : E_FAIL;
}

HRESULT KJSONValue::setValue(const QString &key, const VARIANT &value)
{
    // With no owner to share, the copy is a deep one.
    return set(key, KJSVariantData{value});
}

HRESULT KJSONValue::get(const QString &key, KJSVariantData &out)
{
    const HRESULT status = hasKey(key) ? S_OK : E_FAIL;
    valueOf(key).storeIn(out);
    return status;
}

HRESULT KJSONValue::set(const QString &key, const KJSVariantData &value)
{
    KJSVariant copy(value);
    const auto [entry, isNew] = keyIndex.try_emplace(key, items.size() + 1);
    if (isNew) {
        items.push_back(KJSVariant::fromText(key));
        items.emplace_back();
    }
    items[entry->second] = std::move(copy);
    return S_OK;
}

HRESULT KJSONValue::setBool(const QString &key, bool value)
{
    VARIANT scalar = zeroOf(VT_BOOL);
    scalar.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return setValue(key, scalar);
}

HRESULT KJSONValue::setInt(const QString &key, qint32 value)
{
    VARIANT scalar = zeroOf(VT_I4);
    scalar.lVal = value;
    return setValue(key, scalar);
}

HRESULT KJSONValue::setInt64(const QString &key, qint64 value)
{
    VARIANT scalar = zeroOf(VT_I8);
    scalar.llVal = value;
    return setValue(key, scalar);
}

HRESULT KJSONValue::setDouble(const QString &key, double value)
{
    VARIANT scalar = zeroOf(VT_R8);
    scalar.dblVal = value;
    return setValue(key, scalar);
}

HRESULT KJSONValue::setString(const QString &key, const QString &value)
{
    return set(key, KJSVariant::fromText(value));
}

HRESULT KJSONValue::setVariant(const QString &key, const KJSVariantData &value)
{
    return set(key, value);
}

bool KJSONValue::getBool(const QString &key, bool fallback)
{
    const auto scalar = scalarOf(key, VT_BOOL);
    return scalar ? scalar->boolVal != VARIANT_FALSE : fallback;
}

qint32 KJSONValue::getInt(const QString &key, qint32 fallback)
{
    const auto scalar = scalarOf(key, VT_I4);
    return scalar ? scalar->lVal : fallback;
}

qint64 KJSONValue::getInt64(const QString &key, qint64 fallback)
{
    const auto scalar = scalarOf(key, VT_I8);
    return scalar ? scalar->llVal : fallback;
}

double KJSONValue::getDouble(const QString &key, double fallback)
{
    const auto scalar = scalarOf(key, VT_R8);
    return scalar ? scalar->dblVal : fallback;
}

QString KJSONValue::getString(const QString &key, const QString &fallback)
{
    KJSVariant value = valueOf(key);
    return value.isEmptyOrNull() ? fallback : value.toText();
}

HRESULT KJSONValue::getObject(const QString &key, IJSONValue **out)
{
    const KJSVariant value = valueOf(key);
    if (!out || value.isEmptyOrNull())
        return E_FAIL;
    KJSRef<IJSONValue> object = queryJsonValue(value);
    if (!object)
        return E_FAIL;
    *out = object.release();
    return S_OK;
}

KJSVariant KJSONValue::valueOf(const QString &key) const
{
    const auto entry = keyIndex.find(key);
    return entry != keyIndex.end() ? items[entry->second] : KJSVariant();
}

std::optional<VARIANT> KJSONValue::scalarOf(const QString &key, VARTYPE type) const
{
    KJSVariant value = valueOf(key);
    if (value.isEmptyOrNull())
        return std::nullopt;
    return value.type() == type || SUCCEEDED(value.changeType(type)) ? value.variant : zeroOf(type);
}
