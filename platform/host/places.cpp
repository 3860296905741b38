// The commands that show where apps appear.

#include "commandio.h"
#include "commands.h"

#include <lumora/kappcenterentry.h>
#include <lumora/kappgroup.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonArray membersOf(const KAppCommonEntryGroup &group)
{
    QJsonArray attributes;
    for (const auto &entry : group.appEntries())
        attributes << QJsonObject::fromVariantMap(entry->attrMap());
    return attributes;
}

QJsonArray membersOf(const KAppDeltaGroup &group)
{
    QJsonArray operations;
    for (const auto &delta : group.deltas())
        operations << delta->operation;
    return operations;
}

template <class Groups>
QJsonObject membersByGroupId(const Groups &groups)
{
    QJsonObject members;
    for (const auto &group : groups)
        members[QString::number(group->groupId())] = membersOf(*group);
    return members;
}

} // namespace

void searchApps(Session &session, const QStringList &arguments)
{
    QHash<QString, QVariantMap> answers;
    const QObject listener;
    QObject::connect(
        &session.facade(), &Orvane::appSearchFinished, &listener,
        [&](const QString &requestId, const QVariantMap &hits) { answers[requestId] = hits; });

    const QString requestId =
        session.facade().search(arguments[0], arguments.value(1), AppMgr::appCenter);
    if (session.waitUntil([&] { return answers.contains(requestId); }))
        printJson(QJsonObject::fromVariantMap(answers[requestId]));
    else
        printJson(QJsonValue::Null);
}

void listTopics(Session &session, const QStringList &arguments)
{
    QJsonArray topics;
    for (const QString &topicId : session.facade().getAppCenterTopicIdList(arguments[0])) {
        QJsonArray entryIds;
        for (const auto &entry : session.facade().getAppCenterTopicEntryList(topicId))
            entryIds << entry->properties().value("entryId").toString();
        topics << QJsonObject{{"id", topicId}, {"entries", entryIds}};
    }
    printJson(topics);
}

void listGroups(Session &session, const QStringList &arguments)
{
    Orvane &facade = session.facade();
    const QString &position = arguments[0];
    printJson(QJsonObject{
        {"entryGroups", membersByGroupId(facade.getCommonEntryGroups(position))},
        {"subEntryGroups", membersByGroupId(facade.getCommonSubEntryGroups(position))},
        {"deltas", membersByGroupId(facade.getCommonDeltaGroups(position))},
    });
}
