#pragma once

#include "jsapi/kjsvariant.h"
#include "support/testing.h"

#include <lumora/kjsapiutil.h>

inline KJSVariant valueOf(const QVariant &content)
{
    KJSVariant value;
    KJSApiUtil::ConvertQVariantToJSVariant(content, value);
    return value;
}

/// A value of any type code that holds nothing but `pointer`.
inline KJSVariant bareValue(VARTYPE type, void *pointer = nullptr)
{
    KJSVariant value;
    value.variant.vt = type;
    value.variant.byref = pointer;
    return value;
}
