#pragma once

#include "config/krendalconfigloader.h"

#include <QVariantMap>

/// Loads the common scene configuration: the entries and entry groups that go into each position
/// of the host's ribbon tabs and menus.
class KRendalCommonConfig : public KRendalConfigLoader
{
    Q_OBJECT

public:
    using KRendalConfigLoader::KRendalConfigLoader;

    /// `scenes` maps each scene to its module id. The answer maps each scene to its positions.
    void query(const KRendalResultCallback<QJsonObject> &callback, const QString &envType,
               const QVariantMap &scenes);

signals:
    void notifyCommonCfgUpdated(qint64 childId);

protected slots:
    void onCommonCfgUpdated(qint64 projectId, qint64 childId);

private:
    QJsonObject loadCommonConfig(const QString &envType, const QString &scene, qint64 moduleId);
};
