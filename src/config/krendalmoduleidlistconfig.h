#pragma once

#include "config/krendalconfigloader.h"

/// Loads the module-id list, which says in which module each scene's configuration is.
class KRendalModuleIdListConfig : public KRendalConfigLoader
{
    Q_OBJECT

public:
    using KRendalConfigLoader::KRendalConfigLoader;

    void query(const KRendalResultCallback<QJsonObject> &callback);

signals:
    void notifyModuleIdListUpdate();

protected slots:
    void onRnlModuleIdListCfgUpdate(qint64 projectId, qint64 childId);

private:
    QJsonObject queryModuleIdListConfig();
};
