#pragma once

#include <lumora/jsvalue.h>

/// A script value that owns what it holds: the layout that the library shares with the script core,
/// and its operations. Copies share the buffer of a string. A copy that cannot be made is an error
/// value, with the reason as its code.
///
/// The core's own values are bare KJSVariantData: construct a copy to read one, and use storeIn()
/// to write one.
class KJSVariant : public KJSVariantData
{
public:
    KJSVariant() = default;
    explicit KJSVariant(const KJSVariantData &source);
    KJSVariant(const KJSVariant &source);
    KJSVariant(KJSVariant &&source) noexcept;
    KJSVariant &operator=(KJSVariant source) noexcept;
    ~KJSVariant() { clear(); }

    /// A negative length reads up to the terminating zero. A null text gives a null buffer.
    static KJSVariant fromWideString(const wchar_t *text, int length = -1);
    static KJSVariant fromText(const QString &text);
    /// Takes the caller's reference over.
    static KJSVariant fromObject(IUnknown *object);

    VARTYPE type() const { return variant.vt; }
    bool isEmptyOrNull() const { return type() == VT_EMPTY || type() == VT_NULL; }

    void setString(const wchar_t *text, int length);
    /// A string gets a buffer of its own, unless this value already shares the source's.
    void copyFrom(const KJSVariantData &source);
    /// A string always gets a buffer of its own.
    void assign(const KJSVariantData &source);
    /// Takes over what `source` holds, and leaves it empty.
    void attach(VARIANT &source);
    HRESULT clear();

    /// Replaces this value by `source`, or by itself, as `type`. A failure changes nothing.
    HRESULT changeType(VARTYPE type, const KJSVariantData *source = nullptr);
    /// The buffer of a text; any other value is converted in place. Null when there is no text.
    BSTR toBstr();
    /// toBstr() as a QString.
    QString toText();

    // Both replace what `target` holds, and leave this value empty.
    void storeIn(KJSVariantData &target);
    /// The target owns a buffer or a counted block alone, and frees it with SysFreeString() or
    /// CoTaskMemFree().
    void detach(VARIANT &target);

private:
    void swap(KJSVariantData &other) noexcept;
};
