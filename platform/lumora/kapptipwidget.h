#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

/// The layout of a small frameless prompt. Its texts are dark on every skin, and a derived class
/// paints the background. One without a parent goes with the application at the latest.
/// GUI thread.
class KAppTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KAppTipWidget(QWidget *parent);

protected:
    /// Creates the four members below, which are null until then.
    void initUI();
    /// Centres the window over its parent, unless it has been placed.
    void showEvent(QShowEvent *event) override;

    QLabel *titleLabel = nullptr;
    QLabel *contentLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *bottomButton = nullptr;
};
