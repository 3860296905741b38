#pragma once

// The values that pass between the script core and the objects that add-ons offer to pages.

#include <QStringList>

#include <windows.h>

#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <memory>

/// The framework's own type codes, beside those of a VARIANT.
enum KJSValueKind : VARTYPE {
    KJSFirstKind = 0x8001,
    KJSJsonObject = 0x8004,
    /// Points at a block that begins with its element count.
    KJSCountedBlock = 0x8007,
    /// The one string-like kind whose buffer is a text.
    KJSText = 0x800D,
    KJSLastKind = 0x800F,
};

/// The kinds that hold a buffer as a string does.
inline constexpr VARTYPE kJSStringLikeKinds[] = {0x8002, 0x8003, KJSText, 0x800E};

/// A script value as both sides lay it out. It has no behaviour: copying it only borrows what it
/// points at, and its end frees neither an object nor an array.
///
/// The operations belong to the add-on, whose KJSVariant derives from this and adds no field. An
/// add-on exports none of them, so the core, which needs only to fill, read and empty the few
/// kinds that its pages know, does that with KJSApiUtil. Whoever fills a value empties it first.
struct KJSVariantData
{
    VARIANT variant = {};
    /// Frees the buffer of a string or of a string-like kind when its last holder goes.
    std::shared_ptr<OLECHAR> stringOwner = {};
};

struct KJSReleaser
{
    void operator()(IUnknown *object) const { object->Release(); }
};

/// Holds one reference.
template <class Interface>
using KJSRef = std::unique_ptr<Interface, KJSReleaser>;

/// Counts the references to an object, from one at its creation to its deletion at none.
template <class Interface>
class KJCUnknownWarp : public Interface
{
public:
    KJCUnknownWarp() = default;
    virtual ~KJCUnknownWarp() = default;

    ULONG STDMETHODCALLTYPE AddRef() override { return ++refCount; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --refCount;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    /// QueryInterface() for an object that answers for IUnknown and for the `known` ids.
    HRESULT answerQuery(REFIID iid, void **out, std::initializer_list<IID> known)
    {
        *out = nullptr;
        if (!(iid == IID_IUnknown) && std::find(known.begin(), known.end(), iid) == known.end())
            return E_NOINTERFACE;
        *out = static_cast<Interface *>(this);
        AddRef();
        return S_OK;
    }

private:
    std::atomic<ULONG> refCount{1};
};

inline constexpr IID IID_IJSONValueBase{
    0x75C124DE, 0x6967, 0x11EE, {0xB1, 0xAE, 0xAF, 0x83, 0x68, 0x91, 0x7F, 0x33}};
inline constexpr IID IID_IJSONValue{
    0x4770436A, 0x5E29, 0x4909, {0x8F, 0x38, 0xD8, 0xDB, 0x0B, 0xBB, 0x95, 0x0E}};

/// A JSON object. Looking up a missing key gives E_FAIL and leaves the target empty.
struct IJSONValueBase : IUnknown
{
    virtual int count() = 0;
    /// Fills at most `size` positions of both arrays, in key order.
    virtual HRESULT getEntries(int size, KJSVariantData *keys, KJSVariantData *values) = 0;
    virtual HRESULT clear() = 0;
    /// Appends the keys, in key order.
    virtual HRESULT keys(QStringList &out) = 0;
    virtual bool hasKey(const QString &key) = 0;
    /// What `out` receives is the caller's.
    virtual HRESULT getValue(const QString &key, VARIANT &out) = 0;
    virtual HRESULT setValue(const QString &key, const VARIANT &value) = 0;
};

/// A typed getter gives `fallback` for a value that is missing, empty or null, and zero or the
/// empty text for one that does not convert.
struct IJSONValue : IJSONValueBase
{
    virtual HRESULT get(const QString &key, KJSVariantData &out) = 0;
    virtual HRESULT set(const QString &key, const KJSVariantData &value) = 0;

    virtual HRESULT setBool(const QString &key, bool value) = 0;
    virtual HRESULT setInt(const QString &key, qint32 value) = 0;
    virtual HRESULT setInt64(const QString &key, qint64 value) = 0;
    virtual HRESULT setDouble(const QString &key, double value) = 0;
    virtual HRESULT setString(const QString &key, const QString &value) = 0;
    virtual HRESULT setVariant(const QString &key, const KJSVariantData &value) = 0;

    virtual bool getBool(const QString &key, bool fallback) = 0;
    virtual qint32 getInt(const QString &key, qint32 fallback) = 0;
    virtual qint64 getInt64(const QString &key, qint64 fallback) = 0;
    virtual double getDouble(const QString &key, double fallback) = 0;
    virtual QString getString(const QString &key, const QString &fallback) = 0;
    /// A nested JSON object, with a reference for the caller.
    virtual HRESULT getObject(const QString &key, IJSONValue **out) = 0;
};
