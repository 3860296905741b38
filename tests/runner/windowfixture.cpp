#include "runner/windowfixture.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

static const char *const kSchemes[] = {"http", "https", "file"};

Browser::Browser()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

Browser::~Browser()
{
    QThreadPool::globalInstance()->waitForDone();
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QStringList Browser::opened() const
{
    QThreadPool::globalInstance()->waitForDone();
    return urls;
}

void Browser::open(const QUrl &url)
{
    urls << url.toString(); // Qt calls one handler at a time
}

void WindowFixture::duringNextDialog(const std::function<void(QDialog *)> &action)
{
    auto *poll = new QTimer(&browser);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, action] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        ++dialogsSeen;
        action(dialog);
        if (dialog)
            dialog->close();
    });
    poll->start(1);
}

void WindowFixture::click(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(name);
    ASSERT_TRUE(button && button->isVisible());
    button->click();
}

void WindowFixture::sendMouse(QWidget *widget, QEvent::Type type, const QPoint &place,
                              Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, place, widget->mapToGlobal(place), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
