#include "appobj/offlinenotice.h"

#include "appobj/kappobjimpl.h"
#include "common/dialogs.h"
#include "common/host.h"
#include "common/openurl.h"
#include "common/text.h"

#include <lumora/kappcontext.h>
#include <lumora/klitecontentdlg.h>
#include <lumora/klitestyle.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

namespace {

constexpr char kContactAddress[] = "support@example.com";
constexpr char kCloudDocumentsSite[] = "https://docs.example.com";
constexpr char kContactShareId[] = "contact";

constexpr int kDialogHeight = 350;
constexpr double kTextPixelSize = 14;
constexpr double kParagraphSpacing = 10;
constexpr double kFirstLineIndent = 15;

constexpr char kTitle[] = "下线公告";
constexpr char kLinkPhrase[] = "点击此处";
// clang-format off
constexpr char kNoticeHtml[] =
    "<p style='text-indent:0px;margin-bottom:%2px;'>亲爱的用户︰</p>"
    "<p style='text-indent:%3px;margin:0px;margin-bottom:%2px;'>"
    "由于业务调整，\"%4\"功能将于%5起下线，届时您将无法进入本功能页面，也无法使用本功能。</p>"
    "<p style='text-indent:%3px;margin:0px;margin-bottom:%2px;'>"
    "如您有任何问题、疑惑，请随时联系我们，您可以发送邮件至邮箱：<span style='color:%1'>%7</span>"
    "，也可以通过点击此处获取更多联系方式以便您联系我们</p>"
    "<p style='text-indent:%3px;margin:0px;margin-bottom:%2px;'>感谢您的支持!</p>"
    "<p style='text-indent:%3px;margin:0px;margin-bottom:%2px;text-align:right;'>%6</p>";
// clang-format on

constexpr char kScrollBarStyle[] =
    "QScrollBar:vertical{width:%1px;background:%4;padding-left:%3px}"
    "QScrollBar::handle:vertical{width:%1px;background:%5; min-height:%6px;border-radius:%2px}"
    "QScrollBar::handle:vertical:hover{background:%7;}"
    "QScrollBar::handle:vertical:pressed{background:%9;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{border-radius:%2px}"
    "QScrollBar::add-line:vertical{height:%8px; border:none;subcontrol-position: bottom;}"
    "QScrollBar::sub-line:vertical{height:%8px; border:none;subcontrol-position: top;}";
constexpr char kViewStyle[] =
    "QTextEdit {padding-left:%1px;padding-right:0px;background:transparent;border:none;"
    "font-size: %3px;font-family: Microsoft YaHei;color: %2;line-height: 22px;"
    "selection-color: rgb(255, 255, 255);selection-background-color: rgb(51, 153, 255);}";

struct NoticeColors
{
    const char *text;
    const char *address;
    const char *link;
};

NoticeColors noticeColors()
{
    if (KDrawHelper::isDarkSkin())
        return {"rgba(255, 255, 255, 0.6)", "#D9498FF2", "#D9498FF2"};
    return {"#444E63", "#417FF9", "#FF417FF9"};
}

/// The text view of the notice that is open.
QPointer<QTextEdit> noticeView;

void styleScrollBar(QScrollBar *bar)
{
    const QString themeClass = "KLiteComboBoxListView_ScrollBar";
    const auto hint = [&](const char *key, int fallback) {
        return KDrawHelper::getHintFromTheme(themeClass, key, fallback);
    };
    const auto handleColor = [&](const char *key, int alpha) {
        return themeColorText(themeClass, key, QColor(54, 66, 90, alpha));
    };

    const int width = hint("scrollbar-width", 6);
    const int padding = hint("scrollbar-padding-right", 2);
    bar->setStyleSheet(fill(
        kScrollBarStyle, KLiteStyle::dpiScaled(width), KLiteStyle::dpiScaled((width - padding) / 2),
        KLiteStyle::dpiScaled(padding),
        themeColorText(themeClass, "scrollbar-background", QColor("#ffffff")),
        handleColor("handle-background", 26), KLiteStyle::dpiScaled(hint("handle-min-height", 40)),
        handleColor("handle-background-hover", 51), KLiteStyle::dpiScaled(hint("button-height", 1)),
        handleColor("handle-background-down", 77)));
}

QTextEdit *newNoticeView(QWidget *dialog)
{
    auto *view = new QTextEdit(dialog);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    if (QScrollBar *bar = view->verticalScrollBar())
        styleScrollBar(bar);
    view->setMouseTracking(true);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setReadOnly(true);
    view->setStyleSheet(
        fill(kViewStyle, 0, noticeColors().text, KLiteStyle::dpiScaled(kTextPixelSize)));
    return view;
}

QString noticeHtml(const QString &appName, const QVariantMap &offline)
{
    return fill(kNoticeHtml, noticeColors().address, KLiteStyle::dpiScaled(kParagraphSpacing),
                KLiteStyle::dpiScaled(kFirstLineIndent), appName.toHtmlEscaped(),
                offline["offlineTime"].toString().toHtmlEscaped(),
                offline["offlineNotifyTime"].toString().toHtmlEscaped(), kContactAddress);
}

QString contactLink()
{
    const QString site = domainUrl("zendra");
    return (site.isEmpty() ? kCloudDocumentsSite : site) + "/l/" + kContactShareId;
}

void colorLinkPhrase(QTextEdit *view, const QString &phrase, const QString &href)
{
    QTextCharFormat format;
    format.setForeground(QColor(noticeColors().link));
    format.setAnchor(true);
    format.setAnchorHref(href);
    format.setObjectType(QTextFormat::UserObject + 1);
    format.setFontUnderline(false);

    QTextDocument *document = view->document();
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (QTextCursor hit = document->find(phrase); !hit.isNull(); hit = document->find(phrase, hit))
        hit.mergeCharFormat(format);
    edit.endEditBlock();
}

} // namespace

void showOfflineNotice(KAppObjImpl *app, KAppContext &context)
{
    const QVariantMap offline = app->getProperty("offline").toMap();
    if (!offline["needOffline"].toBool() || noticeView)
        return;

    auto *dialog = new KLiteContentDlg(context.parentWidget, KLiteContentDlg::NoIcon);
    dialog->setTitleHitTest(true);
    dialog->setTitle(kTitle);
    dialog->setOnlyButton(KLiteContentDlg::NoButton);
    dialog->setAdaptiveContentHeight(true);

    noticeView = newNoticeView(dialog);
    noticeView->viewport()->installEventFilter(app);
    noticeView->setHtml(noticeHtml(app->name(), offline));
    dialog->setFixedHeight(KLiteStyle::dpiScaled(kDialogHeight));
    colorLinkPhrase(noticeView, kLinkPhrase, contactLink());

    dialog->setCustomContentWidget(noticeView, 0, 0);
    dialog->setContent({});
    dialog->setFrameSize(KLiteContentDlg::MediumFrame);
    rejectAfterDestruction(dialog, app);
    execAndDelete(dialog);
}

void handleOfflineNoticeEvent(QObject *watched, QEvent *event)
{
    // The type comes first: a view that is being destroyed still sends other events.
    const bool moved = event->type() == QEvent::MouseMove;
    if (!moved && event->type() != QEvent::MouseButtonRelease)
        return;
    if (!noticeView || watched != noticeView->viewport())
        return;

    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QString href = noticeView->anchorAt(mouse->pos());
    if (moved)
        noticeView->viewport()->setCursor(href.isEmpty() ? Qt::ArrowCursor
                                                         : Qt::PointingHandCursor);
    else if (mouse->button() == Qt::LeftButton && !href.isEmpty())
        openCheckedUrl(href);
}
