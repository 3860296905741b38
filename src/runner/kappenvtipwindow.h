#pragma once

#include "runner/kapptipwindowbase.h"

/// Tells the user that an app cannot run here, and reports what they do about it.
/// Deletes itself when it is closed; GUI thread.
class KAppEnvTipWindow : public KAppTipWindowBase
{
    Q_OBJECT

public:
    explicit KAppEnvTipWindow(QWidget *parent);

    /// The button opens `target`, unless that is empty.
    void setBottomBtn(const QString &text, const QString &target);
    /// Fixes the button at `size`, or wider where its present text needs that.
    void setBottomBtnMinSize(const QSize &size);
    void setReportInfo(const QString &type, const QString &appId, const QString &src);

signals:
    void closeBtnClicked();
    void bottomBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onCloseBtnClicked();
    void onBottomBtnClicked();

private:
    void report(const QString &action) const;

    QString url;
    QString reportType;
    QString reportAppId;
    QString reportSrc;
};
