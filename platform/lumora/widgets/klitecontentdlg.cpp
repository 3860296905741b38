#include "klitecontentdlg.h"

#include "windowparts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>

#include <utility>

using namespace lumora;

namespace {

constexpr int kSmallWidth = 420;
constexpr int kMediumWidth = 460;
constexpr int kFixedContentHeight = 96;
constexpr int kTitleIconSize = 16;

QString contentAreaStyle()
{
    return QString("QScrollArea{background:transparent;border:none}"
                   "QScrollBar{width:8px;background:%1}"
                   "QScrollBar::handle{background:%2;border-radius:4px;min-height:24px}"
                   "QScrollBar::add-page,QScrollBar::sub-page{background:none}"
                   "QScrollBar::add-line,QScrollBar::sub-line{height:0px}")
        .arg(paletteColor("background-01").name(),
             KDrawHelper::colorToQssRgba(paletteColor("scroll-01")));
}

} // namespace

KLiteContentDlg::KLiteContentDlg(QWidget *parent, IconType)
    : QDialog(parent), iconLabel(new QLabel(this)), titleLabel(newLabel(this, TextRole::Title)),
      contentLabel(newLabel(this, TextRole::Body)), contentArea(new QScrollArea(this)),
      okButton(newButton(this, ButtonRole::Primary)),
      closeButton(newButton(this, ButtonRole::Close)), column(newWindowColumn(this))
{
    makeFrameless(this);
    setFrameSize(SmallFrame);
    iconLabel->hide();
    okButton->setObjectName("bottomButton");
    okButton->setDefault(true);

    contentLabel->setAlignment(Qt::AlignTop);
    contentArea->setWidget(contentLabel);
    contentArea->setWidgetResizable(true);
    contentArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentArea->setStyleSheet(contentAreaStyle());
    contentArea->viewport()->setAutoFillBackground(false);

    auto *header = new QHBoxLayout;
    header->setSpacing(KLiteStyle::dpiScaled(8));
    header->addWidget(iconLabel);
    header->addWidget(titleLabel, 1);
    header->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(contentArea);
    column->addWidget(okButton, 0, Qt::AlignRight);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void KLiteContentDlg::setTitle(const QString &title)
{
    titleLabel->setText(title);
    setWindowTitle(title);
}

void KLiteContentDlg::setTitleIcon(const QIcon &icon)
{
    const QPixmap picture = icon.pixmap(KLiteStyle::dpiScaled(kTitleIconSize));
    iconLabel->setPixmap(picture);
    iconLabel->setVisible(!picture.isNull());
}

void KLiteContentDlg::setTitleHitTest(bool on)
{
    setDragHandle(titleLabel, on);
}

void KLiteContentDlg::setCloseBtnVisible(bool visible)
{
    closeButton->setVisible(visible);
}

void KLiteContentDlg::setContent(const QString &content)
{
    // A label takes the colour of its links from the application's palette, not from its own.
    const QString linkStyle = "<style>a{color:" + paletteColor("link-01").name() + "}</style>";
    const bool rich = Qt::mightBeRichText(content);
    contentLabel->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    contentLabel->setText(rich ? linkStyle + content : content);
    contentArea->setVisible(!content.isEmpty());
}

void KLiteContentDlg::setCustomContentWidget(QWidget *widget, int topMargin, int bottomMargin)
{
    auto *holder = new QVBoxLayout;
    holder->setContentsMargins(0, topMargin, 0, bottomMargin);
    holder->addWidget(widget);
    column->insertLayout(column->indexOf(okButton), holder, 1);
}

void KLiteContentDlg::setFrameSize(FrameSize size)
{
    setFixedWidth(KLiteStyle::dpiScaled(size == MediumFrame ? kMediumWidth : kSmallWidth));
}

void KLiteContentDlg::setOnlyButton(ButtonType type)
{
    okButton->setVisible(type == OkButton);
}

void KLiteContentDlg::setButtonText(ButtonType type, const QString &text)
{
    if (type == OkButton)
        okButton->setText(text);
}

void KLiteContentDlg::setVisible(bool visible)
{
    if (visible && !std::exchange(initialized, true))
        init();
    QDialog::setVisible(visible);
}

void KLiteContentDlg::init()
{
    ensurePolished();
    const QMargins margins = column->contentsMargins();
    const int textHeight = contentLabel->heightForWidth(width() - margins.left() - margins.right());
    contentArea->setFixedHeight(
        adaptiveHeight ? qBound(0, textHeight, screen()->availableGeometry().height() / 2)
                       : KLiteStyle::dpiScaled(kFixedContentHeight));
    resize(width(), column->totalHeightForWidth(width()));
}

void KLiteContentDlg::paintEvent(QPaintEvent *)
{
    paintWindowBackground(this);
}
