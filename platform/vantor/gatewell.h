#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

/// The entry control, which decides what the suite's menus must not show. GUI thread.
namespace vantor::gatewell {

/// Who wants to hear of an entry's changes. The watch ends with its receiver.
struct EntryControlInfo
{
    QString key;
    /// The name of a slot that takes (bool hidden, QString key, QString reason).
    QByteArray slot;
    int options = 0;
    QPointer<QObject> receiver;
    /// Called in place of the slot, when there is one.
    std::function<void(bool hidden)> callback;
};

bool isEntryNeedHide(const QString &key);
/// With `notifyNow`, the watcher is also told at once how the entry stands.
void addWatch(const EntryControlInfo &watch, bool notifyNow);

} // namespace vantor::gatewell
