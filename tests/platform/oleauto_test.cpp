/*
 * Checks VariantChangeType cell by cell. converted() turns one value into one target type and
 * renders the outcome as text, and the test joins six such texts into a row for comparison. A
 * refused or overflowing conversion becomes a word in that row, so results and error codes share
 * one table.
 */
#include "support/scriptvalues.h"

namespace {

QString converted(const KJSVariant &source, VARTYPE type)
{
    VARIANT target{};
    const HRESULT status = VariantChangeType(&target, &source.variant, 0, type);
    if (status == DISP_E_TYPEMISMATCH)
        return "mismatch";
    if (status == DISP_E_OVERFLOW)
        return "overflow";
    // Any other failure has no word of its own; it shows up here as a target without the requested
    // type.
    EXPECT_EQ(target.vt, type);

    // With 15 significant digits 5000000000 is printed in full, where the default of 6 would give
    // 5e+09.
    const QString text = type == VT_R8 ? QString::number(target.dblVal, 'g', 15)
                                       : KJSApiUtil::toQVariant({target}).toString();
    VariantClear(&target);
    // The quotes keep an empty string and the blanks of ' 12 ' visible in the joined row.
    return type == VT_BSTR ? '\'' + text + '\'' : text;
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
TEST(VariantConversion, GivesTheRecordedResults)
{
    // To BOOL, I4, I8, R8, BSTR and UNKNOWN.
    const std::pair<KJSVariant, const char *> cases[] = {
        {bareValue(VT_EMPTY), "false 0 0 0 '' mismatch"},
        {bareValue(VT_NULL), "mismatch mismatch mismatch mismatch mismatch mismatch"},
        {valueOf(false), "false 0 0 0 '0' mismatch"},
        {valueOf(true), "true -1 -1 -1 '-1' mismatch"},
        {valueOf(0), "false 0 0 0 '0' mismatch"},
        {valueOf(-7), "true -7 -7 -7 '-7' mismatch"},
        {valueOf(5000000000LL), "true overflow 5000000000 5000000000 '5000000000' mismatch"},
        {valueOf(0.25), "true 0 0 0.25 '0.25' mismatch"},
        {valueOf(2.5), "true 2 2 2.5 '2.5' mismatch"},
        {valueOf(3.5), "true 4 4 3.5 '3.5' mismatch"},
        {valueOf(3000000000.0), "true overflow 3000000000 3000000000 '3000000000' mismatch"},
        {valueOf(""), "mismatch mismatch mismatch mismatch '' mismatch"},
        {valueOf("12"), "true 12 12 12 '12' mismatch"},
        {valueOf(" 12 "), "true 12 12 12 ' 12 ' mismatch"},
        {valueOf("1.5"), "true 2 2 1.5 '1.5' mismatch"},
        {valueOf("0"), "false 0 0 0 '0' mismatch"},
        {valueOf("x"), "mismatch mismatch mismatch mismatch 'x' mismatch"},
        {valueOf("true"), "true mismatch mismatch mismatch 'true' mismatch"},
        {valueOf("False"), "false mismatch mismatch mismatch 'False' mismatch"},
    };
    for (const auto &[source, expected] : cases) {
        QStringList results;
        for (const VARTYPE type : {VT_BOOL, VT_I4, VT_I8, VT_R8, VT_BSTR, VT_UNKNOWN})
            results << converted(source, type);
        EXPECT_EQ(results.join(' '), expected);
    }
}

} // namespace
