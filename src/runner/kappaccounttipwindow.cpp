#include "runner/kappaccounttipwindow.h"

#include "common/host.h"

#include <lumora/account.h>

#include <QPointer>
#include <QPushButton>

static void requestAccountSwitch()
{
    tallis::KAccountSdkProxy *sdk = hostService(&KCoreApplication::getAccountSDK);
    tallis::IAccountService *service = sdk ? sdk->getAccountService() : nullptr;
    if (tallis::IAccountSwitch *accountSwitch = service ? service->switchInterface() : nullptr)
        accountSwitch->requestSwitch({{"source", "pc-vip-KAppAccountTipWindow"}});
}

KAppAccountTipWindow::KAppAccountTipWindow(QWidget *parent) : KAppTipWindowBase(parent)
{
    connect(closeButton, &QPushButton::clicked, this, &KAppAccountTipWindow::onCloseBtnClicked);
    connect(bottomButton, &QPushButton::clicked, this, &KAppAccountTipWindow::onBottomBtnClicked);
}

void KAppAccountTipWindow::setBottomBtnText(const QString &text)
{
    bottomButton->setText(text);
}

void KAppAccountTipWindow::onCloseBtnClicked()
{
    close();
}

void KAppAccountTipWindow::onBottomBtnClicked()
{
    // The switch may run a dialog of its own, during which this window's parent can go.
    const QPointer<KAppAccountTipWindow> self(this);
    requestAccountSwitch();
    if (self)
        close();
}
