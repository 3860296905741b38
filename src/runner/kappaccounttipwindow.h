#pragma once

#include "runner/kapptipwindowbase.h"

/// Tells the user that an app needs another type of account, and offers to switch.
/// Deletes itself when it is closed; GUI thread.
class KAppAccountTipWindow : public KAppTipWindowBase
{
    Q_OBJECT

public:
    explicit KAppAccountTipWindow(QWidget *parent);

    void setBottomBtnText(const QString &text);

private slots:
    void onCloseBtnClicked();
    void onBottomBtnClicked();
};
