#pragma once

#include <QDialog>

class QBoxLayout;
class QLabel;
class QScrollArea;

/// The suite's frameless message dialog: a title, a text or a widget of the caller's, and a
/// button. GUI thread.
class KLiteContentDlg : public QDialog
{
    Q_OBJECT

public:
    enum IconType { NoIcon = 0 };
    enum ButtonType { NoButton = -1, OkButton = 0 };
    enum FrameSize { SmallFrame = 0, MediumFrame = 1 };

    KLiteContentDlg(QWidget *parent, IconType iconType);

    void setTitle(const QString &title);
    void setTitleIcon(const QIcon &icon);
    /// Whether the user can drag the dialog by its title.
    void setTitleHitTest(bool on);
    void setCloseBtnVisible(bool visible);

    /// Plain or rich text, which scrolls when it does not fit.
    void setContent(const QString &content);
    QLabel *getContentLabel() const { return contentLabel; }
    /// Puts `widget` below the text, with extra space above and below it.
    void setCustomContentWidget(QWidget *widget, int topMargin, int bottomMargin);
    /// Whether the text takes the height that it needs, up to half the screen's, or a fixed one.
    void setAdaptiveContentHeight(bool on) { adaptiveHeight = on; }
    void setFrameSize(FrameSize size);

    void setOnlyButton(ButtonType type);
    void setButtonText(ButtonType type, const QString &text);

    void setVisible(bool visible) override;

protected:
    /// Called once, just before the dialog is first shown.
    virtual void init();

    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *iconLabel;
    QLabel *titleLabel;
    QLabel *contentLabel;
    QScrollArea *contentArea;
    QPushButton *okButton;
    QPushButton *closeButton;
    QBoxLayout *column;
    bool adaptiveHeight = false;
    bool initialized = false;
};
