#include "runner/kappenvtipwindow.h"
#include "runner/kappremovalmanager.h"
#include "runner/kappremovalwidget.h"
#include "runner/windowfixture.h"
#include "support/httpserver.h"

#include <QBuffer>
#include <QLabel>
#include <QNetworkReply>
#include <QScrollBar>
#include <QTextEdit>

namespace {

using testing::IsSupersetOf;

QByteArray pictureResponse(Qt::GlobalColor color, int status = 200)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return HttpServer::response(buffer.data(), status);
}

QColor pictureColorOf(const QDialog *card)
{
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); !picture.isNull())
            return picture.toImage().pixelColor(picture.rect().bottomRight());
    }
    return {};
}

/// Keeps a slow machine from missing the deadline of a download.
class TimerBlocker : public QObject
{
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};

class Removal : public WindowFixture
{
public:
    Removal() { notices->installEventFilter(&deadlineBlocker); }

    /// A complete element of the list, whose picture is "/<app id>" on the server.
    QJsonObject listed(const QString &appId) const
    {
        return {{"appid", appId},
                {"imageurl", server.url('/' + appId)},
                {"title", appId + " is gone"},
                {"content", "<b>one</b>\\ntwo"},
                {"tip", "tip"},
                {"team", "team"},
                {"date", "date"}};
    }

    void publishRemoved(const QJsonArray &apps)
    {
        writeFile(profile("remote/60/5611.json"),
                  QJsonObject{{"value", QJsonObject{{"applist", apps}}}});
        lumora::setup::setRemoteDir(profile("remote"));
    }

    /// Asks for a notice, and waits until the server has the request for its picture.
    void requestNotice(const QString &appId)
    {
        const int before = server.requests.size();
        notices->showUpdateTips(appId, parentWidget, "menu");
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() > before; }));
    }

    /// Answers the latest request, and calls `action` while the card shows.
    void answerAndSee(Qt::GlobalColor color, const std::function<void(QDialog *)> &action)
    {
        const int before = dialogsSeen;
        duringNextDialog(action);
        server.answer(server.requests.size() - 1, pictureResponse(color));
        ASSERT_TRUE(waitUntil([&] { return dialogsSeen > before; }));
    }

    QStringList updateTips() const { return eventField("vas_appcenter_platform_check", "appid"); }

    bool allRepliesAreReleased() const
    {
        drainEvents();
        return notices->findChildren<QNetworkReply *>().isEmpty();
    }

    HttpServer server;
    TimerBlocker deadlineBlocker;
    KAppRemovalManager *const notices = KAppRemovalManager::instance();
};

TEST_F(Removal, ShowsTheFirstCompleteNoticeAndKeepsItsPicture)
{
    QJsonObject withoutTip = listed("old");
    withoutTip["tip"] = "";
    QJsonObject withNumber = listed("old");
    withNumber["date"] = 2026;
    QJsonObject later = listed("old");
    later["title"] = "later";
    publishRemoved({"text", listed("OLD"), withoutTip, withNumber, listed("old"), later});

    const auto checkCard = [](QDialog *card) {
        EXPECT_THAT(textsOf(card), IsSupersetOf({"old is gone", "tip", "team", "date"}));
        EXPECT_EQ(card->findChild<QTextEdit *>()->toPlainText(), "<b>one</b>\ntwo");
        EXPECT_EQ(pictureColorOf(card), Qt::red);
        click(card, "bottomButton");
        EXPECT_TRUE(card->isHidden());
    };
    requestNotice("old");
    answerAndSee(Qt::red, checkCard);

    duringNextDialog(checkCard);
    notices->showUpdateTips("old", nullptr, "menu");
    EXPECT_EQ(dialogsSeen, 2);
    EXPECT_TRUE(allRepliesAreReleased());
    EXPECT_THAT(server.requests, SizeIs(1));
    EXPECT_THAT(updateTips(), IsEmpty());
    EXPECT_THAT(windows<KAppRemovalWidget>(), IsEmpty());
}

TEST_F(Removal, UnlistedAppGetsTheUpdateTipOnlyWithTheSwitch)
{
    notices->showUpdateTips("unseen", nullptr, "menu");
    EXPECT_THAT(windows<KAppEnvTipWindow>(), IsEmpty());

    vantor::setup::setSupport("OrvaneShowUpdateTips");
    publishRemoved({listed("other")});
    for (const char *homePage : {"", "https://example.com/own"}) {
        vantor::setup::setSwitch("HomePage", "vnourl", homePage);
        notices->showUpdateTips("new", nullptr, "menu");
        ASSERT_THAT(windows<KAppEnvTipWindow>(), SizeIs(1));
        click(windows<KAppEnvTipWindow>()[0], "bottomButton");
    }
    EXPECT_THAT(browser.opened(), testing::UnorderedElementsAre("https://www.example.com/ruv",
                                                                "https://example.com/own"));
    EXPECT_EQ(
        events("vas_appcenter_platform_check").value(0),
        json("{'type': 'app_not_configured', 'appid': 'new', 'src': 'menu', 'action': 'show'}"));
    EXPECT_THAT(logged("[KAppRemovalManager::showAppEnvTip] App Not Exist! appId: new, src: menu"),
                SizeIs(2));
}

TEST_F(Removal, PictureThatCannotBeHadGivesTheUpdateTip)
{
    const QMap<QByteArray, QByteArray> answers{
        {"/broken", HttpServer::response("no picture")},
        {"/empty", HttpServer::response({})},
        {"/missing", pictureResponse(Qt::red, 404)},
    };
    server.handler = [&](const HttpServer::Request &request) { return answers[request.target]; };
    QJsonObject dead = listed("dead");
    dead["imageurl"] = "http://127.0.0.1:1/";
    QJsonObject nonsense = listed("nonsense");
    nonsense["imageurl"] = "::";
    publishRemoved({listed("broken"), listed("empty"), listed("missing"), dead, nonsense});

    for (const char *appId : {"broken", "empty", "missing", "dead", "nonsense"}) {
        notices->showUpdateTips(appId, nullptr, "menu");
        ASSERT_TRUE(waitUntil([&] { return updateTips().contains(appId); })) << appId;
    }
    EXPECT_TRUE(allRepliesAreReleased());
}

TEST_F(Removal, SilentServerGivesTheUpdateTipAtTheDeadline)
{
    notices->removeEventFilter(&deadlineBlocker);
    publishRemoved({listed("old")});
    notices->showUpdateTips("old", nullptr, "menu");

    ASSERT_TRUE(waitUntil([this] { return !updateTips().isEmpty(); }));
    EXPECT_TRUE(allRepliesAreReleased());
    EXPECT_THAT(updateTips(), ElementsAre("old"));
}

TEST_F(Removal, LateReplyOfACancelledNoticeIsNotTakenForTheNext)
{
    publishRemoved({listed("first"), listed("second")});
    startWith("[{'id': 'plain'}]");
    requestNotice("first");
    launch("plain");
    EXPECT_TRUE(allRepliesAreReleased());

    requestNotice("second");
    server.answer(0, pictureResponse(Qt::red));
    answerAndSee(Qt::blue, [](QDialog *card) {
        EXPECT_TRUE(textsOf(card).contains("second is gone"));
        EXPECT_EQ(pictureColorOf(card), Qt::blue);
    });
    EXPECT_THAT(updateTips(), IsEmpty());
}

TEST_F(Removal, NoticeThatBeginsDuringAnotherOutlivesIt)
{
    publishRemoved({listed("first"), listed("second")});
    requestNotice("first");
    answerAndSee(Qt::red, [this](QDialog *) { requestNotice("second"); });
    answerAndSee(Qt::blue,
                 [](QDialog *card) { EXPECT_TRUE(textsOf(card).contains("second is gone")); });
}

TEST_F(Removal, ParentMayGoDuringTheDownloadOrTheCard)
{
    publishRemoved({listed("old")});
    parentWidget = new QWidget;
    requestNotice("old");
    delete parentWidget;
    answerAndSee(Qt::red, [](QDialog *card) { EXPECT_EQ(card->parent(), nullptr); });

    duringNextDialog([](QDialog *card) { delete card->parent(); });
    parentWidget = new QWidget;
    notices->showUpdateTips("old", parentWidget, "menu");
    EXPECT_TRUE(parentWidget.isNull());
    EXPECT_THAT(windows<KAppRemovalWidget>(), IsEmpty());
}

TEST_F(Removal, CardFitsItsTextUpToALimitAndScrollsBeyond)
{
    const QPixmap picture(4, 4);
    for (const int lines : {1, 5, 100}) {
        KAppRemovalWidget card(nullptr, "title", QString("line\n").repeated(lines).trimmed(), "tip",
                               "team", "date", picture);
        card.show();
        drainEvents();
        const auto *view = card.findChild<QTextEdit *>();
        EXPECT_EQ(view->height(), qMin(230.0, view->document()->size().height())) << lines;
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), lines == 100);
        EXPECT_EQ(card.height(), 264 + view->height());
    }
}

TEST_F(Removal, CloseIconsExistForTheSkinInUse)
{
    for (const bool dark : {false, true}) {
        lumora::setup::setDarkSkin(dark);
        const KAppRemovalWidget card(nullptr, {}, {}, {}, {}, {}, QPixmap(4, 4));
        const QString style = card.findChild<QWidget *>("closeButton")->styleSheet();
        int icons = 0;
        for (auto urls = QRegularExpression("url\\((.*?)\\)").globalMatch(style); urls.hasNext();) {
            const QString path = urls.next().captured(1);
            EXPECT_EQ(path.endsWith("_dark.svg"), dark);
            icons += !QPixmap(path).isNull();
        }
        EXPECT_EQ(icons, 3);
    }
}

} // namespace
