// Strings, arrays, and the life of a VARIANT.

#include "oleauto.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using LengthPrefix = std::uint32_t;

constexpr unsigned kMaxStringBytes = std::numeric_limits<std::int32_t>::max();

LengthPrefix *prefixOf(BSTR text)
{
    return reinterpret_cast<LengthPrefix *>(text) - 1;
}

VARIANT *elementsOf(const SAFEARRAY *array)
{
    return static_cast<VARIANT *>(array->pvData);
}

bool isVariantType(VARTYPE type)
{
    const int base = type & ~(VT_ARRAY | VT_BYREF);
    return base <= VT_I8 && (base == type || base > VT_NULL);
}

bool holdsObject(const VARIANT &value)
{
    return (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH) && value.punkVal;
}

bool holdsArray(const VARIANT &value)
{
    return (value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
}

} // namespace

bool operator==(REFIID left, REFIID right)
{
    return std::memcmp(&left, &right, sizeof(IID)) == 0;
}

void *CoTaskMemAlloc(std::size_t size)
{
    return std::malloc(size);
}

void CoTaskMemFree(void *memory)
{
    std::free(memory);
}

BSTR SysAllocStringLen(const OLECHAR *text, unsigned length)
{
    if (length > kMaxStringBytes / sizeof(OLECHAR))
        return nullptr;
    return SysAllocStringByteLen(reinterpret_cast<const char *>(text), length * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(const char *bytes, unsigned size)
{
    // Room for a whole zero character, even after a last character that is not whole.
    auto *prefix = static_cast<LengthPrefix *>(
        std::calloc(1, sizeof(LengthPrefix) + size + 2 * sizeof(OLECHAR)));
    if (!prefix)
        return nullptr;
    *prefix = size;
    if (bytes)
        std::memcpy(prefix + 1, bytes, size);
    return reinterpret_cast<BSTR>(prefix + 1);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(prefixOf(text));
}

unsigned SysStringLen(BSTR text)
{
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

unsigned SysStringByteLen(BSTR text)
{
    return text ? *prefixOf(text) : 0;
}

SAFEARRAY *SafeArrayCreateVector(VARTYPE type, std::int32_t lowerBound, ULONG count)
{
    return type == VT_VARIANT ? new SAFEARRAY{new VARIANT[count](), {{count, lowerBound}}}
                              : nullptr;
}

HRESULT SafeArrayCopy(SAFEARRAY *array, SAFEARRAY **copy)
{
    *copy = nullptr;
    if (!array)
        return S_OK;

    const auto [count, lowerBound] = array->rgsabound[0];
    SAFEARRAY *fresh = SafeArrayCreateVector(VT_VARIANT, lowerBound, count);
    for (ULONG i = 0; i < count; ++i) {
        const HRESULT status = VariantCopy(elementsOf(fresh) + i, elementsOf(array) + i);
        if (FAILED(status)) {
            SafeArrayDestroy(fresh);
            return status;
        }
    }
    *copy = fresh;
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY *array)
{
    if (array) {
        for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i)
            VariantClear(elementsOf(array) + i);
        delete[] elementsOf(array);
        delete array;
    }
    return S_OK;
}

HRESULT VariantClear(VARIANT *value)
{
    if (!isVariantType(value->vt))
        return DISP_E_BADVARTYPE;

    if (value->vt == VT_BSTR)
        SysFreeString(value->bstrVal);
    else if (holdsObject(*value))
        value->punkVal->Release();
    else if (holdsArray(*value))
        SafeArrayDestroy(value->parray);
    value->vt = VT_EMPTY;
    return S_OK;
}

HRESULT VariantCopy(VARIANT *target, const VARIANT *source)
{
    if (!isVariantType(source->vt) || !isVariantType(target->vt))
        return DISP_E_BADVARTYPE;

    VARIANT copy = *source;
    if (copy.vt == VT_BSTR && copy.bstrVal) {
        copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char *>(source->bstrVal),
                                             SysStringByteLen(source->bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    } else if (holdsObject(copy)) {
        copy.punkVal->AddRef();
    } else if (holdsArray(copy)) {
        if (const HRESULT status = SafeArrayCopy(source->parray, &copy.parray); FAILED(status))
            return status;
    }
    VariantClear(target);
    *target = copy;
    return S_OK;
}
