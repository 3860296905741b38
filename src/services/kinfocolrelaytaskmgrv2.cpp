#include "services/kinfocolrelaytaskmgrv2.h"

#include "common/telemetry.h"
#include "services/stores.h"
#include "services/timing.h"

#include <vantor/settings.h>

namespace {

constexpr int kDefaultDelayRangeSec = 600;
constexpr int kScanIntervalMs = 3600000;
constexpr int kRelayIntervalMs = 1800000;

QSettings *openSources(QObject *parent)
{
    auto *settings = new vantor::KPluginsSettings(QSettings::UserScope, parent);
    settings->beginGroup("extinfoc");
    return settings;
}

QString decoded(const QString &base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

/// The texts before and after the first `separator`; both empty when there is none.
std::pair<QString, QString> splitAt(const QString &text, QChar separator)
{
    const int position = text.indexOf(separator);
    if (position < 0)
        return {};
    return {text.left(position), text.mid(position + 1)};
}

/// A record reads "event|name:value,name:value", with each of those words in Base64.
void relayRecord(const QString &record, const QString &time)
{
    const auto [event, fieldList] = splitAt(record, '|');

    EventFields fields;
    for (const QString &field : fieldList.split(',')) {
        const auto [encodedName, value] = splitAt(field, ':');
        if (const QString name = decoded(encodedName); !name.isEmpty())
            fields.insert(name, decoded(value));
    }

    const QString eventName = decoded(event);
    if (eventName.isEmpty() || fields.isEmpty())
        return;
    fields.insert("time", time);
    postDcEvent(eventName, fields);
}

/// Each key holds a record.
void relayRecords(QSettings &group, const QString &time)
{
    for (const QString &key : group.childKeys()) {
        if (!key.isEmpty())
            relayRecord(group.value(key).toString(), time);
    }
}

} // namespace

KInfoColRelayTaskV2::KInfoColRelayTaskV2(QObject *parent, const QString &source)
    : QObject(parent), settings(openSources(this))
{
    settings->beginGroup(source);
}

void KInfoColRelayTaskV2::process()
{
    if (canRelayFrom(*settings))
        relayTimeGroups(*settings, relayRecords);
}

KInfoColRelayTaskMgrV2::KInfoColRelayTaskMgrV2(QObject *parent)
    : QObject(parent), settings(openSources(this))
{
}

void KInfoColRelayTaskMgrV2::scheduleStart()
{
    static const int rangeSec = secondsSetting(*settings, "delayRngSec", kDefaultDelayRangeSec);
    callAfter(drawStartDelay(rangeSec, AnyMillisecond), this,
              &KInfoColRelayTaskMgrV2::startProcessing);
}

void KInfoColRelayTaskMgrV2::startProcessing()
{
    manageTasks();
    callEvery(kScanIntervalMs, this, &KInfoColRelayTaskMgrV2::manageTasks);
}

void KInfoColRelayTaskMgrV2::manageTasks()
{
    settings->sync(); // other processes add the sources
    for (const QString &source : settings->childGroups()) {
        if (source.isEmpty() || tasks.contains(source))
            continue;

        auto *task = new KInfoColRelayTaskV2(this, source);
        tasks.insert(source, task);
        QTimer::singleShot(0, task, &KInfoColRelayTaskV2::process);
        callEvery(kRelayIntervalMs, task, &KInfoColRelayTaskV2::process);
    }
}
