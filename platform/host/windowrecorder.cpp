#include "windowrecorder.h"

#include <lumora/homefile.h>
#include <vantor/product.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLockFile>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

constexpr char kRecordFile[] = "windows.jsonl";

QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *view = qobject_cast<const QTextEdit *>(widget))
        return view->toPlainText();

    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return {};
    const bool rich =
        label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

/// What a person can read in the window, from the top down.
QJsonArray textsOf(QWidget *window)
{
    std::multimap<std::pair<int, int>, QString> byPlace;
    const QWidgetList widgets = QWidgetList{window} + window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString text = textOf(widget);
        if (text.isEmpty() || widget->window() != window || !widget->isVisible())
            continue;
        const QPoint place = widget->mapTo(window, QPoint());
        byPlace.insert({{place.y(), place.x()}, text});
    }

    QJsonArray texts;
    for (const auto &[place, text] : byPlace)
        texts << text;
    return texts;
}

void record(QWidget *window)
{
    const QDir home(vantor::dirs::officeHome());
    QLockFile lock(home.filePath("windows.lock")); // hosts may share a home
    lock.lock();
    QFile earlier(home.filePath(kRecordFile));
    const int number = (earlier.open(QIODevice::ReadOnly) ? earlier.readAll().count('\n') : 0) + 1;

    if (QLayout *layout = window->layout())
        layout->activate();
    home.mkpath("windows");
    window->grab().save(home.filePath("windows/" + QString::number(number) + ".png"));

    const QJsonObject line{{"class", window->metaObject()->className()},
                           {"texts", textsOf(window)}};
    lumora::appendHomeLine(kRecordFile, QJsonDocument(line));
}

} // namespace

WindowRecorder::WindowRecorder()
{
    qApp->installEventFilter(this);
}

bool WindowRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent comes when the window has handled its show event, and so has its final size.
    if (event->type() != QEvent::ShowToParent && event->type() != QEvent::WindowTitleChange)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || !window->isVisible())
        return false;

    record(window);
    if (window->isModal() && QGuiApplication::platformName() == "offscreen")
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    return false;
}
