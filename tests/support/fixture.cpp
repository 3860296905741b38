#include "support/fixture.h"

#include <QTimer>

static QJsonObject merged(QJsonObject object, const QString &more)
{
    const QJsonObject members = json(more);
    for (auto member = members.begin(); member != members.end(); ++member)
        object[member.key()] = *member;
    return object;
}

QJsonObject appV2(const QString &appId, const QString &baseInfo, const QString &runEnvInfo,
                  const QString &schemes)
{
    return {
        {"baseInfo", merged({{"appId", appId}, {"dependEnv", QJsonArray{"all"}}}, baseInfo)},
        {"runEnvInfo", merged({{"buildId", 0}}, runEnvInfo)},
        {"schemes", jsonArray(schemes)},
    };
}

QStringList idsOf(const QList<KAppObj *> &apps)
{
    QStringList ids;
    for (const KAppObj *app : apps)
        ids << app->id();
    return ids;
}

Fixture::~Fixture()
{
    if (manager)
        manager->unInit();
    manager.reset();
    drainEvents();
}

void Fixture::goOnline()
{
    vantor::setup::setSwitch("Orvane", "onlineConfig", true);
    QDir().mkpath(profile("remote/119"));
    lumora::setup::setRemoteDir(profile("remote"));
}

void Fixture::startManager()
{
    if (!manager)
        manager = std::make_unique<OrvaneImpl>(nullptr);
    manager->init();
    ASSERT_TRUE(waitUntil([this] { return manager->isLoaded(); }));
}

QByteArray Fixture::update(AppMgr::TaskType type, const QVariant &args)
{
    const QSignalSpy answers(manager.get(), &OrvaneImpl::updateAppConfigFinished);
    const QString queryId = manager->updateAppConfig(type, args);
    const auto firstAnswer = [&] {
        return std::find_if(answers.begin(), answers.end(),
                            [&](const QVariantList &answer) { return answer[0] == queryId; });
    };
    if (waitUntil([&] { return firstAnswer() != answers.end(); }))
        return firstAnswer()->at(2).toByteArray();
    ADD_FAILURE() << "The update got no answer";
    return {};
}

void Fixture::fireTimer(QObject *owner, const testing::Matcher<int> &intervalMs)
{
    QList<QTimer *> running;
    for (QTimer *timer : owner->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            running << timer;
    }
    ASSERT_THAT(running, SizeIs(1));
    EXPECT_THAT(running.first()->interval(), intervalMs);
    QMetaObject::invokeMethod(running.first(), "timeout");
}
