#include "kappshadowborder.h"

#include <QPainter>
#include <QResizeEvent>

KAppShadowBorder::KAppShadowBorder(QWidget *parent, QWidget *host, bool, int) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(host->size());
    host->installEventFilter(this);
}

bool KAppShadowBorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        resize(static_cast<QResizeEvent *>(event)->size());
    return false;
}

void KAppShadowBorder::paintEvent(QPaintEvent *)
{
    constexpr QRgb kOnAnySkin = 0x80808590;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(kOnAnySkin));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
