#include "windowparts.h"

#include "kappshadowborder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace lumora {

namespace {

constexpr int kCornerRadius = 4;
constexpr int kBodyPixelSize = 14;
constexpr int kTitlePixelSize = 17;
constexpr char kAdopted[] = "lumoraAdopted";
constexpr char kDragFilter[] = "lumoraDragFilter";

int scaled(int length)
{
    return KLiteStyle::dpiScaled(length);
}

/// Paints itself, so that neither the host's style nor a fixed size spoils it.
class Button : public QPushButton
{
public:
    Button(QWidget *parent, ButtonRole role, bool dark)
        : QPushButton(parent), role(role), dark(dark)
    {
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

    QSize sizeHint() const override
    {
        if (role == ButtonRole::Close)
            return {scaled(24), scaled(24)};
        const int textWidth = fontMetrics().horizontalAdvance(caption());
        return {qMax(scaled(80), textWidth + scaled(32)), scaled(32)};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(role == ButtonRole::Secondary ? QPen(color("separator-03")) : Qt::NoPen);
        painter.setBrush(color(backgroundKey()));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                                scaled(kCornerRadius), scaled(kCornerRadius));

        if (role == ButtonRole::Close) {
            const double arm = scaled(5);
            painter.translate(QRectF(rect()).center());
            painter.setPen(QPen(color("text-03"), KLiteStyle::dpiScaled(1.4)));
            painter.drawLine(QLineF(-arm, -arm, arm, arm));
            painter.drawLine(QLineF(-arm, arm, arm, -arm));
        } else {
            painter.setPen(color(role == ButtonRole::Primary ? "texts-03" : "text-01"));
            painter.drawText(rect(), Qt::AlignCenter, caption());
        }
    }

private:
    QString caption() const
    {
        return text().isEmpty() ? QCoreApplication::translate("KLiteButton", "OK") : text();
    }

    QColor color(const char *key) const { return paletteColor(key, dark); }

    const char *backgroundKey() const
    {
        if (role == ButtonRole::Primary)
            return isDown()       ? "theme-common-03"
                   : underMouse() ? "theme-common-02"
                                  : "theme-common-01";
        return isDown() ? "separator-02" : underMouse() ? "background-02" : "background-01";
    }

    const ButtonRole role;
    const bool dark;
};

class DragFilter : public QObject
{
public:
    explicit DragFilter(QWidget *handle) : QObject(handle), handle(handle)
    {
        setObjectName(kDragFilter);
        handle->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        QWidget *window = handle->window();
        if (event->type() == QEvent::MouseButtonPress)
            grip = static_cast<QMouseEvent *>(event)->globalPos() - window->pos();
        else if (event->type() == QEvent::MouseMove && grip)
            window->move(static_cast<QMouseEvent *>(event)->globalPos() - *grip);
        else if (event->type() == QEvent::MouseButtonRelease)
            grip.reset();
        return false;
    }

private:
    QWidget *const handle;
    std::optional<QPoint> grip;
};

} // namespace

QLabel *newLabel(QWidget *parent, TextRole role, bool dark)
{
    const bool title = role == TextRole::Title;
    const char *colorKey = title ? "text-01" : role == TextRole::Error ? "error-01" : "text-03";

    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QString("QLabel{background:transparent;color:%1;font-size:%2px;%3}")
                             .arg(KDrawHelper::colorToQssRgba(paletteColor(colorKey, dark)),
                                  QString::number(scaled(title ? kTitlePixelSize : kBodyPixelSize)),
                                  title ? "font-weight:bold" : ""));
    return label;
}

void wrapToGivenWidth(QLabel *label)
{
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
}

QPushButton *newButton(QWidget *parent, ButtonRole role, bool dark)
{
    auto *button = new Button(parent, role, dark);
    if (role == ButtonRole::Close) {
        button->setObjectName("closeButton");
        button->setAccessibleName(QCoreApplication::translate("KLiteButton", "Close"));
        button->setAutoDefault(false);
        button->setShortcut(Qt::Key_Escape);
    }
    return button;
}

void makeFrameless(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);

    QFont font = window->font();
    font.setPixelSize(scaled(kBodyPixelSize));
    window->setFont(font);
}

QBoxLayout *newWindowColumn(QWidget *window)
{
    (new KAppShadowBorder(window, window, false, 0))->setRadius(scaled(kCornerRadius));

    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(scaled(24), scaled(20), scaled(24), scaled(24));
    column->setSpacing(scaled(14));
    return column;
}

void paintWindowBackground(QWidget *window)
{
    QPainter painter(window);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paletteColor("background-01"));
    painter.drawRoundedRect(window->rect(), scaled(kCornerRadius), scaled(kCornerRadius));
}

void setDragHandle(QWidget *handle, bool on)
{
    delete handle->findChild<QObject *>(kDragFilter, Qt::FindDirectChildrenOnly);
    if (on)
        new DragFilter(handle);
}

void centerWindow(QWidget *window, const QWidget *owner)
{
    const QRect area = owner && owner->isVisible() ? owner->window()->frameGeometry()
                                                   : window->screen()->availableGeometry();
    window->move(area.center() - window->rect().center());
}

void adoptWindow(QWidget *window)
{
    window->setProperty(kAdopted, true);
}

void deleteAdoptedWindows()
{
    QList<QPointer<QWidget>> adopted;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parent() && window->property(kAdopted).toBool())
            adopted << window;
    }
    for (QWidget *window : qAsConst(adopted))
        delete window;
}

} // namespace lumora
