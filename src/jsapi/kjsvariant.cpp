#include "jsapi/kjsvariant.h"

#include <QtEndian>

#include <cstring>
#include <cwchar>
#include <utility>

namespace {

bool isHostKind(VARTYPE type)
{
    return type >= KJSFirstKind && type <= KJSLastKind;
}

bool holdsBuffer(VARTYPE type)
{
    const auto end = std::end(kJSStringLikeKinds);
    return type == VT_BSTR || std::find(std::begin(kJSStringLikeKinds), end, type) != end;
}

VARIANT errorValue(HRESULT code)
{
    VARIANT error{};
    error.vt = VT_ERROR;
    error.scode = code;
    return error;
}

VARIANT stringValue(const wchar_t *text, int length)
{
    VARIANT string{};
    string.vt = VT_BSTR;
    if (!text)
        return string;
    string.bstrVal = SysAllocStringLen(text, unsigned(length < 0 ? std::wcslen(text) : length));
    return string.bstrVal ? string : errorValue(E_OUTOFMEMORY);
}

/// Counts bytes, since a string-like kind need not hold whole characters.
VARIANT withOwnBuffer(VARIANT value)
{
    if (!value.bstrVal)
        return value;
    value.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char *>(value.bstrVal),
                                          SysStringByteLen(value.bstrVal));
    return value.bstrVal ? value : errorValue(E_OUTOFMEMORY);
}

/// The element count comes first. Each element is a header and as many 16-bit units as the first
/// one says.
std::size_t countedBlockSize(const void *block)
{
    constexpr std::size_t kCountSize = 4;
    constexpr std::size_t kWidthOffset = 8;
    constexpr std::size_t kHeaderSize = 6;

    const qint32 count = qFromUnaligned<qint32>(block);
    if (count < 1)
        return kCountSize;
    const qint32 width = qFromUnaligned<qint32>(static_cast<const char *>(block) + kWidthOffset);
    return kCountSize + count * (kHeaderSize + sizeof(char16_t) * std::max(width, 0));
}

VARIANT withOwnBlock(VARIANT value)
{
    if (!value.byref)
        return value;
    const std::size_t size = countedBlockSize(value.byref);
    void *block = CoTaskMemAlloc(size);
    if (!block)
        return errorValue(E_OUTOFMEMORY);
    value.byref = std::memcpy(block, value.byref, size);
    return value;
}

/// A copy that shares no buffer with `source`.
VARIANT deepCopy(VARIANT source)
{
    if (holdsBuffer(source.vt))
        return withOwnBuffer(source);
    if (isHostKind(source.vt) || source.vt == VT_BYREF)
        return source;
    // Nothing would keep a bare pointer's text alive.
    if (source.vt == VT_LPWSTR)
        return stringValue(source.bstrVal, -1);

    VARIANT copy{};
    HRESULT status = S_OK;
    if (source.vt == VT_SAFEARRAY) {
        copy.vt = VT_SAFEARRAY;
        status = SafeArrayCopy(source.parray, &copy.parray);
    } else {
        status = VariantCopy(&copy, &source);
    }
    return SUCCEEDED(status) ? copy : errorValue(status);
}

} // namespace

KJSVariant::KJSVariant(const KJSVariantData &source)
{
    stringOwner = source.stringOwner;
    copyFrom(source);
}

KJSVariant::KJSVariant(const KJSVariant &source)
    : KJSVariant(static_cast<const KJSVariantData &>(source))
{
}

KJSVariant::KJSVariant(KJSVariant &&source) noexcept
{
    swap(source);
}

KJSVariant &KJSVariant::operator=(KJSVariant source) noexcept
{
    swap(source);
    return *this;
}

KJSVariant KJSVariant::fromWideString(const wchar_t *text, int length)
{
    KJSVariant value;
    value.setString(text, length);
    return value;
}

KJSVariant KJSVariant::fromText(const QString &text)
{
    const std::wstring wide = text.toStdWString();
    return fromWideString(wide.c_str(), int(wide.size()));
}

KJSVariant KJSVariant::fromObject(IUnknown *object)
{
    KJSVariant value;
    value.variant.vt = VT_UNKNOWN;
    value.variant.punkVal = object;
    return value;
}

void KJSVariant::setString(const wchar_t *text, int length)
{
    VARIANT string = stringValue(text, length);
    attach(string);
}

void KJSVariant::copyFrom(const KJSVariantData &source)
{
    const VARTYPE sourceType = source.variant.vt;
    if (holdsBuffer(sourceType) && source.stringOwner
        && (sourceType != VT_BSTR || stringOwner == source.stringOwner)) {
        KJSVariantData shared = source;
        clear();
        swap(shared);
    } else {
        VARIANT copy = deepCopy(source.variant);
        attach(copy);
    }
}

void KJSVariant::assign(const KJSVariantData &source)
{
    if (&source == this)
        return;
    KJSVariant copy;
    copy.copyFrom(source);
    swap(copy);
}

void KJSVariant::attach(VARIANT &source)
{
    clear();
    variant = source;
    source.vt = VT_EMPTY;
    if (holdsBuffer(type()) && variant.bstrVal)
        stringOwner.reset(variant.bstrVal, SysFreeString);
}

HRESULT KJSVariant::clear()
{
    VARIANT old = std::exchange(variant, {});
    stringOwner.reset();
    if (old.vt == VT_SAFEARRAY)
        SafeArrayDestroy(old.parray);
    else if (old.vt != VT_BSTR && !isHostKind(old.vt))
        return VariantClear(&old);
    return S_OK;
}

HRESULT KJSVariant::changeType(VARTYPE type, const KJSVariantData *source)
{
    VARIANT original = source ? source->variant : variant;
    VARIANT converted{};
    const HRESULT status = VariantChangeType(&converted, &original, 0, type);
    if (SUCCEEDED(status))
        attach(converted);
    return status;
}

BSTR KJSVariant::toBstr()
{
    // The whole type code counts: an array of strings, or a reference to one, is no buffer.
    const bool isText = type() == VT_BSTR || type() == VT_LPWSTR || type() == KJSText;
    if (isText || (type() < KJSFirstKind && SUCCEEDED(changeType(VT_BSTR))))
        return variant.bstrVal;
    return nullptr;
}

QString KJSVariant::toText()
{
    const BSTR text = toBstr();
    return QString::fromWCharArray(text, type() == VT_LPWSTR ? -1 : int(SysStringLen(text)));
}

void KJSVariant::storeIn(KJSVariantData &target)
{
    swap(target);
    clear();
}

void KJSVariant::detach(VARIANT &target)
{
    VariantClear(&target);
    if (holdsBuffer(type()))
        target = withOwnBuffer(variant);
    else if (type() == KJSCountedBlock)
        target = withOwnBlock(variant);
    else
        target = std::exchange(variant, {});
    clear();
}

void KJSVariant::swap(KJSVariantData &other) noexcept
{
    std::swap(variant, other.variant);
    stringOwner.swap(other.stringOwner);
}
