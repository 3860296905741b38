#pragma once

#include <lumora/klitecontentdlg.h>

/// The modal announcement that a second-generation app is going offline. The user can open the
/// links in its text. GUI thread.
class KAppOfflineDlg : public KLiteContentDlg
{
    Q_OBJECT

public:
    explicit KAppOfflineDlg(QWidget *parent);

protected:
    void init() override;
};
