#include "oleauto.h"

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace {

/// Holds every double and every 64-bit integer exactly.
using Number = long double;

QString textOf(const VARIANT &value)
{
    return QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
}

std::optional<Number> parseNumber(const QString &text)
{
    bool ok = false;
    if (const qint64 whole = text.toLongLong(&ok); ok)
        return whole;
    if (const double real = text.toDouble(&ok); ok && std::isfinite(real))
        return real;
    return std::nullopt;
}

std::optional<Number> numberOf(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
        return 0;
    case VT_BOOL:
        return value.boolVal;
    case VT_I4:
        return value.lVal;
    case VT_I8:
        return value.llVal;
    case VT_R8:
        return value.dblVal;
    case VT_BSTR:
        return parseNumber(textOf(value));
    default:
        return std::nullopt;
    }
}

/// The number of a value that is to become a boolean, for which two words count too.
std::optional<Number> truthOf(const VARIANT &value)
{
    const QString word = value.vt == VT_BSTR ? textOf(value).toLower() : QString();
    return word == "true" || word == "false" ? Number(word == "true") : numberOf(value);
}

/// Halves go to the even neighbour.
template <class Integer>
HRESULT roundInto(Integer &target, Number number)
{
    using Limits = std::numeric_limits<Integer>;

    const Number rounded = std::nearbyint(number);
    if (!(rounded >= Limits::min() && rounded <= Limits::max()))
        return DISP_E_OVERFLOW;
    target = Integer(rounded);
    return S_OK;
}

QString numberText(VARTYPE type, Number number)
{
    constexpr int kDigits = 15;
    if (type == VT_EMPTY)
        return {};
    return type == VT_R8 ? QString::number(double(number), 'G', kDigits)
                         : QString::number(qint64(number));
}

/// `result` comes in empty.
HRESULT convert(VARIANT source, VARTYPE type, VARIANT &result)
{
    if (source.vt == (VT_BYREF | VT_BSTR)) {
        source.vt = VT_BSTR;
        source.bstrVal = *source.pbstrVal;
    }
    if (source.vt == VT_DISPATCH && type == VT_UNKNOWN)
        source.vt = VT_UNKNOWN;
    if (source.vt == type)
        return VariantCopy(&result, &source);

    const std::optional<Number> number = type == VT_BOOL ? truthOf(source) : numberOf(source);
    if (!number)
        return DISP_E_TYPEMISMATCH;

    result.vt = type;
    switch (type) {
    case VT_BOOL:
        result.boolVal = *number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    case VT_I4:
        return roundInto(result.lVal, *number);
    case VT_I8:
        return roundInto(result.llVal, *number);
    case VT_R8:
        result.dblVal = double(*number);
        return S_OK;
    case VT_BSTR: {
        const std::wstring text = numberText(source.vt, *number).toStdWString();
        result.bstrVal = SysAllocStringLen(text.c_str(), unsigned(text.size()));
        return result.bstrVal ? S_OK : E_OUTOFMEMORY;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

} // namespace

HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, unsigned short, VARTYPE type)
{
    VARIANT result{};
    const HRESULT status = convert(*source, type, result);
    if (SUCCEEDED(status)) {
        VariantClear(target);
        *target = result;
    }
    return status;
}
