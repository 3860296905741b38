#include "kapploadwidget.h"

#include "orvane.h"
#include "windowparts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

using namespace lumora;

namespace {

constexpr int kContentWidth = 372;
constexpr int kIconSize = 48;
constexpr int kExtendIconSize = 20;
constexpr int kBarHeight = 6;

/// A tile with the first letter of the name, for an app whose icon is not at hand.
QPixmap initialTile(const QString &name, int size)
{
    QPixmap tile(size, size);
    tile.fill(Qt::transparent);

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paletteColor("theme-common-01"));
    painter.drawRoundedRect(tile.rect(), size / 5.0, size / 5.0);

    QFont font = painter.font();
    font.setPixelSize(size / 2);
    painter.setFont(font);
    painter.setPen(paletteColor("texts-03"));
    painter.drawText(tile.rect(), Qt::AlignCenter, name.left(1).toUpper());
    return tile;
}

} // namespace

KAppLoadWidget::KAppLoadWidget(QWidget *parent, KAppObj *app)
    : QWidget(parent), app(app), closeButton(newButton(this, ButtonRole::Close)),
      iconLabel(new QLabel(this)), nameLabel(newLabel(this, TextRole::Title)),
      subTitleLabel(newLabel(this, TextRole::Body)), progressBar(new QProgressBar(this)),
      progressLabel(newLabel(this, TextRole::Body)), failureLabel(newLabel(this, TextRole::Error)),
      extendIconLabel(new QLabel(this)), extendLabel(newLabel(this, TextRole::Body))
{
    bottomButton = newButton(this, ButtonRole::Secondary);
    bottomButton->setObjectName("bottomButton");
    bottomButton->setText(tr("Cancel"));

    progressBar->setTextVisible(false);
    progressBar->setFixedSize(KLiteStyle::dpiScaled(kContentWidth),
                              KLiteStyle::dpiScaled(kBarHeight));
    failureLabel->setFixedWidth(progressBar->width());
    for (QLabel *label : {subTitleLabel, failureLabel, extendIconLabel, extendLabel})
        label->hide();
    for (QLabel *label : {nameLabel, subTitleLabel, progressLabel, extendLabel})
        wrapToGivenWidth(label);
    setCustomStyle({});

    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(nameLabel);
    names->addWidget(subTitleLabel);

    auto *header = new QHBoxLayout;
    header->addWidget(iconLabel, 0, Qt::AlignTop);
    header->addLayout(names, 1);
    header->addWidget(closeButton, 0, Qt::AlignTop);

    auto *extend = new QHBoxLayout;
    extend->setSpacing(KLiteStyle::dpiScaled(8));
    extend->addWidget(extendIconLabel, 0, Qt::AlignTop);
    extend->addWidget(extendLabel, 1);

    QBoxLayout *column = newWindowColumn(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(header);
    column->addWidget(progressBar);
    column->addWidget(progressLabel);
    column->addWidget(failureLabel);
    column->addLayout(extend);
    column->addWidget(bottomButton, 0, Qt::AlignRight);
}

void KAppLoadWidget::init()
{
    if (!app)
        return;
    nameLabel->setText(app->name().isEmpty() ? app->id() : app->name());
    setWindowTitle(nameLabel->text());
    showAppIcon();
    showProgress(app->isLoading() ? app->property("progress").toDouble() : 0);

    connect(app, &KAppObj::loadProgress, this, &KAppLoadWidget::showProgress);
    if (const Orvane *facade = Orvane::getInstance())
        connect(facade, &Orvane::loadIconFinished, this, &KAppLoadWidget::showAppIcon);
}

void KAppLoadWidget::showAppIcon()
{
    if (!app)
        return;
    const int size = KLiteStyle::dpiScaled(kIconSize);
    const KAppInfoRecord info = app->getAppInfo({});
    const QString iconName = info.centerIcon.isEmpty() ? info.defaultIcon : info.centerIcon;
    const QPixmap icon = app->getIcon(iconName).pixmap(size);
    iconLabel->setPixmap(icon.isNull() ? initialTile(nameLabel->text(), size) : icon);
}

void KAppLoadWidget::showProgress(double progress)
{
    const int percent = qRound(qBound(0.0, progress, 1.0) * 100);
    progressBar->setValue(percent);
    progressLabel->setText(tr("Loading... %1%").arg(percent));
}

void KAppLoadWidget::setExtendContent(const QIcon &icon, const QString &text)
{
    const QPixmap picture = icon.pixmap(KLiteStyle::dpiScaled(kExtendIconSize));
    extendIconLabel->setPixmap(picture);
    extendIconLabel->setVisible(!picture.isNull() && !text.isEmpty());
    extendLabel->setText(text);
    extendLabel->setVisible(!text.isEmpty());
}

void KAppLoadWidget::setSubTitleText(const QString &text)
{
    subTitleLabel->setText(text);
    subTitleLabel->setVisible(!text.isEmpty());
}

void KAppLoadWidget::setCustomStyle(const QString &themeClass)
{
    const QColor color =
        KDrawHelper::getColorFromTheme(themeClass, "progress", paletteColor("theme-common-01"));
    progressBar->setStyleSheet(QString("QProgressBar{border:none;border-radius:%1px;background:%2}"
                                       "QProgressBar::chunk{border-radius:%1px;background:%3}")
                                   .arg(QString::number(progressBar->height() / 2),
                                        paletteColor("separator-02").name(), color.name()));
}

void KAppLoadWidget::setContentVisible(bool visible)
{
    progressLabel->setVisible(visible && !failed);
}

void KAppLoadWidget::switchToFailure()
{
    failed = true;
    progressBar->hide();
    progressLabel->hide();
    setExtendContent({}, {});
    failureLabel->setText(tr("The app could not be loaded. Check your network and try again."));
    failureLabel->show();
    bottomButton->setText(tr("Close"));
    setWindowTitle(tr("%1 could not be loaded").arg(nameLabel->text()));
}
