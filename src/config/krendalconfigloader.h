#pragma once

#include "config/rendaldata.h"

#include <QObject>
#include <QSet>

#include <functional>

/// Takes a loader's result, which lives only as long as the call.
template <class T>
using KRendalResultCallback = std::function<void(const T &result)>;

/// What the loaders of the remote configuration share: the way to a module's data.
/// Each loader is a child of the configuration manager; GUI thread.
class KRendalConfigLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    struct ModuleRead
    {
        /// The reading operation, as the log and the performance tool name it.
        const char *where;
        qint64 moduleId;
        /// The slot that hears of the module's changes, in SLOT() form; null for no watch.
        const char *watchSlot = nullptr;
        /// How the log names the data, when not by its module id.
        QString subject = {};
        const char *noClientText = "rendal instance is nullptr. start to load local data.";
    };

    /// The module's data when it was published for the running product version. Otherwise null,
    /// with the reason in the log, and the caller answers from the local resources.
    QSharedPointer<KRendalDataEx> readModule(const ModuleRead &read);

private:
    QSet<qint64> watched;
};
