#include "appobj/kappofflinedlg.h"

#include "common/openurl.h"

#include <lumora/klitestyle.h>

#include <QIcon>
#include <QLabel>

KAppOfflineDlg::KAppOfflineDlg(QWidget *parent) : KLiteContentDlg(parent, NoIcon)
{
    setTitleHitTest(true);
    setTitleIcon(QIcon(KDrawHelper::isDarkSkin()
                           ? ":icons_svg/16x16/offlinedlg_titleicon_16_dark.svg"
                           : ":icons_svg/16x16/offlinedlg_titleicon_16.svg"));
    setTitle(tr("offline title"));
    setOnlyButton(OkButton);
    setButtonText(OkButton, tr("I See"));
    setCloseBtnVisible(false);
    setAdaptiveContentHeight(true);
}

void KAppOfflineDlg::init()
{
    KLiteContentDlg::init();
    if (QLabel *label = getContentLabel()) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(label, &QLabel::linkActivated, this, &openCheckedUrlInBackground);
    }
}
