#include "runner/kappremovalwidget.h"

#include "common/dialogs.h"
#include "common/text.h"

#include <lumora/kappshadowborder.h>
#include <lumora/klitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>

namespace {

// Lengths at 96 dpi.
constexpr int kContentWidth = 492;
constexpr int kMaxTextHeight = 230;
constexpr int kHeightWithoutText = 264;
constexpr int kPictureSize = 104;
constexpr int kLineHeight = 22;
constexpr int kCornerRadius = 2;
constexpr int kTitlePixelSize = 20;
constexpr int kTextPixelSize = 14;
constexpr int kScrollBarWidth = 6;

constexpr char kDialogStyle[] =
    "QDialog{background-color: %1;border-radius:%2px}"
    "QScrollBar:vertical{width:%3px;background:%1;padding-left:%4px}"
    "QScrollBar::handle:vertical{background:%6;border-radius:%5px}"
    "QScrollBar::handle:vertical:hover{background:%7}"
    "QScrollBar::handle:vertical:pressed{background:%8}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%1}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none}";
constexpr char kLabelStyle[] = "QLabel{font-family:Microsoft YaHei;font-size: %1px;color: %2;}";
constexpr char kCardStyle[] = "QFrame{background-color: %1;border-radius:%2px}";
constexpr char kLineStyle[] = "background:%1";
constexpr char kTextViewStyle[] =
    "QTextEdit{font-family:Microsoft YaHei;border:none;font-size:%1px;padding-top:0px;"
    "padding-left:0px;background-color:%2;color:%3}";
constexpr char kCloseButtonStyle[] =
    "QPushButton{border:none;outline:none;background:transparent;image:url(%1)}"
    "QPushButton:hover{image:url(%2)}"
    "QPushButton:pressed{image:url(%3)}";
constexpr char kKnownButtonStyle[] =
    "QPushButton{background-color:%1;border-style: outset;border-radius: %5px;"
    "outline:none;color:%2;font-family:Microsoft YaHei;font-size:%6px}"
    "QPushButton:hover{background-color:%3}"
    "QPushButton:pressed{background-color:%4}";

int scaled(int length)
{
    return KLiteStyle::dpiScaled(length);
}

QString paletteColor(const char *key, const char *fallback)
{
    return themeColorText("CommonPalette", key, QColor(fallback));
}

QLabel *newPlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *newLine(int height, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedSize(scaled(1), scaled(height));
    return line;
}

QBoxLayout *newLayout(QBoxLayout::Direction direction, int spacing)
{
    auto *layout = new QBoxLayout(direction);
    layout->setSpacing(scaled(spacing));
    return layout;
}

} // namespace

KAppRemovalWidget::KAppRemovalWidget(QWidget *parent, const QString &title, const QString &text,
                                     const QString &tip, const QString &team, const QString &date,
                                     const QPixmap &picture)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setMouseTracking(false);
    (new KAppShadowBorder(this, this, false, scaled(10)))->setRadius(scaled(4));

    QBoxLayout *header = createHeader(title);
    createTextView(text);
    createCard(tip, team, date, picture);

    QBoxLayout *column = newLayout(QBoxLayout::TopToBottom, 0);
    column->setContentsMargins(scaled(24), scaled(18), scaled(24), scaled(24));
    column->addLayout(header);
    column->addSpacing(scaled(12));
    column->addWidget(textView);
    column->addSpacing(scaled(12));
    column->addWidget(card);
    column->addSpacing(scaled(22));
    column->addLayout(createBottomRow());
    setLayout(column);

    applyStyles();
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(knownButton, &QPushButton::clicked, this, &QWidget::close);
}

QBoxLayout *KAppRemovalWidget::createHeader(const QString &title)
{
    closeButton = new QPushButton(this);
    closeButton->setObjectName("closeButton");
    closeButton->setFixedSize(scaled(16), scaled(16));

    titleLabel = newPlainLabel(title, this);
    titleLabel->setFixedHeight(scaled(28));
    titleLabel->setMaximumWidth(scaled(kContentWidth) - closeButton->width());

    QBoxLayout *row = newLayout(QBoxLayout::LeftToRight, 0);
    row->addWidget(titleLabel);
    row->addStretch();
    row->addWidget(closeButton);
    return row;
}

void KAppRemovalWidget::createTextView(const QString &text)
{
    textView = new QTextEdit(this);
    textView->setFixedWidth(scaled(kContentWidth));
    textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textView->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textView->setReadOnly(true);
    textView->setTextInteractionFlags(Qt::NoTextInteraction);
    textView->setPlainText(text);
    textView->document()->setDocumentMargin(0); // in line with the title
}

void KAppRemovalWidget::createCard(const QString &tip, const QString &team, const QString &date,
                                   const QPixmap &picture)
{
    card = new QFrame(this);
    card->setFixedSize(scaled(kContentWidth), scaled(112));

    QLabel *tipLabel = newPlainLabel(tip, card);
    tipLabel->setFixedSize(scaled(314), scaled(2 * kLineHeight));
    tipLabel->setWordWrap(true);
    QLabel *teamLabel = newPlainLabel(team, card);
    teamLabel->setFixedHeight(scaled(kLineHeight));
    QLabel *dateLabel = newPlainLabel(date, card);
    dateLabel->setFixedHeight(scaled(kLineHeight));
    infoLabels = {tipLabel, teamLabel, dateLabel};
    separator = newLine(16, card);
    divider = newLine(87, card);

    auto *pictureLabel = new QLabel(card);
    pictureLabel->setFixedSize(scaled(kPictureSize), scaled(kPictureSize));
    pictureLabel->setPixmap(
        picture.scaled(pictureLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));

    QBoxLayout *signature = newLayout(QBoxLayout::LeftToRight, 8);
    signature->addWidget(teamLabel);
    signature->addWidget(separator);
    signature->addWidget(dateLabel);
    signature->addStretch();

    QBoxLayout *texts = newLayout(QBoxLayout::TopToBottom, 12);
    texts->addStretch();
    texts->addWidget(tipLabel);
    texts->addLayout(signature);
    texts->addStretch();

    QBoxLayout *row = newLayout(QBoxLayout::LeftToRight, 14);
    row->setContentsMargins(22, 0, 22, 0);
    row->addLayout(texts);
    row->addWidget(divider, 0, Qt::AlignVCenter);
    row->addWidget(pictureLabel, 0, Qt::AlignVCenter);
    card->setLayout(row);
}

QBoxLayout *KAppRemovalWidget::createBottomRow()
{
    knownButton = new QPushButton(tr("Known"), this);
    knownButton->setObjectName("bottomButton");
    knownButton->setFixedHeight(scaled(30));
    knownButton->setMinimumWidth(scaled(80));

    QBoxLayout *row = newLayout(QBoxLayout::LeftToRight, 0);
    row->addStretch();
    row->addWidget(knownButton);
    return row;
}

void KAppRemovalWidget::applyStyles()
{
    const QString background = paletteColor("background-01", "#FFFFFF");
    const QString textColor = paletteColor("text-03", "#444E63");
    const int radius = scaled(kCornerRadius);
    const int textSize = scaled(kTextPixelSize);

    setStyleSheet(fill(kDialogStyle, background, radius, scaled(kScrollBarWidth), 0,
                       scaled(kScrollBarWidth / 2), paletteColor("scroll-01", "#262E3E1A"),
                       paletteColor("scroll-02", "#262E3E33"),
                       paletteColor("scroll-03", "#262E3E4D")));
    titleLabel->setStyleSheet(
        fill(kLabelStyle, scaled(kTitlePixelSize), paletteColor("text-01", "#0C0F17")));
    card->setStyleSheet(fill(kCardStyle, paletteColor("background-02", "#F5F7F9"), radius));
    separator->setStyleSheet(fill(kLineStyle, paletteColor("separator-03", "#D7D9DE")));
    divider->setStyleSheet(fill(kLineStyle, paletteColor("separator-02", "#E4E6EB")));
    textView->setStyleSheet(fill(kTextViewStyle, textSize, background, textColor));
    for (QLabel *label : qAsConst(infoLabels))
        label->setStyleSheet(fill(kLabelStyle, textSize, textColor));

    const auto icon = [skin =
                           background == "rgba(255,255,255,255)" ? "" : "_dark"](const char *name) {
        return fill(":/icons_svg/16x16/%1%2.svg", name, skin);
    };
    closeButton->setStyleSheet(fill(kCloseButtonStyle, icon("dialogbox_close_m_16"),
                                    icon("dialogbox_close_m_16_hover"),
                                    icon("dialogbox_close_m_16_click")));
    knownButton->setStyleSheet(fill(kKnownButtonStyle, paletteColor("theme-common-01", "#417FF9"),
                                    paletteColor("texts-03", "#ffffff"),
                                    paletteColor("theme-common-02", "#608DFA"),
                                    paletteColor("theme-common-03", "#1F72F1"), radius, textSize));
}

void KAppRemovalWidget::showEvent(QShowEvent *event)
{
    // The text has no height before it is laid out in its style.
    if (!std::exchange(heightFitted, true)) {
        const int textHeight =
            qMin(scaled(kMaxTextHeight), qCeil(textView->document()->size().height()));
        textView->setFixedHeight(textHeight);
        setFixedHeight(scaled(kHeightWithoutText) + textHeight);
    }
    QDialog::showEvent(event);
}
