#pragma once

#include "kappcontext.h"

class KAppObj;

/// Launches apps. The application manager implements and owns it; GUI thread.
class KAppRunner : public QObject
{
    Q_OBJECT

public:
    enum AppLaunchMode : int {
        Normal = 0,        ///< A load window, which also shows a failure.
        NoFailureView = 1, ///< A load window, which does not show a failure.
        Background = 2,    ///< No load window; gives way to a request in any other mode.
        Silent = 3,        ///< No load window, and no notice about an unknown app.
    };

    enum AppLaunchResult : int { Launched = 1, Failed = 2, Canceled = 3 };

    using QObject::QObject;

    virtual bool checkAppEnvironment(KAppObj *app, QSharedPointer<KAppContext> ctx) = 0;
    /// True when the request was taken. Its AppLaunchResult goes to the receiver's slot
    /// `onLaunchResult(QString appId, int result, QSharedPointer<KAppContext> ctx)`, by a direct
    /// call: for an app that is loaded already, before runApp() returns. A request that is taken
    /// gets no result when a filter takes it, when a launch of the app is in progress already, when
    /// it runs in the background and a newer request replaces it, when the user closes the load
    /// window of a load that succeeds, and for a framework app that need not wait for the
    /// framework. Until the manager has loaded, an app may not be found yet: it is refused without
    /// a notice.
    virtual bool runApp(const QString &appId, QSharedPointer<KAppContext> ctx,
                        QPointer<QObject> receiver, AppLaunchMode mode) = 0;
    virtual bool runAppWindowTip() = 0;
};

/// Whether this process can tell the user about a launch in a window.
bool runAppWindowTip();
