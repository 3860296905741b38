#pragma once

#include <lumora/appmgr.h>

#include <QJsonObject>

/// A named group of entries in the app centre.
struct AppCenterTopic
{
    QString id;
    QString name;
    QString remark;
    QString tag;
    int corner = 0;
    QString iconName;
    QString focusIconName;
    AppMgr::CenterEntries entries;
};

/// Turns the page configuration into the app centre's topics and entries. It only grows: a topic
/// keeps what it was first read with. A child of the manager; GUI thread.
///
/// The entries are owned by their shared pointers alone, so the host may keep them for longer.
class KAppCenterCfgAdapter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// `reply` maps each scene to {"topicList": [...]}. Whatever is malformed is skipped.
    void parseConfig(const QJsonObject &reply);

    /// Makes the entry when no topic has it but the app has an app-centre scheme for the action.
    QSharedPointer<KAppCenterEntry> getEntry(const QString &appId, const QString &action);
    QSharedPointer<KAppCenterEntry> getEntryById(const QString &entryId) const;
    /// The entries of the topic that the scene gained last; of all topics for an empty scene.
    AppMgr::CenterEntries getEntryList(const QString &scene) const;
    AppMgr::CenterEntries getTopicEntryList(const QString &topicId) const;
    QStringList getTopicIdList(const QString &scene) const;
    /// An empty text while the switch "AppCenterGetTopicInfo" is off.
    QVariant getTopicInfo(const QString &topicId, ModuleInfoField field) const;

private:
    void parseTopic(const QString &scene, const QJsonObject &json);
    QSharedPointer<KAppCenterEntry> createEntry(const QString &entryId, const QVariantMap &map);

    QHash<QString, AppCenterTopic> topics;
    QHash<QString, QStringList> sceneTopicIds;
    QHash<QString, AppMgr::CenterEntries> sceneEntries;
    AppMgr::CenterEntries allEntries;
    /// The latest entry of each id, those that no topic has included.
    QHash<QString, QSharedPointer<KAppCenterEntry>> entryCache;
};
