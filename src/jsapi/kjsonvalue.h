#pragma once

#include "jsapi/kjsvariant.h"

#include <map>
#include <optional>
#include <vector>

/// A JSON object for a page. It is created with one reference, and its last Release() deletes it.
/// Apart from those references it is used on the core's thread only.
class KJSONValue : public KJCUnknownWarp<IJSONValue>
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override;

    int count() override { return int(keyIndex.size()); }
    HRESULT getEntries(int size, KJSVariantData *keys, KJSVariantData *values) override;
    HRESULT clear() override;
    HRESULT keys(QStringList &out) override;
    bool hasKey(const QString &key) override { return keyIndex.count(key) != 0; }
    HRESULT getValue(const QString &key, VARIANT &out) override;
    HRESULT setValue(const QString &key, const VARIANT &value) override;
    HRESULT get(const QString &key, KJSVariantData &out) override;
    HRESULT set(const QString &key, const KJSVariantData &value) override;

    HRESULT setBool(const QString &key, bool value) override;
    HRESULT setInt(const QString &key, qint32 value) override;
    HRESULT setInt64(const QString &key, qint64 value) override;
    HRESULT setDouble(const QString &key, double value) override;
    HRESULT setString(const QString &key, const QString &value) override;
    HRESULT setVariant(const QString &key, const KJSVariantData &value) override;

    bool getBool(const QString &key, bool fallback) override;
    qint32 getInt(const QString &key, qint32 fallback) override;
    qint64 getInt64(const QString &key, qint64 fallback) override;
    double getDouble(const QString &key, double fallback) override;
    QString getString(const QString &key, const QString &fallback) override;
    HRESULT getObject(const QString &key, IJSONValue **out) override;

private:
    /// Empty for a missing key.
    KJSVariant valueOf(const QString &key) const;
    /// A value of a scalar `type`, zero when it does not convert. Nothing where the fallback holds.
    std::optional<VARIANT> scalarOf(const QString &key, VARTYPE type) const;

    /// Where in `items` each key's value is.
    std::map<QString, std::size_t> keyIndex;
    /// Each key as a string and then its value, in the order in which the keys were first set.
    std::vector<KJSVariant> items;
};

/// The JSON object that `value` holds or converts to; null when there is none.
KJSRef<IJSONValue> queryJsonValue(const KJSVariantData &value);
