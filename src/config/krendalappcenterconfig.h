#pragma once

#include "config/krendalconfigloader.h"

#include <QVariantMap>

/// Loads the pages of the app centre. One module holds every topic with all its entries, and each
/// scene's module says which of them that scene shows.
class KRendalAppCenterConfig : public KRendalConfigLoader
{
    Q_OBJECT

public:
    using KRendalConfigLoader::KRendalConfigLoader;

    /// `scenes` maps each scene, and "topics", to its module id. The answer maps each scene to
    /// {"topicList": [...]} or to an empty object.
    void query(const KRendalResultCallback<QJsonObject> &callback, const QString &envType,
               const QVariantMap &scenes);

signals:
    /// Never emitted: the app centre changes only when it is asked for again.
    void notifyAppCenterCfgUpdate(qint64 childId);

protected slots:
    void onAppCenterCfgUpdate(qint64 projectId, qint64 childId);

private:
    void loadAppCenterTopics(const QString &envType, const QString &name, qint64 moduleId);
    void loadTopicsTableLocalData(const QString &envType, const QString &name);
    void parseTopics(const QString &envType, const QString &name, const KRendalDataEx &data);

    QJsonObject loadAppCenterConfig(const QString &envType, const QString &scene, qint64 moduleId);
    QJsonObject parseAppCenterCfg(const QString &envType, const QString &scene,
                                  const KRendalDataEx &data) const;
    QJsonObject parseAppCenterNode(const RendalNode &node) const;
    QList<ConfigItem> parseTopicList(const RendalNode &node) const;
    ConfigItem parseTopicNode(const RendalNode &node) const;

    /// Only grows; a later load replaces a topic of the same id.
    QHash<qint64, QJsonObject> topicTable;
};
