#include "runner/kapptipwindowbase.h"

#include "common/dialogs.h"

#include <lumora/klitestyle.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KAppTipWindowBase::KAppTipWindowBase(QWidget *parent) : KAppTipWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    neverCountAsLastWindow(this);
    initUI();
}

void KAppTipWindowBase::setTipTitle(const QString &title)
{
    if (titleLabel)
        titleLabel->setText(title);
}

void KAppTipWindowBase::setTipContent(const QString &content)
{
    if (contentLabel)
        contentLabel->setText(content);
}

void KAppTipWindowBase::paintEvent(QPaintEvent *event)
{
    // In per cent of half the shorter side.
    constexpr int kCornerFactor = 4;

    const double radius = KLiteStyle::dpiScaled(kCornerFactor) * qMin(width(), height()) / 200.0;
    QPainterPath outline;
    outline.addRoundedRect(rect(), radius, radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::white);
    QWidget::paintEvent(event);
}

void KAppTipWindowBase::showEvent(QShowEvent *event)
{
    activateWindow();
    KAppTipWidget::showEvent(event);
}

void KAppTipWindowBase::mousePressEvent(QMouseEvent *event)
{
    if (rect().contains(event->pos()))
        pressPos = event->globalPos() - pos();
}

void KAppTipWindowBase::mouseMoveEvent(QMouseEvent *event)
{
    if (pressPos)
        move(event->globalPos() - *pressPos);
}

void KAppTipWindowBase::mouseReleaseEvent(QMouseEvent *)
{
    pressPos.reset();
}
