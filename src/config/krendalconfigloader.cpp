#include "config/krendalconfigloader.h"

#include "common/log.h"
#include "common/perfsection.h"

#include <lumora/krendal.h>
#include <vantor/product.h>

QSharedPointer<KRendalDataEx> KRendalConfigLoader::readModule(const ModuleRead &read)
{
    KRendal *client = KRendal::getInstance();
    if (!client) {
        logInfo(read.where, read.noClientText);
        return {};
    }
    if (read.watchSlot && !watched.contains(read.moduleId)) {
        watched.insert(read.moduleId);
        client->addWatch(kProjectId, read.moduleId, this, read.watchSlot);
    }

    PerfSection section("%1_%2", read.where, read.moduleId);
    const QSharedPointer<KRendalDataEx> data = client->getDataEx(kProjectId, read.moduleId);
    section.close();

    const QString productVersion = vantor::info::version();
    if (data && data->dataVersion() == productVersion)
        return data;

    logInfo(read.where,
            "get %1 failed, data isNull: %2, dataRuvVersion: %3, current verison: %4. "
            "start to load local data.",
            read.subject.isEmpty() ? fill("rendal data [%1]", read.moduleId) : read.subject,
            data.isNull(), data ? data->dataVersion() : QString(), productVersion);
    return {};
}
