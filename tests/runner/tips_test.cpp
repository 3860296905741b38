#include "runner/kappaccounttipwindow.h"
#include "runner/kappenvtipwindow.h"
#include "runner/windowfixture.h"

#include <QPushButton>

namespace {

using Tips = WindowFixture;

constexpr char kTipEvent[] = "vas_appcenter_platform_check";

TEST_F(Tips, EnvironmentTipReportsWhatTheUserDidAndOpensOnlyCheckedUrls)
{
    const struct
    {
        const char *url;
        const char *button;
        const char *action;
    } cases[] = {
        {"https://example.com/unasked", "closeButton", "close"},
        {"", "bottomButton", "iknow"},
        {"file:///etc/passwd", "bottomButton", "down"},
        {"https://example.com/get", "bottomButton", "down"},
    };
    QStringList actions;
    for (const auto &[url, button, action] : cases) {
        SCOPED_TRACE(url);
        auto *tip = new KAppEnvTipWindow(nullptr);
        tip->setBottomBtn("Go", url);
        tip->setReportInfo("no_net", "scanner", "menu");
        const QSignalSpy closed(tip, &KAppEnvTipWindow::closeBtnClicked);
        const QSignalSpy confirmed(tip, &KAppEnvTipWindow::bottomBtnClicked);
        tip->show();
        click(tip, button);

        EXPECT_EQ(closed.size(), qstrcmp(button, "closeButton") == 0);
        EXPECT_EQ(confirmed.size(), 1 - closed.size());
        EXPECT_THAT(windows<KAppEnvTipWindow>(), IsEmpty());
        actions << "show" << action;
    }
    EXPECT_EQ(eventField(kTipEvent, "action"), actions);
    EXPECT_EQ(events(kTipEvent).value(0),
              json("{'type': 'no_net', 'appid': 'scanner', 'src': 'menu', 'action': 'show'}"));
    EXPECT_THAT(browser.opened(), ElementsAre("https://example.com/get"));
}

TEST_F(Tips, ButtonGrowsBeyondItsMinimumOnlyForALongText)
{
    KAppEnvTipWindow tip(nullptr);
    const auto *button = tip.findChild<QPushButton *>("bottomButton");
    tip.setBottomBtn("Go", {});
    tip.setBottomBtnMinSize({90, 35});
    EXPECT_EQ(button->size(), QSize(90, 35));

    tip.setBottomBtn("Download the installer from the web", {});
    tip.setBottomBtnMinSize({90, 35});
    EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
}

TEST_F(Tips, AccountTipAsksForASwitchWhenThereIsSomeoneToAsk)
{
    const auto requestsAfter = [this](const char *button) {
        auto *tip = new KAppAccountTipWindow(nullptr);
        tip->show();
        click(tip, button);
        EXPECT_THAT(windows<KAppAccountTipWindow>(), IsEmpty());
        return logged("pc-vip-KAppAccountTipWindow").size();
    };
    EXPECT_EQ(requestsAfter("closeButton"), 0);
    EXPECT_EQ(requestsAfter("bottomButton"), 1);
    for (const Service missing : {Service::AccountService, Service::AccountSdk}) {
        lumora::setup::withhold(missing);
        EXPECT_EQ(requestsAfter("bottomButton"), 1);
    }
}

TEST_F(Tips, FollowTheMouseOnlyDuringADrag)
{
    KAppAccountTipWindow tip(nullptr);
    tip.show();
    const QPoint start = tip.pos();

    sendMouse(&tip, QEvent::MouseButtonPress, {-5, 10}, Qt::LeftButton);
    sendMouse(&tip, QEvent::MouseMove, {50, 50}, Qt::LeftButton);
    EXPECT_EQ(tip.pos(), start);

    sendMouse(&tip, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    sendMouse(&tip, QEvent::MouseMove, {40, 30}, Qt::LeftButton);
    sendMouse(&tip, QEvent::MouseMove, {15, 10}, Qt::LeftButton);
    sendMouse(&tip, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton);
    sendMouse(&tip, QEvent::MouseMove, {90, 90}, Qt::LeftButton);
    EXPECT_EQ(tip.pos(), start + QPoint(35, 20));
}

TEST_F(Tips, AreWhiteWindowsOfTheirOwnOnTheDarkSkinToo)
{
    lumora::setup::setDarkSkin(true);
    QWidget parent;
    auto *tip = new KAppEnvTipWindow(&parent);
    tip->show();
    EXPECT_TRUE(tip->isWindow() && tip->isVisible());
    EXPECT_EQ(tip->grab().toImage().pixelColor(10, 10), QColor(Qt::white));
}

} // namespace
