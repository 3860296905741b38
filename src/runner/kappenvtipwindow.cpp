#include "runner/kappenvtipwindow.h"

#include "common/openurl.h"
#include "common/telemetry.h"

#include <lumora/klitestyle.h>

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kContentWidth = 460;
constexpr int kButtonPixelSize = 14;
constexpr int kButtonPadding = 4;

} // namespace

KAppEnvTipWindow::KAppEnvTipWindow(QWidget *parent) : KAppTipWindowBase(parent)
{
    contentLabel->setFixedWidth(KLiteStyle::dpiScaled(kContentWidth));

    connect(closeButton, &QPushButton::clicked, this, &KAppEnvTipWindow::onCloseBtnClicked);
    connect(bottomButton, &QPushButton::clicked, this, &KAppEnvTipWindow::onBottomBtnClicked);
    connect(closeButton, &QPushButton::clicked, this, &KAppEnvTipWindow::closeBtnClicked);
    connect(bottomButton, &QPushButton::clicked, this, &KAppEnvTipWindow::bottomBtnClicked);
}

void KAppEnvTipWindow::setBottomBtn(const QString &text, const QString &target)
{
    bottomButton->setText(text);
    url = target;
}

void KAppEnvTipWindow::setBottomBtnMinSize(const QSize &size)
{
    int neededWidth = 0;
    if (const QString text = bottomButton->text(); !text.isEmpty()) {
        QFont font = bottomButton->font();
        font.setPixelSize(KLiteStyle::dpiScaled(kButtonPixelSize));
        neededWidth =
            QFontMetrics(font).horizontalAdvance(text) + 2 * KLiteStyle::dpiScaled(kButtonPadding);
    }
    bottomButton->setFixedSize(qMax(size.width(), neededWidth), size.height());
}

void KAppEnvTipWindow::setReportInfo(const QString &type, const QString &appId, const QString &src)
{
    reportType = type;
    reportAppId = appId;
    reportSrc = src;
}

void KAppEnvTipWindow::showEvent(QShowEvent *event)
{
    KAppTipWindowBase::showEvent(event);
    report("show");
}

void KAppEnvTipWindow::onCloseBtnClicked()
{
    report("close");
    close();
}

void KAppEnvTipWindow::onBottomBtnClicked()
{
    report(url.isEmpty() ? "iknow" : "down");
    openCheckedUrlInBackground(url);
    close();
}

void KAppEnvTipWindow::report(const QString &action) const
{
    postDcEvent(
        "vas_appcenter_platform_check",
        {{"type", reportType}, {"appid", reportAppId}, {"src", reportSrc}, {"action", action}});
}
