/*
 * Checks the filters that may swap the app and the mode of a request before it is launched. The
 * host's application name, the file in the switches, feature switches and the presence of the
 * target app decide the outcome. Most tests call the filter manager alone through filtered(); the
 * others send a request through launch().
 */
#include "runner/launchfixture.h"

#include "runner/kapprunnerfiltermgr.h"

namespace {

class Filters : public LaunchFixture
{
public:
    /// The app and the mode that a background request ends up with, as "app/mode".
    static QString filtered(QString appId, const QVariantMap &switches = {})
    {
        const auto ctx = QSharedPointer<KAppContext>::create();
        ctx->switches = switches;
        KAppRunner::AppLaunchMode mode = KAppRunner::Background;
        // The answer is false even for a redirected request, so the outcome is read from appId and
        // mode, which are changed in place.
        EXPECT_FALSE(KAppRunnerFilterMgr(nullptr).filterRunApp(appId, ctx, mode));
        return appId + '/' + QString::number(mode);
    }
};

TEST_F(Filters, TranslationGoesToItsPaneWhereThereCanBeOne)
{
    startWith("[{'id': 'trivelle'}, {'id': 'trivellepane'}]");
    QCoreApplication::setApplicationName("tabbel");
    EXPECT_EQ(filtered("trivelle"), "trivelle/2");
    // Only the last suffix counts: a.pdf.xls is no PDF, while a.b.docx below is redirected.
    EXPECT_EQ(filtered("trivelle", {{"file", "a.pdf.xls"}}), "trivelle/2");
    // The app is not loaded until a redirect is due; the redirect also turns mode 2, Background,
    // into 0.
    EXPECT_FALSE(manager->getApp("trivelle")->isLoaded());

    EXPECT_EQ(filtered("trivelle", {{"file", "a.b.docx"}}), "trivellepane/0");
    EXPECT_EQ(filtered("trivelle", {{"file", "a.pdf"}}), "trivellepane/0");
    EXPECT_TRUE(manager->getApp("trivelle")->isLoaded());

    QCoreApplication::setApplicationName("pagelet");
    EXPECT_EQ(filtered("trivelle"), "trivellepane/0");

    QCoreApplication::setApplicationName("tabbel");
    vantor::setup::setSwitch("Plugins", "trivelle/DocTranslatePaneForAll", true);
    EXPECT_EQ(filtered("trivelle"), "trivellepane/0");
}

TEST_F(Filters, AudioToTextIsRedirectedOnlyWhenSwitchedOn)
{
    startWith("[{'id': 'sonnery'}, {'id': 'larkspin'}]");
    EXPECT_EQ(filtered("sonnery"), "sonnery/2");
    vantor::setup::setSupport("FeaturePphonetic");
    EXPECT_EQ(filtered("sonnery"), "larkspin/2");

    launch("sonnery", KAppRunner::Normal, {{"openFrom", "menu"}});
    ASSERT_TRUE(waitForResults(1));
    EXPECT_THAT(caller.results, ElementsAre("larkspin=1"));
    // The redirect overwrites the caller's own openFrom with the id that was asked for.
    EXPECT_EQ(caller.lastContext->switches["openFrom"], "sonnery");
}

TEST_F(Filters, RequestStaysAsItIsWithoutItsTarget)
{
    vantor::setup::setSupport("FeaturePphonetic");
    startWith("[{'id': 'trivelle'}, {'id': 'sonnery'}]");
    EXPECT_EQ(filtered("trivelle"), "trivelle/2");
    EXPECT_EQ(filtered("sonnery"), "sonnery/2");
    EXPECT_EQ(filtered("other"), "other/2");
    EXPECT_THAT(logged("processed by filters"), SizeIs(2));
}

TEST_F(Filters, ManagerMayGoWhenAFilterStartsALoad)
{
    startWith("[{'id': 'trivelle'}, {'id': 'trivellepane'}]");
    // The manager is destroyed in the middle of the filter's work, so the launch has to give up
    // with false without touching it again.
    QObject::connect(manager->getApp("trivelle"), &KAppObj::loadSuccess,
                     [this] { destroyManager(); });
    EXPECT_FALSE(launch("trivelle"));
}

} // namespace
