#pragma once

// The part of OLE Automation that the script API uses, under its real names, for other systems.

#include <cstddef>
#include <cstdint>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using OLECHAR = wchar_t;
/// Its length in bytes lies before its first character. Null stands for the empty text.
using BSTR = OLECHAR *;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;

#define STDMETHODCALLTYPE

#define S_OK HRESULT(0)
#define S_FALSE HRESULT(1)
#define E_NOINTERFACE HRESULT(0x80004002)
#define E_FAIL HRESULT(0x80004005)
#define E_OUTOFMEMORY HRESULT(0x8007000E)
#define DISP_E_TYPEMISMATCH HRESULT(0x80020005)
#define DISP_E_BADVARTYPE HRESULT(0x80020008)
#define DISP_E_OVERFLOW HRESULT(0x8002000A)
#define SUCCEEDED(status) ((status) >= 0)
#define FAILED(status) ((status) < 0)

#define VARIANT_TRUE VARIANT_BOOL(-1)
#define VARIANT_FALSE VARIANT_BOOL(0)

struct IID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

using REFIID = const IID &;

bool operator==(REFIID left, REFIID right);

inline constexpr IID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void **out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

enum VARENUM {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I8 = 20,
    VT_SAFEARRAY = 27,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct SAFEARRAYBOUND
{
    ULONG cElements;
    std::int32_t lLbound;
};

/// Here always one row of VARIANTs.
struct SAFEARRAY
{
    void *pvData;
    SAFEARRAYBOUND rgsabound[1];
};

struct VARIANT
{
    VARTYPE vt;
    union {
        long long llVal;
        std::int32_t lVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        BSTR *pbstrVal;
        IUnknown *punkVal;
        SAFEARRAY *parray;
        void *byref;
    };
};

extern "C" {

void *CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void *memory);

BSTR SysAllocStringLen(const OLECHAR *text, unsigned length);
BSTR SysAllocStringByteLen(const char *bytes, unsigned size);
void SysFreeString(BSTR text);
unsigned SysStringLen(BSTR text);
unsigned SysStringByteLen(BSTR text);

/// Null for any element type but VT_VARIANT.
SAFEARRAY *SafeArrayCreateVector(VARTYPE type, std::int32_t lowerBound, ULONG count);
HRESULT SafeArrayCopy(SAFEARRAY *array, SAFEARRAY **copy);
HRESULT SafeArrayDestroy(SAFEARRAY *array);

HRESULT VariantClear(VARIANT *value);
HRESULT VariantCopy(VARIANT *target, const VARIANT *source);
/// Converts between booleans, numbers and texts, in the neutral locale. Of references it follows
/// those to a text.
HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, unsigned short flags,
                          VARTYPE type);
}
