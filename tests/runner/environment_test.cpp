/*
 * Checks the conditions that decide whether an app may start on this system, from single version
 * tests up to the tip that a refused launch shows. A test first sets the simulated Windows version
 * or registry, then asks through isMet() or hasDotNet(), which build a checker by its type name
 * and hand it a condition. The state may change between two questions, as each answer must follow
 * the current values. The last test takes the same conditions through a whole launch.
 */
#include "runner/launchfixture.h"

#include "runner/kappdotnetchecker.h"
#include "runner/kappenvcheckerfactory.h"
#include "runner/kappenvtipwindow.h"
#include "support/translator.h"

#include <win32/setup.h>

namespace {

using Environment = LaunchFixture;

bool isMet(const char *type, const QJsonObject &condition)
{
    // The checker is used without a null test, so the type must be registered; createEnvChecker()
    // gives null for an unknown one.
    return createEnvChecker(type, nullptr)->check(condition.toVariantMap());
}

bool hasDotNet(const QString &test)
{
    return isMet("dotnet", {{"version", test}});
}

void setSetupKey(const QString &subKey, const QString &values)
{
    win32::setup::setRegistryKey(R"(Software\Microsoft\NET Framework Setup\NDP\)" + subKey,
                                 json(values).toVariantMap());
}

// A later part decides only while the earlier ones are equal, and it can sharpen an operator but
// not turn it round. On 6.1.1, '>|6' with '>=|0' holds because the majors are equal and 1 >= 0.
// '<=|6' with '>=|0' fails because the minor number is still tested with <=, and 1 <= 0 is false.
TEST_F(Environment, WindowsVersionIsComparedAsTheSystemDoesIt)
{
    const struct
    {
        // The third number is the service pack: 6.1.1 meets '>=|1' there but not '>=|2'.
        const char *running;
        // Each part is an operator and a number. The huge numbers guard against truncation: cut to
        // 16 bits, 65536 would be 0 and '>=|65536' would hold on 10.0.0.
        const char *major;
        const char *minor;
        const char *servicePack;
        bool met;
    } cases[] = {
        {"10.0.0", ">=|6", ">=|1", ">=|1", true},
        {"6.1.1", ">=|6", ">=|1", ">=|1", true},
        {"6.1.1", ">=|6", ">=|1", ">=|2", false},
        {"6.1.1", ">=|6", ">=|2", ">=|0", false},
        {"6.1.1", ">=|10", ">=|0", ">=|0", false},
        {"10.0.0", "==|10", ">=|0", ">=|0", true},
        {"6.1.1", "==|6", ">|0", ">=|0", true},
        {"6.1.1", ">|6", ">=|0", ">=|0", true},
        {"10.0.0", ">|10", ">=|0", ">=|0", true},
        {"10.0.0", "<|10", ">=|0", ">=|0", false},
        {"6.1.1", "<|10", ">=|0", ">=|0", true},
        {"10.0.0", "<=|10", ">=|0", ">=|0", true},
        {"6.1.1", "<=|6", ">=|0", ">=|0", false},
        {"6.1.1", "==|6", "<|2", ">=|0", true},
        {"10.0.0", ">=|65536", "", "", false},
        {"10.0.0", "<|65536", "", "", true},
        {"10.0.0", "==|10", ">=|4294967296", "", false},
        {"10.0.0", "==|10", "==|0", ">=|65536", false},
        {"10.0.0", ">=|99999999999999999999", "", "", false},
        // A part that is missing or malformed asks for nothing.
        {"6.1.1", "==|6", "", "", true},
        {"6.1.1", "==|10", "", "", false},
        {"6.1.1", "==|6", "==|two", ">=|2|3", true},
        {"6.1.1", "", "==|3", "", true},
        {"6.1.1", "10", "==|3", "", true},
        {"6.1.1", "==|10|", "", "", true},
        {"6.1.1", "!=|6", "", "", true},
        {"6.1.1", "==|ten", "", "", true},
    };
    for (const auto &[running, major, minor, servicePack, met] : cases) {
        win32::setup::setWindowsVersion(running);
        const QJsonObject leaf{
            {"majorVersion", major}, {"minorVersion", minor}, {"spVersion", servicePack}};
        EXPECT_EQ(isMet("system", leaf), met) << running << testing::PrintToString(leaf);
    }
}

// Members that are empty or no objects are passed over, an empty group is met, and a group ignores
// version fields of its own. The unknown type 'xor' is no exclusive or: [YES, NO] fails and [NO,
// YES] holds, so there the last member decides.
TEST_F(Environment, GroupsCombineTheirMembers)
{
    const QPair<QString, bool> cases[] = {
        {"{'type': 'AND', 'conditionList': [NO, YES]}", false},
        {"{'type': 'and', 'conditionList': [YES, {}, 'stray']}", true},
        {"{'type': 'Or', 'conditionList': [NO, YES, NO]}", true},
        {"{'type': 'or', 'conditionList': [NO, {'type': 'and', 'conditionList': [YES, NO]}]}",
         false},
        {"{'type': 'xor', 'conditionList': [YES, NO]}", false},
        {"{'type': 'xor', 'conditionList': [NO, YES]}", true},
        {"{'type': 'or', 'conditionList': []}", true},
        {"{'type': 'and', 'majorVersion': '==|5'}", true},
    };
    // Each case is copied because replace() edits the text in place.
    for (auto [text, met] : cases) {
        // The placeholders rely on a simulated Windows with major version 10.
        text.replace("YES", "{'majorVersion': '==|10'}").replace("NO", "{'majorVersion': '==|5'}");
        EXPECT_EQ(isMet("system", json(text)), met) << qPrintable(text);
    }
}

// With 3.5 alone installed, '<|DotNet_47_2' holds because 3.5 lies below it. '==|DotNet_48' and
// 'DotNet_30' without an operator are met as well, though neither version is there.
TEST_F(Environment, DotNetOperatorsLookForAnyInstalledVersionOnTheirSide)
{
    setSetupKey("v3.5", "{'Install': 1}");
    const QPair<const char *, bool> cases[] = {
        {"==|DotNet_35", true},  {"==|DotNet_30", false},  {">|DotNet_10", true},
        {">|DotNet_35", false},  {">=|DotNet_35", true},   {">=|DotNet_40Client", false},
        {"<|DotNet_47_2", true}, {"<|DotNet_35", false},   {"<=|DotNet_35", true},
        {"<=|DotNet_30", false}, {">|DotNet_47_2", false}, {"<|DotNet_10", false},
        {"==|DotNet_48", true},  {"DotNet_30", true},
    };
    for (const auto &[test, met] : cases)
        EXPECT_EQ(hasDotNet(test), met) << test;
}

TEST_F(Environment, DotNetReleaseMustReachItsVersionsMinimum)
{
    const QPair<QString, int> minimums[] = {
        {"45", 378389},   {"45_1", 378675}, {"45_2", 379893}, {"46", 393295},   {"46_1", 394254},
        {"46_2", 394802}, {"47", 460798},   {"47_1", 461308}, {"47_2", 461808},
    };
    // Servicing has to accompany Release: the next test shows that without it a Release of 461808
    // does not even count as 4.5.
    const QString values = "{'Install': 1, 'Servicing': 0, 'Release': %1}";
    for (const auto &[version, release] : minimums) {
        setSetupKey("v4\\Full", values.arg(release - 1));
        // The miss is tested with >= so that no newer version is found either, the hit with == so
        // that it is exactly this one. For 45_1, 378674 still misses and 378675 hits.
        EXPECT_FALSE(hasDotNet(">=|DotNet_" + version)) << release;
        setSetupKey("v4\\Full", values.arg(release));
        EXPECT_TRUE(hasDotNet("==|DotNet_" + version)) << release;
    }
}

TEST_F(Environment, DotNetValuesCountOnlyInOrderAndWithTheirType)
{
    setSetupKey("v4\\Full", "{'Install': 1, 'Release': 461808}");
    EXPECT_TRUE(hasDotNet("==|DotNet_40Full"));
    EXPECT_FALSE(hasDotNet("==|DotNet_45"));

    // Version 3.0 is recognised by InstallSuccess, not by Install, and neither 0 nor these texts
    // will do.
    for (const char *values : {"{'Install': 1}", "{'InstallSuccess': 0}", "{'InstallSuccess': ''}",
                               "{'InstallSuccess': 'yes'}"}) {
        setSetupKey("v3.0\\Setup", values);
        EXPECT_FALSE(hasDotNet("==|DotNet_30")) << values;
    }
    setSetupKey("v3.0\\Setup", "{'InstallSuccess': 1}");
    EXPECT_TRUE(hasDotNet("==|DotNet_30"));

    for (const QVariant &install : QVariantList{"", 1, "1"}) {
        win32::setup::setRegistryKey(R"(Software\Microsoft\.NETFramework\Policy\v1.0\3705)",
                                     {{"Install", install}});
        // Here only the text "1" counts, not the number. The type is compared first because
        // QVariant may convert between numbers and text when it compares.
        EXPECT_EQ(hasDotNet("==|DotNet_10"), install.type() == QVariant::String && install == "1");
    }
}

TEST_F(Environment, DotNetServicePackBindsOnlyVersionsThatAreNotNewer)
{
    const int v20 = dotNetVersionIndex("DotNet_20");
    const int v35 = dotNetVersionIndex("DotNet_35");
    setSetupKey("v3.5", "{'Install': 1, 'SP': 1}");
    EXPECT_TRUE(isDotNetGreaterOrEqual(v35, 1, false));
    EXPECT_FALSE(isDotNetGreaterOrEqual(v35, 2, false));
    // 3.5 is newer than 2.0, so its service pack 1 does not matter although 2 is asked for.
    EXPECT_TRUE(isDotNetGreaterOrEqual(v20, 2, false));
    // 3.5 lies below v35 + 1 but is not counted, as its service pack falls short of 2.
    EXPECT_FALSE(isDotNetLess(v35 + 1, 2, false));

    // With true as the last argument the key v3.5 alone is not enough; the subkey must report an
    // installation too.
    EXPECT_FALSE(isDotNetInstalled(v35, 0, true));
    setSetupKey("v3.5\\1033", "{'Install': 1}");
    EXPECT_TRUE(isDotNetInstalled(v35, 0, true));
}

TEST_F(Environment, FirstCheckerOfATypeKeepsItsPlace)
{
    {
        const KAppEnvCheckerFactoryItem<KAppDotNetChecker> rival("system");
        const KAppEnvCheckerFactoryItem<KAppDotNetChecker> visitor("runtime");
        // The unmet answer comes from the Windows version check, so rival has not taken over its
        // name.
        EXPECT_FALSE(isMet("system", {{"majorVersion", "==|5"}}));
        EXPECT_TRUE(createEnvChecker("runtime", nullptr));
    }
    // Both items are gone by now. visitor took its type with it, while rival, which never held
    // "system", must leave that entry in place.
    EXPECT_TRUE(createEnvChecker("system", nullptr));
    EXPECT_FALSE(createEnvChecker("runtime", nullptr));
}

TEST_F(Environment, FirstUnmetRequirementShowsItsTipAndStopsTheLaunch)
{
    // A leading @ marks a text for translation, which the translator here turns into capitals;
    // other texts stay as written. errBtnText is used only where errBtn is empty. The gpu entry
    // neither stops a launch nor shows a tip.
    startWith(R"([{'id': 'picky', 'extends': {'dependencies': {
        'gpu': {'condition': {'version': '>=|9'}},
        'dotnet': {'condition': {'version': '>=|DotNet_35'}, 'errTitle': 'No runtime',
                   'errBtn': 'Get it', 'errBtnText': 'Unused'},
        'system': {'condition': {'majorVersion': '>=|11'}, 'errTitle': '@too old',
                   'errContent': 'Upgrade', 'errBtn': '', 'errBtnText': '@fine'}}}}])");
    const ShoutingTranslator translator;
    const auto tipOfALaunch = [this] {
        EXPECT_FALSE(launch("picky"));
        QStringList texts;
        for (KAppEnvTipWindow *tip : windows<KAppEnvTipWindow>()) {
            texts += textsOf(tip);
            tip->close();
        }
        return texts;
    };

    // The .NET requirement is unmet as well at this point, yet only the system's tip may appear.
    EXPECT_THAT(tipOfALaunch(), testing::UnorderedElementsAre("TOO OLD", "Upgrade", "FINE"));
    win32::setup::setWindowsVersion("11.0.0");
    EXPECT_THAT(tipOfALaunch(), testing::UnorderedElementsAre("No runtime", "Get it"));
    EXPECT_THAT(
        events("vas_appcenter_platform_check"),
        ElementsAre(
            json(
                "{'type': 'system_nonsupport', 'appid': 'picky', 'src': 'test', 'action': 'show'}"),
            json("{'type': 'no_net', 'appid': 'picky', 'src': 'test', 'action': 'show'}")));
    EXPECT_THAT(steps().filter("environment check failed"), SizeIs(2));

    setSetupKey("v3.5", "{'Install': 1}");
    EXPECT_TRUE(launch("picky"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("picky=1"));
}

} // namespace
