#pragma once

#include "runner/launchfixture.h"

#include <QDialog>

/// Takes the place of the desktop's browser. URLs may be opened from any thread.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    /// The URLs that were opened, once the jobs that open them have ended.
    QStringList opened() const;

public slots:
    void open(const QUrl &url);

private:
    QStringList urls;
};

/// A process with a user in front of its windows.
class WindowFixture : public LaunchFixture
{
public:
    /// Calls `action` from inside the loop of the next modal dialog, and then closes the dialog.
    void duringNextDialog(const std::function<void(QDialog *)> &action);

    /// `name` is "closeButton" or "bottomButton".
    static void click(QWidget *window, const char *name);
    /// Sends a mouse event for a place in `widget`.
    static void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &place,
                          Qt::MouseButton button = Qt::NoButton);

    Browser browser;
    /// How many of the actions given to duringNextDialog() have been called.
    int dialogsSeen = 0;
};
