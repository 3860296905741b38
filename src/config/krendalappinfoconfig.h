#pragma once

#include "config/krendalconfigloader.h"

/// Loads the second-generation catalogue: which apps there are, and their descriptions.
class KRendalAppInfoConfig : public KRendalConfigLoader
{
    Q_OBJECT

public:
    using KRendalConfigLoader::KRendalConfigLoader;

    /// Also learns which module holds each app's description.
    virtual QStringList loadAppIds();
    /// One item {"appId": id, id: description} for each of the apps that has a description.
    QList<QJsonObject> loadAppObjs(const QStringList &appIds);
    /// Empty when there is none. With a service client, only the apps of loadAppIds() have one.
    QJsonObject getAppObj(const QString &appId);

    void queryAppIds(const KRendalResultCallback<QStringList> &callback);
    void queryAppObjs(const KRendalResultCallback<QList<QJsonObject>> &callback,
                      const QStringList &appIds);

signals:
    void notifyAppListUpdate();
    void notifyAppInfoUpdate(const QString &appId);

private slots:
    void onRnlAppListConfigChange(qint64 projectId, qint64 childId);
    void onRnlAppInfoConfigChange(qint64 projectId, qint64 childId);

private:
    QStringList loadAppIdListLocalData();
    QStringList parseAppIdListFromRnl(const KRendalDataEx &data);

    QMap<QString, qint64> appModuleIds;
};
