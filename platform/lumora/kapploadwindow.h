#pragma once

#include "kapploadwidget.h"

/// The window that shows the load of an app. It hides when the load ends, unless it is to show a
/// failure. Its creator deletes it while it is hidden. Otherwise it deletes itself: when the user
/// closes the failure, when the app goes during the load, and with the application at the latest.
/// GUI thread.
class KAppLoadWindow : public KAppLoadWidget
{
    Q_OBJECT

public:
    /// `source` is where the launch came from. The window appears over `owner`, which may be null.
    KAppLoadWindow(QWidget *parent, KAppObj *app, const QString &source, QWidget *owner);

    void init() override;

    /// Whether a failure is shown even though the load itself was not.
    void setAutoShowFailedMode(bool on) { autoShowFailed = on; }
    /// Shows and raises the window. That takes back an earlier click on the close button.
    void showWnd();
    /// Switches to the failure state. A window that the user has closed stays closed.
    void showLoadFailed();
    /// Whether the user closed the window during the load, which goes on.
    bool isCloseBtnClicked() const { return closeBtnClicked; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void present();
    void onClosedByUser();
    void onBottomBtnClicked();
    void onLoadEnded();

    const QPointer<QWidget> owner;
    bool autoShowFailed = false;
    bool closeBtnClicked = false;
    bool presented = false;
    bool loadEnded = false;
};
