#include "jsapi/orvanejsapihandle.h"

#include "common/host.h"
#include "jsapi/kjsvariant.h"

#include <lumora/jscore.h>
#include <lumora/kjsapiutil.h>
#include <lumora/orvane.h>

OrvaneJsApiHandle &OrvaneJsApiHandle::connected()
{
    static OrvaneJsApiHandle handle;
    // Not Orvane::getInstance(): the facade is there before a manager is, and outlasts it.
    if (const Orvane *facade = hostService(&KCoreApplication::getAppMgr)) {
        connect(facade, &Orvane::updateAppConfigFinished, &handle,
                &OrvaneJsApiHandle::onUpdateAppConfigFinished, Qt::UniqueConnection);
    }
    return handle;
}

void OrvaneJsApiHandle::onUpdateAppConfigFinished(const QString &, AppMgr::TaskType,
                                                  const QByteArray &)
{
    if (!eventHub)
        return;
    const KJSVariant json =
        KJSVariant::fromText(KJSApiUtil::convertQVariantMapToJsonString({{"callstatus", "ok"}}));
    eventHub->dispatch("event.appmgr.updateappconfig.finished", kJSEveryPage, {json});
}
