#include "runner/launchfixture.h"

#include <vantor/perfproxy.h>

#include <utility>

void Caller::onLaunchResult(const QString &appId, int result,
                            const QSharedPointer<KAppContext> &ctx)
{
    results << appId + '=' + QString::number(result);
    lastContext = ctx;
    if (const auto action = std::exchange(onNextResult, nullptr))
        action();
}

void Caller::onEntered()
{
    if (const auto action = std::exchange(onNextEntry, nullptr))
        action();
}

LaunchFixture::LaunchFixture()
{
    lumora::setup::setDeviceUuid("0004");
    PerfProxy::g_perfToolEnabled = true;
}

LaunchFixture::~LaunchFixture()
{
    destroyManager();
    EXPECT_THAT(openSections(), IsEmpty());
}

void LaunchFixture::destroyManager()
{
    if (manager)
        manager->unInit();
    manager.reset();
}

void LaunchFixture::startWith(const QString &descriptions)
{
    QList<QJsonObject> apps;
    for (const QJsonValue element : jsonArray(descriptions)) {
        QJsonObject app = element.toObject();
        app["scenes"] = QJsonArray{"all"};
        apps << app;
    }
    installApps(apps);
    startManager();
}

bool LaunchFixture::launch(const QString &appId, int mode, const QVariantMap &switches)
{
    const auto ctx = QSharedPointer<KAppContext>::create();
    ctx->source = "test";
    ctx->switches = switches;
    ctx->parentWidget = parentWidget;
    return manager->getAppRunner()->runApp(appId, ctx, &caller, KAppRunner::AppLaunchMode(mode));
}

bool LaunchFixture::waitForResults(int count) const
{
    return waitUntil([&] { return caller.results.size() >= count; });
}

void LaunchFixture::duringRun(const QString &appId, const std::function<void()> &action)
{
    caller.onNextEntry = action;
    QObject::connect(manager->getApp(appId)->getAppEntryObject(), SIGNAL(entered(KAppContext)),
                     &caller, SLOT(onEntered()), Qt::UniqueConnection);
}

QStringList LaunchFixture::entered() const
{
    QStringList ids;
    for (const QJsonValue &record : records("launches.jsonl"))
        ids << record["appId"].toString();
    return ids;
}

QStringList LaunchFixture::steps() const
{
    QStringList found;
    for (const QJsonObject &report : events("vas_apprun_monitor"))
        found << report["operation"].toString() + ": " + report["result"].toString();
    return found;
}

QStringList LaunchFixture::openSections()
{
    QStringList open;
    for (const QString &step : vantor::setup::perfTrace()) {
        if (step.startsWith('+'))
            open << step.mid(1);
        else
            open.removeOne(step.mid(1));
    }
    return open;
}

QStringList LaunchFixture::textsOf(const QWidget *window)
{
    QStringList texts;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        const QString text = child->property("text").toString();
        if (!text.isEmpty() && child->isVisibleTo(window))
            texts << text;
    }
    return texts;
}
