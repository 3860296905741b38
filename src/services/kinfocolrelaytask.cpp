#include "services/kinfocolrelaytask.h"

#include "common/telemetry.h"
#include "services/stores.h"
#include "services/timing.h"

#include <vantor/settings.h>

#include <QMutex>
#include <QThreadPool>

namespace {

constexpr char kShellExtGroup[] = "6.0/ashgrove";

QString eventNameOf(const QString &recordedName)
{
    const QLatin1String family("vas_");
    if (recordedName.isEmpty())
        return "vas_systemmenu_unknown";
    if (recordedName.size() > family.size() && recordedName.startsWith(family, Qt::CaseInsensitive))
        return recordedName;
    return "vas_systemmenu_" + recordedName;
}

/// Each child group is a record: its key "event" names the event, and the others are the fields.
void relayRecords(QSettings &group, const QString &time)
{
    for (const QString &record : group.childGroups()) {
        if (record.isEmpty())
            continue;

        EventFields fields;
        group.beginGroup(record);
        for (const QString &key : group.childKeys()) {
            if (const QString value = group.value(key).toString(); !value.isEmpty())
                fields.insert(key, value);
        }
        group.endGroup();

        const QString name = fields.take("event");
        if (fields.isEmpty())
            continue;
        fields.insert("time", time);
        postDcEvent(eventNameOf(name), fields);
    }
}

/// One pass over the shell extension's records, on a thread of the pool.
class InnerShellExtInfoColTask : public QRunnable
{
public:
    explicit InnerShellExtInfoColTask(int intervalMin) : intervalMin(intervalMin) {}

    void run() override
    {
        // Passes that overlapped would both post the records that neither has removed yet.
        static QBasicMutex onePassAtATime;
        const QMutexLocker locker(&onePassAtATime);

        vantor::KBaseSettings store(QSettings::UserScope);
        store.beginGroup(kShellExtGroup);
        const bool forceSummary = store.value("testInfoC").toInt() == 1;
        store.beginGroup("infoc");
        if (!canRelayFrom(store))
            return;

        if (forceSummary || isSampledOneInThousand())
            postSummary(store.childGroups());
        relayTimeGroups(store, relayRecords);
    }

private:
    void postSummary(const QStringList &timeGroups) const
    {
        EventFields fields{{"count", QString::number(timeGroups.size())},
                           {"interval", QString::number(intervalMin)}};
        if (!timeGroups.isEmpty())
            fields.insert("time", timeGroups.first());
        postDcEvent("vas_systemmenu_reginfoc", fields);
    }

    const int intervalMin;
};

} // namespace

void KInfoColRelayTask::start()
{
    processOnce();
    callEvery(timerInterval(intervalSec()), this, &KInfoColRelayTask::processOnce);
}

void KInfoColRelayTask::processOnce()
{
    QThreadPool::globalInstance()->start(createRunnable());
}

int KShellExtInfoColRelayTask::intervalSec()
{
    constexpr int kDefaultIntervalSec = 3600;

    if (cachedIntervalSec == 0) {
        vantor::KBaseSettings settings(QSettings::UserScope);
        settings.beginGroup(kShellExtGroup);
        cachedIntervalSec = secondsSetting(settings, "postInfoCIntvSec", kDefaultIntervalSec);
    }
    return cachedIntervalSec;
}

QRunnable *KShellExtInfoColRelayTask::createRunnable()
{
    constexpr int kMinuteSec = 60;
    return new InnerShellExtInfoColTask(intervalSec() / kMinuteSec);
}
