#include "appobj/kappobjimpl.h"
#include "runner/windowfixture.h"

#include <lumora/kapploadwindow.h>
#include <lumora/orvane.h>

namespace {

class LoadWindow : public WindowFixture
{
public:
    LoadWindow()
    {
        stockPlugin("slow");
        lumora::setup::setPluginFault("slow", lumora::setup::PluginFault::NeverAnswers);
        app = std::make_unique<KAppObjImpl>(nullptr, QString(),
                                            json("{'id': 'slow', 'name': 'Slow', 'plugin_name': "
                                                 "'slow', 'appcenter_icon': 'snail'}"));
    }

    QPointer<KAppLoadWindow> newWindow(bool shown)
    {
        auto *window = new KAppLoadWindow(nullptr, app.get(), "test", parentWidget);
        window->init();
        if (shown)
            window->showWnd();
        return window;
    }

    std::unique_ptr<KAppObj> app;
};

TEST_F(LoadWindow, FollowsTheProgressAndCancelsTheLoad)
{
    const auto window = newWindow(true);
    app->load(1, false);
    emit app->loadProgress(0.42);
    EXPECT_THAT(textsOf(window), testing::IsSupersetOf({"Slow", "Loading... 42%"}));

    const QSignalSpy canceled(app.get(), &KAppObj::loadCanceled);
    click(window, "bottomButton");
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(window->isCloseBtnClicked());
}

TEST_F(LoadWindow, ShowsTheAppsIconWhenItArrives)
{
    startWith("[{'id': 'other'}]");
    QImage icon(48, 48, QImage::Format_RGB32);
    icon.fill(Qt::green);
    ASSERT_TRUE(icon.save(home("snail.png")));
    Orvane::getInstance()->addIconUrl("snail", QUrl::fromLocalFile(home("snail.png")).toString());

    const auto window = newWindow(true);
    EXPECT_TRUE(
        waitUntil([&] { return window->grab().toImage().pixelColor(48, 44) == Qt::green; }));
}

TEST_F(LoadWindow, RemembersTheCloseButtonUntilItIsShownAgain)
{
    const auto window = newWindow(true);
    app->load(1, false);
    click(window, "closeButton");
    drainEvents();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isCloseBtnClicked() && window->isHidden() && app->isLoading());

    window->showWnd();
    EXPECT_FALSE(window->isCloseBtnClicked());
}

TEST_F(LoadWindow, ShowsAFailureOnlyToThoseWhoWaitForIt)
{
    const struct
    {
        const char *name;
        bool shown, closedByUser, autoShow, told, visibleAfter;
    } cases[] = {
        {"shown and told", true, false, false, true, true},
        {"shown, but not told", true, false, false, false, false},
        {"hidden", false, false, false, true, false},
        {"hidden, in auto-show mode", false, false, true, true, true},
        {"closed, in auto-show mode", true, true, true, true, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto window = newWindow(row.shown);
        window->setAutoShowFailedMode(row.autoShow);
        if (row.closedByUser)
            click(window, "closeButton");
        emit app->loadFailed();
        if (row.told)
            window->showLoadFailed();

        EXPECT_EQ(window->isShowingFailure(), row.told);
        ASSERT_EQ(window->isVisible(), row.visibleAfter);
        if (row.visibleAfter)
            click(window, "bottomButton");
        drainEvents();
        EXPECT_EQ(window.isNull(), row.visibleAfter);
        delete window;
    }
}

TEST_F(LoadWindow, OnlyAFailureOutlivesTheApp)
{
    parentWidget = new QWidget;
    const auto loading = newWindow(true);
    const auto failed = newWindow(false);
    failed->setAutoShowFailedMode(true);
    delete parentWidget;
    failed->showLoadFailed();
    app.reset();

    ASSERT_THAT(windows<KAppLoadWindow>(), ElementsAre(failed.data()));
    click(failed, "bottomButton");
    EXPECT_THAT(windows<KAppLoadWindow>(), IsEmpty());
}

} // namespace
