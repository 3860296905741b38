#include "runner/vevezeridappshowconfigmgr.h"

#include <lumora/krendal.h>
#include <lumora/orvane.h>

namespace {

constexpr int kProject = 60;
constexpr qint64 kDownloadTextsItem = 20402;
constexpr char kIconName[] = "download_app_dialog_icon_{021173C3-7FF8-4C2C-BAD0-3F0ABE4202B3}";

} // namespace

VEvezeridAppShowConfigMgr::VEvezeridAppShowConfigMgr(QObject *parent) : QObject(parent)
{
    KRendal *client = KRendal::getInstance();
    if (!client)
        return;
    if (client->hasInitFinished(kProject))
        onRendalValue();
    else
        client->addInitFinishedWatch(this, SLOT(onRendalValue()));
}

QIcon VEvezeridAppShowConfigMgr::showIcon() const
{
    Orvane *facade = Orvane::getInstance();
    return facade ? facade->getIcon(kIconName, false) : QIcon();
}

void VEvezeridAppShowConfigMgr::onRendalValue()
{
    const KRendal *client = KRendal::getInstance();
    const QSharedPointer<KRendalData> data = client ? client->getData(kDownloadTextsItem) : nullptr;
    if (!data)
        return;
    const QMap<QString, KRendalValue> item = data->object();

    Orvane *facade = Orvane::getInstance();
    if (const KRendalValue icon = item.value("icon"); facade && icon.type() == RendalText) {
        facade->addIconUrl(kIconName, icon.text());
        facade->getIcon(kIconName, true); // starts the download
    }

    const QList<KRendalValue> elements = item.value("appshowtext").array();
    for (const KRendalValue &element : elements) {
        const QMap<QString, KRendalValue> members = element.object();
        const KRendalValue appId = members.value("appid");
        const KRendalValue text = members.value("showtext");
        if (appId.type() == RendalText && text.type() == RendalText)
            showTexts.insert(appId.text(), text.text());
    }
}
