#pragma once

#include "kappobj.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

/// The view of an app that is being loaded: its icon and name, the progress, and a Cancel button.
/// It only watches the app. GUI thread.
class KAppLoadWidget : public QWidget
{
    Q_OBJECT

public:
    KAppLoadWidget(QWidget *parent, KAppObj *app);

    /// Fills the view from the app, and begins to follow its load.
    virtual void init();

    /// A line below the progress. Without a text there is none.
    void setExtendContent(const QIcon &icon, const QString &text);
    void setSubTitleText(const QString &text);
    /// Takes the colour "progress" from that theme class, when it has one.
    void setCustomStyle(const QString &themeClass);
    /// Whether the progress is also told in words.
    void setContentVisible(bool visible);

    bool isShowingFailure() const { return failed; }

protected:
    /// Puts the failure in the place of the progress.
    void switchToFailure();

    const QPointer<KAppObj> app;
    QPushButton *closeButton;
    /// Cancels the load; in the failure state it only closes.
    QPushButton *bottomButton;

private:
    void showAppIcon();
    void showProgress(double progress);

    QLabel *iconLabel;
    QLabel *nameLabel;
    QLabel *subTitleLabel;
    QProgressBar *progressBar;
    QLabel *progressLabel;
    QLabel *failureLabel;
    QLabel *extendIconLabel;
    QLabel *extendLabel;
    bool failed = false;
};
