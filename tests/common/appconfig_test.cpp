#include "common/appconfig.h"
#include "common/json.h"
#include "common/text.h"
#include "support/fixture.h"
#include "support/translator.h"

namespace {

using AppConfig = Fixture;

TEST_F(AppConfig, WholeNumbersKeepTheirValueAndOthersMostlyBecomeZero)
{
    const std::pair<const char *, qint64> cases[] = {
        {"-42", -42},
        {"3.0", 3},
        {"1000000", 1000000},
        {"1e15", 1000000000000000},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"1.5", 0},
        {"123456.7", 123457},
        {"1234567.5", 0},
        {"1e19", 0},
        {"-1e300", 0},
    };
    for (const auto &[text, expected] : cases) {
        const QVariant value = appConfigJsonToVariant(json(fill("{'n': %1}", text))).value("n");
        EXPECT_EQ(value.type(), QVariant::LongLong) << text;
        EXPECT_EQ(value.toLongLong(), expected) << text;
    }
}

TEST_F(AppConfig, TranslatesMembersButNotElementsAndFlattensArrays)
{
    const ShoutingTranslator translator;
    const QVariantMap map = appConfigJsonToVariant(json(
        "{'a': '@key', 'b': ['@key', [1, [2]], null, {'c': '@key'}, {}], 'n': null, 'o': {}}"));

    EXPECT_EQ(QJsonObject::fromVariantMap(map),
              json("{'a': 'KEY', 'b': ['@key', 1, 2, {'c': 'KEY'}, {}], 'n': null, 'o': {}}"));
    EXPECT_FALSE(map["n"].isValid());
}

TEST_F(AppConfig, IconCollectionsAreLiftedAndReturnedApart)
{
    QVariantMap icons;
    const QVariantMap map = appConfigJsonToVariant(
        json("{'iconCollection': {'one': 'u', 'two': {'1x': 'v', '2x': 'w', '3x': 3}, 'none': '',"
             "  'aaa': {'1x': 5, '2x': ''}}, 'aaa': 'kept',"
             " 'sub': {'iconCollection': {'i': 'x'}}, 'bare': {'iconCollection': {}}}"),
        &icons);

    QJsonObject expected = json("{'one': 'u', 'two': ['v', 'w'], 'none': null, 'sub': {'i': 'x'}}");
    EXPECT_EQ(QJsonObject::fromVariantMap(icons), expected);
    expected["bare"] = QJsonObject();
    expected["aaa"] = "kept";
    EXPECT_EQ(QJsonObject::fromVariantMap(map), expected);
}

TEST_F(AppConfig, OnlyAnObjectIsTakenFromBytes)
{
    EXPECT_EQ(jsonObjectFromBytes(R"({"a": 1})"), json("{'a': 1}"));
    for (const char *text : {"[1]", "{\"a\": ", "", "7"})
        EXPECT_TRUE(jsonObjectFromBytes(text).isEmpty()) << text;
}

TEST(Fill, LeavesPlaceholdersInsideValuesAlone)
{
    EXPECT_EQ(fill("%1 %2 %3 %4", "%2", QString("%1"), true, -7), "%2 %1 1 -7");
}

} // namespace
