#pragma once

#include <lumora/appmgr.h>

struct IJSEventHub;

/// Tells every page of each finished configuration update, whoever asked for it. The process has
/// one, from its first use to the exit. GUI thread.
class OrvaneJsApiHandle : public QObject
{
    Q_OBJECT

public:
    /// The handle, which listens to the facade from the first call at which that exists.
    static OrvaneJsApiHandle &connected();

    /// Updates that finish while there is no hub are told to nobody.
    void setEventHub(IJSEventHub *hub) { eventHub = hub; }

private slots:
    void onUpdateAppConfigFinished(const QString &queryId, AppMgr::TaskType type,
                                   const QByteArray &data);

private:
    OrvaneJsApiHandle() = default;

    IJSEventHub *eventHub = nullptr;
};
