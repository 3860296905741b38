#include "kapploadwindow.h"

#include "windowparts.h"

#include <QCloseEvent>
#include <QPushButton>

KAppLoadWindow::KAppLoadWindow(QWidget *parent, KAppObj *app, const QString &source, QWidget *owner)
    : KAppLoadWidget(parent, app), owner(owner)
{
    setProperty("source", source);
    lumora::makeFrameless(this);
    lumora::setDragHandle(this);
    lumora::adoptWindow(this);
    connect(closeButton, &QPushButton::clicked, this, &KAppLoadWindow::onClosedByUser);
    connect(bottomButton, &QPushButton::clicked, this, &KAppLoadWindow::onBottomBtnClicked);
}

void KAppLoadWindow::init()
{
    KAppLoadWidget::init();
    if (!app)
        return;

    connect(app, &KAppObj::loadSuccess, this, &KAppLoadWindow::onLoadEnded);
    connect(app, &KAppObj::loadCanceled, this, &KAppLoadWindow::onLoadEnded);
    connect(app, &KAppObj::loadFailed, this, [this] {
        if (autoShowFailed)
            showLoadFailed();
        else
            onLoadEnded();
    });
    connect(app, &QObject::destroyed, this, [this] {
        if (isShowingFailure() && isVisible())
            return;
        onLoadEnded();
        deleteLater();
    });
}

void KAppLoadWindow::showWnd()
{
    closeBtnClicked = false;
    if (!loadEnded || isShowingFailure())
        present();
}

void KAppLoadWindow::showLoadFailed()
{
    if (isShowingFailure())
        return;
    switchToFailure();
    if ((presented || autoShowFailed) && !closeBtnClicked)
        present();
}

void KAppLoadWindow::present()
{
    if (!presented) {
        adjustSize();
        lumora::centerWindow(this, owner);
    }
    presented = true;
    show();
    raise();
    activateWindow();
}

void KAppLoadWindow::onClosedByUser()
{
    hide();
    if (isShowingFailure())
        deleteLater();
    else
        closeBtnClicked = true;
}

void KAppLoadWindow::onBottomBtnClicked()
{
    if (app && app->isLoading() && !isShowingFailure())
        app->cancelLoad();
    else
        onClosedByUser();
}

void KAppLoadWindow::onLoadEnded()
{
    // A failure stays up, whatever becomes of a later load of the same app.
    loadEnded = true;
    if (!isShowingFailure())
        hide();
}

void KAppLoadWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() || isShowingFailure())
        onClosedByUser();
    KAppLoadWidget::closeEvent(event);
}

void KAppLoadWindow::paintEvent(QPaintEvent *)
{
    lumora::paintWindowBackground(this);
}
