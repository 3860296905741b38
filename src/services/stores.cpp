#include "services/stores.h"

#include "common/log.h"

#include <QDateTime>

QSettings *openNativeSettings(const QString &plugin, QObject *parent)
{
    auto *settings =
        new QSettings(QSettings::NativeFormat, QSettings::UserScope, "Moxell", "Duvize", parent);
    settings->beginGroup("6.0/plugins/" + plugin);
    return settings;
}

bool canRelayFrom(const QSettings &store)
{
    const bool writable = store.isWritable();
    if (!writable)
        logWarning("canRelayFrom", "pass skipped, the store is not writable. group: %1",
                   store.group());
    return writable;
}

void relayTimeGroups(QSettings &store,
                     const std::function<void(QSettings &group, const QString &time)> &relay)
{
    // Records may still be coming into a group that is younger.
    constexpr int kSettledAfterSec = 2;

    store.sync(); // other processes write the records
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : store.childGroups()) {
        // To remove the empty name would be to remove every group.
        if (name.isEmpty())
            continue;

        const QDateTime time = QDateTime::fromString(name, "yyyy-MM-dd hh:mm:ss");
        if (time.isValid()) {
            if (time.secsTo(now) < kSettledAfterSec)
                continue;
            store.beginGroup(name);
            relay(store, name);
            store.endGroup();
        }
        store.remove(name);
    }
}
