#pragma once

#include <QWidget>

/// Sets a frameless window off from what lies behind it. A child of that window; GUI thread.
/// Here it is a hairline just inside the window, which needs no compositor; so it offers no
/// resizing, and casts no shadow.
class KAppShadowBorder : public QWidget
{
    Q_OBJECT

public:
    KAppShadowBorder(QWidget *parent, QWidget *host, bool resizable, int shadowWidth);

    void setRadius(int cornerRadius) { radius = cornerRadius; }

protected:
    bool eventFilter(QObject *host, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int radius = 0;
};
