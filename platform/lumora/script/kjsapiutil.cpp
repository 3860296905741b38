#include "kjsapiutil.h"

#include "utilities.h"

#include <utility>
#include <vector>

namespace {

/// The result is the caller's.
VARIANT plainVariantOf(const QVariant &value);

/// The framework's own JSON object, which converts as a QVariant does.
class MapObject : public KJCUnknownWarp<IJSONValue>
{
public:
    explicit MapObject(const QVariantMap &map) : map(map) {}

    HRESULT QueryInterface(REFIID iid, void **out) override
    {
        return answerQuery(iid, out, {IID_IJSONValue, IID_IJSONValueBase});
    }

    int count() override { return map.size(); }
    bool hasKey(const QString &key) override { return map.contains(key); }

    HRESULT getEntries(int size, KJSVariantData *keys, KJSVariantData *values) override
    {
        for (auto entry = map.cbegin(); entry != map.cend() && size-- > 0; ++entry) {
            KJSApiUtil::ConvertQVariantToJSVariant(entry.key(), *keys++);
            KJSApiUtil::ConvertQVariantToJSVariant(entry.value(), *values++);
        }
        return S_OK;
    }

    HRESULT clear() override
    {
        map.clear();
        return S_OK;
    }

    HRESULT keys(QStringList &out) override
    {
        out += map.keys();
        return S_OK;
    }

    HRESULT getValue(const QString &key, VARIANT &out) override
    {
        VariantClear(&out);
        if (!hasKey(key))
            return E_FAIL;
        out = plainVariantOf(map[key]);
        return S_OK;
    }

    HRESULT get(const QString &key, KJSVariantData &out) override
    {
        KJSApiUtil::clear(out);
        if (!hasKey(key))
            return E_FAIL;
        KJSApiUtil::ConvertQVariantToJSVariant(map[key], out);
        return S_OK;
    }

    HRESULT getObject(const QString &key, IJSONValue **out) override
    {
        if (map.value(key).type() != QVariant::Map)
            return E_FAIL;
        *out = new MapObject(map[key].toMap());
        return S_OK;
    }

    HRESULT set(const QString &key, const KJSVariantData &value) override
    {
        return put(key, KJSApiUtil::toQVariant(value));
    }

    HRESULT setValue(const QString &key, const VARIANT &v) override { return set(key, {v}); }
    HRESULT setVariant(const QString &key, const KJSVariantData &v) override { return set(key, v); }
    HRESULT setBool(const QString &key, bool v) override { return put(key, v); }
    HRESULT setInt(const QString &key, qint32 v) override { return put(key, v); }
    HRESULT setInt64(const QString &key, qint64 v) override { return put(key, v); }
    HRESULT setDouble(const QString &key, double v) override { return put(key, v); }
    HRESULT setString(const QString &key, const QString &v) override { return put(key, v); }

    bool getBool(const QString &key, bool v) override { return valueOr(key, v); }
    qint32 getInt(const QString &key, qint32 v) override { return valueOr(key, v); }
    qint64 getInt64(const QString &key, qint64 v) override { return valueOr(key, v); }
    double getDouble(const QString &key, double v) override { return valueOr(key, v); }
    QString getString(const QString &key, const QString &v) override { return valueOr(key, v); }

private:
    HRESULT put(const QString &key, const QVariant &value)
    {
        map[key] = value;
        return S_OK;
    }

    template <class T>
    T valueOr(const QString &key, const T &fallback) const
    {
        const QVariant value = map.value(key);
        return value.isNull() ? fallback : value.value<T>();
    }

    QVariantMap map;
};

SAFEARRAY *arrayOf(const QVariantList &list)
{
    SAFEARRAY *array = SafeArrayCreateVector(VT_VARIANT, 0, ULONG(list.size()));
    std::transform(list.begin(), list.end(), static_cast<VARIANT *>(array->pvData), plainVariantOf);
    return array;
}

VARIANT plainVariantOf(const QVariant &value)
{
    VARIANT plain{};
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        plain.vt = VT_NULL;
        break;
    case QMetaType::Bool:
        plain.vt = VT_BOOL;
        plain.boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case QMetaType::Int:
        plain.vt = VT_I4;
        plain.lVal = value.toInt();
        break;
    case QMetaType::LongLong:
        plain.vt = VT_I8;
        plain.llVal = value.toLongLong();
        break;
    case QMetaType::Double:
        plain.vt = VT_R8;
        plain.dblVal = value.toDouble();
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        plain.vt = VT_ARRAY | VT_VARIANT;
        plain.parray = arrayOf(value.toList());
        break;
    case QMetaType::QJsonObject:
    case QMetaType::QVariantMap:
        plain.vt = VT_UNKNOWN;
        plain.punkVal = new MapObject(value.toMap());
        break;
    default:
        const std::wstring text = value.toString().toStdWString();
        plain.vt = VT_BSTR;
        plain.bstrVal = SysAllocStringLen(text.c_str(), unsigned(text.size()));
    }
    return plain;
}

QVariantList listOf(const SAFEARRAY *array)
{
    QVariantList list;
    for (ULONG i = 0; array && i < array->rgsabound[0].cElements; ++i)
        list << KJSApiUtil::toQVariant({static_cast<const VARIANT *>(array->pvData)[i]});
    return list;
}

QVariant mapOf(IUnknown *object)
{
    void *found = nullptr;
    if (!object || FAILED(object->QueryInterface(IID_IJSONValue, &found)))
        return {};
    const KJSRef<IJSONValue> json(static_cast<IJSONValue *>(found));
    return KJSApiUtil::v8JsonValueToQVariantMap(json.get());
}

} // namespace

void KJSApiUtil::ConvertQVariantToJSVariant(const QVariant &value, KJSVariantData &out)
{
    clear(out);
    out.variant = plainVariantOf(value);
    if (out.variant.vt == VT_BSTR)
        out.stringOwner.reset(out.variant.bstrVal, SysFreeString);
    else if (out.variant.vt & VT_ARRAY)
        out.variant.vt = VT_SAFEARRAY;
}

QVariant KJSApiUtil::toQVariant(const KJSVariantData &value)
{
    const VARIANT &plain = value.variant;
    switch (plain.vt) {
    case VT_NULL:
        return QVariant::fromValue(nullptr);
    case VT_BOOL:
        return plain.boolVal != VARIANT_FALSE;
    case VT_I4:
        return plain.lVal;
    case VT_I8:
        return plain.llVal;
    case VT_R8:
        return plain.dblVal;
    case VT_BSTR:
        return QString::fromWCharArray(plain.bstrVal, int(SysStringLen(plain.bstrVal)));
    case VT_SAFEARRAY:
    case VT_ARRAY | VT_VARIANT:
        return listOf(plain.parray);
    case VT_UNKNOWN:
        return mapOf(plain.punkVal);
    default:
        return {};
    }
}

void KJSApiUtil::clear(KJSVariantData &value)
{
    KJSVariantData old = std::exchange(value, {});
    if (old.variant.vt == VT_SAFEARRAY)
        SafeArrayDestroy(old.variant.parray);
    else if (!old.stringOwner)
        VariantClear(&old.variant);
}

QVariantMap KJSApiUtil::v8JsonValueToQVariantMap(IJSONValue *object)
{
    const int count = object->count();
    std::vector<KJSVariantData> keys(count);
    std::vector<KJSVariantData> values(count);
    object->getEntries(count, keys.data(), values.data());

    QVariantMap map;
    for (int i = 0; i < count; ++i) {
        map.insert(toQVariant(keys[i]).toString(), toQVariant(values[i]));
        clear(values[i]);
    }
    return map;
}

QString KJSApiUtil::convertQVariantMapToJsonString(const QVariantMap &map)
{
    return JsonHelper::convertQJsonToString(QJsonObject::fromVariantMap(map));
}

void KJSApiUtil::setRetVal(KJSVariantData &result, int code, const QString &message, bool value)
{
    ConvertQVariantToJSVariant(
        QVariantMap{{"code", code}, {"errormsg", message}, {"result", value}}, result);
}
