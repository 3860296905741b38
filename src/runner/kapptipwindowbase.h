#pragma once

#include <lumora/kapptipwidget.h>

#include <optional>

/// What the prompts that stop a launch share: a white window that the user can drag, and that
/// deletes itself when it is closed. Its creator shows it and keeps no pointer. GUI thread.
class KAppTipWindowBase : public KAppTipWidget
{
    Q_OBJECT

public:
    void setTipTitle(const QString &title);
    void setTipContent(const QString &content);

protected:
    explicit KAppTipWindowBase(QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// Where the user holds the window, during a drag.
    std::optional<QPoint> pressPos;
};
