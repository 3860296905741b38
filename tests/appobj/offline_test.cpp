#include "appobj/kappobjv2impl.h"
#include "appobj/kappofflinedlg.h"
#include "runner/windowfixture.h"

#include <QLabel>
#include <QTextEdit>

namespace {

using testing::HasSubstr;

class Offline : public WindowFixture
{
public:
    /// Starts the manager with the first-generation app "old".
    void startOld(const QString &offline = "{'needOffline': true}")
    {
        startWith("[{'id': 'old', 'name': '<i>A&amp;B</i> %5', 'offline': " + offline + "}]");
    }

    /// The second-generation app "new", which the manager owns.
    KAppObj *announcing(const QString &announcement)
    {
        return new KAppObjv2Impl(manager.get(),
                                 appV2("new", "{'offlineAnnouncement': " + announcement + "}"));
    }

    bool runDirectly(KAppObj *app)
    {
        KAppContext context;
        context.source = "menu";
        context.parentWidget = parentWidget;
        return app->run(context);
    }

    static constexpr char kAnnouncement[] = "{'isShowOffline': true, 'offlineContent': 'Bye'}";
};

TEST_F(Offline, NoticeComesBeforeEveryRunAndTakesOutsideTextLiterally)
{
    startOld("{'needOffline': true, 'offlineTime': '<b>June', 'offlineNotifyTime': '<br>%4'}");
    for (const int earlierRuns : {0, 1}) {
        duringNextDialog([&](QDialog *notice) {
            const QString text = notice->findChild<QTextEdit *>()->toPlainText();
            EXPECT_THAT(text.toStdString(),
                        HasSubstr("\"<i>A&amp;B</i> %5\"功能将于<b>June起下线"));
            EXPECT_TRUE(text.endsWith("\n<br>%4"));
            EXPECT_THAT(entered(), SizeIs(earlierRuns));
        });
        EXPECT_TRUE(runDirectly(manager->getApp("old")));
    }
    EXPECT_EQ(dialogsSeen, 2);
    EXPECT_THAT(entered(), ElementsAre("old", "old"));
}

TEST_F(Offline, OnlyTheLinkOfTheNoticeAnswersTheMouse)
{
    startOld();
    lumora::setup::setDomain("zendra", "https://cloud.example.com");
    duringNextDialog([this](QDialog *notice) {
        // A run during the notice opens no second one, and leaves the link at work.
        EXPECT_TRUE(runDirectly(manager->getApp("old")));

        auto *view = notice->findChild<QTextEdit *>();
        QWidget *viewport = view->viewport();
        QTextCursor cursor = view->document()->find("点击此处");
        cursor.setPosition(cursor.selectionStart() + 1);
        const QPoint link = view->cursorRect(cursor).center();
        const QPoint elsewhere(10, 10);

        sendMouse(viewport, QEvent::MouseMove, link);
        EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
        sendMouse(viewport, QEvent::MouseMove, elsewhere);
        EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

        sendMouse(viewport, QEvent::MouseButtonRelease, elsewhere, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, link, Qt::RightButton);
        EXPECT_THAT(browser.opened(), IsEmpty());
        sendMouse(viewport, QEvent::MouseButtonRelease, link, Qt::LeftButton);
    });
    runDirectly(manager->getApp("old"));
    EXPECT_THAT(browser.opened(), ElementsAre("https://cloud.example.com/l/contact"));
}

TEST_F(Offline, NothingShowsUnlessTheDescriptionAsks)
{
    startOld("{'needOffline': false, 'offlineTime': 'June'}");
    duringNextDialog([](QDialog *) {});
    runDirectly(manager->getApp("old"));
    runDirectly(announcing("{'offlineContent': 'Bye'}"));
    runDirectly(announcing("{'isShowOffline': true, 'offlineTitle': 'No content'}"));

    EXPECT_EQ(dialogsSeen, 0);
    EXPECT_THAT(entered(), ElementsAre("old", "new", "new"));
    EXPECT_THAT(events("vas_appcenter_platform_offline"), IsEmpty());
}

TEST_F(Offline, AnnouncementTurnsASecondRunAwayWhileItIsOpen)
{
    startOld();
    KAppObj *app =
        announcing("{'isShowOffline': true, 'offlineTitle': 'Closing', 'offlineContent': 'Bye'}");
    duringNextDialog([&](QDialog *dialog) {
        EXPECT_THAT(textsOf(dialog), testing::UnorderedElementsAre("Closing", "Bye", "I See"));
        EXPECT_FALSE(dialog->findChild<QWidget *>("closeButton")->isVisible());
        EXPECT_TRUE(runDirectly(app));
        EXPECT_THAT(entered(), IsEmpty());
        click(dialog, "bottomButton");
        EXPECT_TRUE(dialog->isHidden());
    });
    EXPECT_TRUE(runDirectly(app));
    EXPECT_THAT(entered(), ElementsAre("new"));
    EXPECT_THAT(steps(), ElementsAre("app object run: failed, app offline dialog showing",
                                     "app object run: success, start"));
    EXPECT_THAT(events("vas_appcenter_platform_offline"),
                ElementsAre(json("{'appid': 'new', 'src': 'menu'}")));

    duringNextDialog([](QDialog *) {});
    runDirectly(app);
    EXPECT_EQ(dialogsSeen, 2);
}

TEST_F(Offline, AnnouncementOpensCheckedLinksAndStaysOpen)
{
    for (const char *href : {"file:///etc/passwd", "https://example.com/next"}) {
        KAppOfflineDlg dialog(nullptr);
        dialog.setContent(QString("<a href='%1'>What comes next</a>").arg(href));
        dialog.show();
        QTest::mouseClick(dialog.getContentLabel(), Qt::LeftButton, {}, {10, 8});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(textsOf(&dialog).contains("offline title"));
    }
    EXPECT_THAT(browser.opened(), ElementsAre("https://example.com/next"));
}

TEST_F(Offline, RunGoesOnWhenTheParentIsDestroyedMeanwhile)
{
    startOld();
    for (KAppObj *app : {manager->getApp("old"), announcing(kAnnouncement)}) {
        parentWidget = new QWidget;
        duringNextDialog([](QDialog *dialog) { delete dialog->parent(); });
        EXPECT_TRUE(runDirectly(app));
        EXPECT_TRUE(parentWidget.isNull());
    }
    EXPECT_THAT(entered(), ElementsAre("old", "new"));
}

TEST_F(Offline, DialogAndRunEndWhenTheManagerIsDestroyedMeanwhile)
{
    for (const bool firstGeneration : {true, false}) {
        startOld();
        duringNextDialog([this](QDialog *dialog) {
            destroyManager();
            EXPECT_TRUE(dialog->isVisible()) << "whoever hears it close would find half a manager";
            drainEvents();
            EXPECT_TRUE(dialog->isHidden());
        });
        EXPECT_FALSE(
            runDirectly(firstGeneration ? manager->getApp("old") : announcing(kAnnouncement)));
        EXPECT_THAT(windows<QDialog>(), IsEmpty());
    }
    EXPECT_THAT(entered(), IsEmpty());
}

} // namespace
