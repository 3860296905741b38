#include "gatewell.h"

#include "setup.h"

namespace vantor {
namespace {

QStringList hiddenEntries;
QList<gatewell::EntryControlInfo> watches;

void notify(const gatewell::EntryControlInfo &watch)
{
    if (!watch.receiver)
        return;
    const bool hidden = gatewell::isEntryNeedHide(watch.key);
    if (watch.callback) {
        watch.callback(hidden);
        return;
    }
    QMetaObject::invokeMethod(watch.receiver, watch.slot.constData(), Q_ARG(bool, hidden),
                              Q_ARG(QString, watch.key), Q_ARG(QString, QString()));
}

} // namespace

void setup::setHiddenEntries(const QStringList &keys)
{
    const QStringList before = std::exchange(hiddenEntries, keys);
    // A copy, as a watcher may add watches.
    for (const gatewell::EntryControlInfo &watch : QList(watches)) {
        if (before.contains(watch.key) != keys.contains(watch.key))
            notify(watch);
    }
}

bool gatewell::isEntryNeedHide(const QString &key)
{
    return hiddenEntries.contains(key);
}

void gatewell::addWatch(const EntryControlInfo &watch, bool notifyNow)
{
    watches << watch;
    if (notifyNow)
        notify(watch);
}

} // namespace vantor
