/*
 * Checks which call chain Orvane hands out for an app: the same one on repetition, another for
 * another app, null where none is configured or its launcher cannot be loaded.
 */
#include "runner/launchfixture.h"

#include <lumora/orvane.h>

namespace {

class CallChains : public LaunchFixture
{
public:
    CallChains()
    {
        startWith(R"([
            {'id': 'a', 'target_cmd': {'entrys': [{'name': 'open', 'callChainId': '1'}]}},
            {'id': 'b', 'target_cmd': {'entrys': [{'name': 'open', 'callChainId': '1'}]}},
            {'id': 'plain'}
        ])");
    }

    KAppCallChain *chainOf(const QString &appId) const
    {
        return Orvane::getInstance()->getAppCallChain(manager->getApp(appId));
    }
};

TEST_F(CallChains, LauncherIsAskedOnceForEachApp)
{
    KAppCallChain *chain = chainOf("a");
    EXPECT_TRUE(chain);
    EXPECT_EQ(chainOf("a"), chain);
    EXPECT_NE(chainOf("b"), chain);
    EXPECT_FALSE(chainOf("plain"));
    EXPECT_FALSE(chainOf("plain"));
    EXPECT_FALSE(chainOf("nothing"));
    // Six requests leave three entries, so a repeated one is not passed on, even when the first
    // answer was null.
    EXPECT_THAT(logged("call chain wanted"), SizeIs(3));
}

TEST_F(CallChains, LauncherThatDoesNotLoadIsTriedAgain)
{
    installPlugin("marrish", {{"brindle.dll", "broken"}});
    EXPECT_FALSE(chainOf("a"));
    // The failure must not be remembered: with the broken add-on gone, the same app gets its
    // chain.
    QDir(profile("addons/marrish")).removeRecursively();
    EXPECT_TRUE(chainOf("a"));
}

} // namespace
