#pragma once

#include "session.h"

#include <lumora/kapprunner.h>

#include <optional>

/// One launch, with the host as its caller. It has ended when the constructor returns: its result
/// has come, or nothing that could bring one is loading or queued any more, or time has run out.
class Launch : public QObject
{
    Q_OBJECT

public:
    Launch(Session &session, const QString &appId,
           KAppRunner::AppLaunchMode mode = KAppRunner::Normal, const QVariantMap &switches = {});

    bool accepted = false;
    std::optional<int> result;

private slots:
    void onLaunchResult(const QString &appId, int launchResult,
                        const QSharedPointer<KAppContext> &context);
};
