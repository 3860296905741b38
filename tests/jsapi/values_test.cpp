#include "jsapi/kjsonvalue.h"
#include "support/scriptvalues.h"

#include <climits>

namespace {

/// An object that is no JSON object. It lives on the stack, so its first reference stays.
struct Opaque : KJCUnknownWarp<IUnknown>
{
    HRESULT QueryInterface(REFIID iid, void **out) override { return answerQuery(iid, out, {}); }

    ULONG otherHolders()
    {
        AddRef();
        return Release() - 1;
    }

    KJSVariant asValue()
    {
        AddRef();
        return KJSVariant::fromObject(this);
    }
};

KJSVariant stringOfKind(VARTYPE kind)
{
    KJSVariant value = KJSVariant::fromWideString(L"text");
    value.variant.vt = kind;
    return value;
}

TEST(ScriptValue, CopiesShareAStringUntilTheLastIsCleared)
{
    KJSVariant original = KJSVariant::fromWideString(L"a\0bc", 3);
    const std::weak_ptr<OLECHAR> buffer = original.stringOwner;
    KJSVariant copy = original;
    KJSVariant assigned;
    assigned.assign(original);
    EXPECT_EQ(copy.toBstr(), original.toBstr());
    EXPECT_NE(assigned.toBstr(), original.toBstr());

    original.clear();
    KJSVariant moved = std::move(copy);
    EXPECT_EQ(copy.type(), VT_EMPTY);
    EXPECT_EQ(moved.toText(), QString::fromLatin1("a\0b", 3));
    moved.clear();
    EXPECT_TRUE(buffer.expired());
    EXPECT_EQ(assigned.toText(), QString::fromLatin1("a\0b", 3));
}

TEST(ScriptValue, StringsWithoutABufferAreNullOrAnError)
{
    KJSVariant value = KJSVariant::fromWideString(nullptr);
    EXPECT_EQ(KJSVariant(value).type(), VT_BSTR);
    EXPECT_EQ(value.toBstr(), nullptr);

    value.setString(L"too long", INT_MAX);
    EXPECT_EQ(value.type(), VT_ERROR);
    EXPECT_EQ(value.variant.scode, E_OUTOFMEMORY);
}

TEST(ScriptValue, StringLikeKindsOutliveTheirSource)
{
    for (const VARTYPE kind : kJSStringLikeKinds) {
        KJSVariant assigned;
        assigned.assign(stringOfKind(kind));
        EXPECT_EQ(assigned.type(), kind);
        ASSERT_EQ(assigned.stringOwner.get(), assigned.variant.bstrVal);

        const KJSVariant other = assigned;
        VARIANT plain{};
        assigned.detach(plain);
        EXPECT_EQ(assigned.type(), VT_EMPTY);
        EXPECT_EQ(plain.vt, kind);
        EXPECT_NE(plain.bstrVal, other.variant.bstrVal);
        EXPECT_STREQ(plain.bstrVal, L"text");
        SysFreeString(plain.bstrVal);
    }
}

TEST(ScriptValue, AssigningAValueToItselfKeepsIt)
{
    for (const QVariant &content :
         QVariantList{"text", 7, QVariantList{1, "b"}, QVariantMap{{"a", 1}}}) {
        KJSVariant value = valueOf(content);
        value.assign(value);
        value.copyFrom(value);
        EXPECT_EQ(KJSApiUtil::toQVariant(value), content);
    }
}

TEST(ScriptValue, ObjectsAndArraysHoldOneReferenceForEachCopy)
{
    Opaque object;
    VARIANT array{};
    array.vt = VT_SAFEARRAY;
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    object.asValue().detach(*static_cast<VARIANT *>(array.parray->pvData));
    VARIANT single{};
    object.asValue().detach(single);
    {
        KJSVariant attached[2];
        attached[0].attach(array);
        attached[1].attach(single);
        EXPECT_THAT((std::array{array.vt, single.vt}), testing::Each(VT_EMPTY));
        EXPECT_EQ(object.otherHolders(), 2U);

        const KJSVariant copies[] = {attached[0], attached[1]};
        EXPECT_EQ(object.otherHolders(), 4U);
        valueOf(1).storeIn(attached[0]);
        EXPECT_EQ(object.otherHolders(), 3U);
    }
    EXPECT_EQ(object.otherHolders(), 0U);
}

TEST(ScriptValue, OnlyWideTextsAreReadAsTheyLie)
{
    KJSVariant referenced = valueOf("referenced");
    wchar_t wide[] = L"wide";
    char narrow[] = "narrow";
    KJSVariant strings = valueOf(QStringList{"a"});
    strings.variant.vt = VT_ARRAY | VT_BSTR;

    std::pair<KJSVariant, QString> cases[] = {
        {valueOf(-7), "-7"},
        {stringOfKind(KJSText), "text"},
        {bareValue(VT_LPWSTR, wide), "wide"},
        {bareValue(VT_BYREF | VT_BSTR, &referenced.variant.bstrVal), "referenced"},
        {std::move(strings), ""},
        {bareValue(VT_LPSTR, narrow), ""},
        {bareValue(0x8008, narrow), ""},
        {stringOfKind(0x8002), ""},
    };
    KJSONValue json;
    for (auto &[value, text] : cases) {
        SCOPED_TRACE(value.type());
        json.set("key", value);
        EXPECT_EQ(json.getString("key", "fallback"), text);
        EXPECT_EQ(value.toBstr() == nullptr, text.isEmpty());
        EXPECT_EQ(value.toText(), text);
    }
}

TEST(ScriptValue, ACountedBlockIsHandedOutAsACopy)
{
    // Two elements of width 3, and none.
    std::vector<qint32> full{2, 11, 3, 12, 13, 14, 15};
    std::vector<qint32> empty{0};
    for (std::vector<qint32> *block : {&full, &empty}) {
        VARIANT plain{};
        bareValue(KJSCountedBlock, block->data()).detach(plain);
        const auto *copy = static_cast<const qint32 *>(plain.byref);
        EXPECT_NE(copy, block->data());
        EXPECT_EQ(std::vector<qint32>(copy, copy + block->size()), *block);
        CoTaskMemFree(plain.byref);
    }
}

TEST(JsonValue, ListsTheLatestValuesInKeyOrder)
{
    KJSONValue json;
    json.setInt("b", 1);
    json.setString("c", "text");
    json.setBool("a", true);
    json.setDouble("b", 2.5);
    EXPECT_EQ(KJSApiUtil::v8JsonValueToQVariantMap(&json),
              (QVariantMap{{"a", true}, {"b", 2.5}, {"c", "text"}}));

    KJSVariant key;
    KJSVariant value;
    EXPECT_EQ(json.getEntries(1, &key, &value), S_OK);
    EXPECT_EQ(key.toText(), "a");

    QStringList keys{"kept"};
    json.keys(keys);
    EXPECT_THAT(keys, ElementsAre("kept", "a", "b", "c"));

    json.clear();
    json.setInt64("c", 5000000000);
    EXPECT_EQ(json.count(), 1);
    EXPECT_EQ(json.getInt64("c", 0), 5000000000);
}

TEST(JsonValue, TypedGettersFallBackOnlyWithoutAValue)
{
    const std::pair<KJSVariant, QVariantList> cases[] = {
        {KJSVariant(), {true, 9, 9, 9.5, "fallback"}},
        {bareValue(VT_NULL), {true, 9, 9, 9.5, "fallback"}},
        {valueOf("12"), {true, 12, 12, 12.0, "12"}},
        {valueOf("x"), {false, 0, 0, 0.0, "x"}},
        {valueOf(0), {false, 0, 0, 0.0, "0"}},
        {valueOf(3e9), {true, 0, 3000000000LL, 3e9, "3000000000"}},
        {valueOf(QVariantMap()), {false, 0, 0, 0.0, ""}},
    };
    KJSONValue json;
    const auto readings = [&](const QString &key) {
        return QVariantList{json.getBool(key, true), json.getInt(key, 9), json.getInt64(key, 9),
                            json.getDouble(key, 9.5), json.getString(key, "fallback")};
    };
    for (const auto &[value, expected] : cases) {
        json.set("key", value);
        EXPECT_EQ(readings("key"), expected);
    }
    EXPECT_EQ(readings("missing"), cases[0].second);
}

TEST(JsonValue, SharesStringsWithValuesButNotWithPlainVariants)
{
    KJSONValue json;
    KJSVariant source = valueOf("text");
    json.set("shared", source);
    json.setValue("copied", source.variant);

    KJSVariant value;
    ASSERT_EQ(json.get("shared", value), S_OK);
    EXPECT_EQ(value.toBstr(), source.toBstr());
    ASSERT_EQ(json.get("copied", value), S_OK);
    EXPECT_NE(value.toBstr(), source.toBstr());

    VARIANT plain{};
    ASSERT_EQ(json.getValue("shared", plain), S_OK);
    EXPECT_NE(plain.bstrVal, source.toBstr());
    EXPECT_STREQ(plain.bstrVal, L"text");

    EXPECT_EQ(json.get("missing", value), E_FAIL);
    EXPECT_EQ(json.getValue("missing", plain), E_FAIL);
    EXPECT_THAT((std::array{value.type(), plain.vt}), testing::Each(VT_EMPTY));
}

TEST(JsonValue, GivesANestedObjectOnlyWhenItIsJson)
{
    Opaque opaque;
    KJSRef<IJSONValue> nested;
    {
        auto *inner = new KJSONValue;
        inner->setInt("depth", 2);
        KJSONValue json;
        json.set("json", KJSVariant::fromObject(inner));
        json.set("opaque", opaque.asValue());
        json.set("null", KJSVariant::fromObject(nullptr));
        json.setInt("number", 1);

        IJSONValue *found = nullptr;
        for (const char *key : {"opaque", "null", "number", "missing"})
            EXPECT_EQ(json.getObject(key, &found), E_FAIL) << key;
        EXPECT_EQ(json.getObject("json", nullptr), E_FAIL);
        ASSERT_EQ(json.getObject("json", &found), S_OK);
        nested.reset(found);
    }
    EXPECT_EQ(nested->getInt("depth", 0), 2);
    EXPECT_EQ(nested.release()->Release(), 0U);
    EXPECT_EQ(opaque.otherHolders(), 0U);
}

} // namespace
