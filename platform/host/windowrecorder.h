#pragma once

#include <QObject>

/// While it lives, each window that is shown gets a line in the home's "windows.jsonl", and line N
/// its picture "windows/N.png". A window that turns to another subject, and so changes its title,
/// is recorded again. Without a display, modal windows are closed. GUI thread.
class WindowRecorder : public QObject
{
public:
    WindowRecorder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
