#pragma once

#include "jsvalue.h"

#include <QVariantMap>

/// Converts between Qt's values and script values.
class KJSApiUtil
{
public:
    /// Maps become JSON objects and lists arrays. An invalid variant becomes null.
    static void ConvertQVariantToJSVariant(const QVariant &value, KJSVariantData &out);
    /// The reverse. It is invalid for an empty value and for what Qt has no counterpart of.
    static QVariant toQVariant(const KJSVariantData &value);
    static void clear(KJSVariantData &value);

    static QVariantMap v8JsonValueToQVariantMap(IJSONValue *object);
    static QString convertQVariantMapToJsonString(const QVariantMap &map);

    /// The standard result: an object with the keys "code", "errormsg" and "result".
    static void setRetVal(KJSVariantData &result, int code, const QString &message, bool value);
};
