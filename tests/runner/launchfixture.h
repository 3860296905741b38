#pragma once

#include "support/fixture.h"

#include <lumora/kapprunner.h>

#include <functional>

/// Hears the results of launches, and what the sample entry object is asked to run.
class Caller : public QObject
{
    Q_OBJECT

public:
    /// Each as "app id=result".
    QStringList results;
    QSharedPointer<KAppContext> lastContext;
    /// Each is called once, from inside the callback and from inside the entry point.
    std::function<void()> onNextResult;
    std::function<void()> onNextEntry;

public slots:
    void onLaunchResult(const QString &appId, int result, const QSharedPointer<KAppContext> &ctx);
    void onEntered();
};

/// A process that sends run reports, with a caller who launches its apps.
class LaunchFixture : public Fixture
{
public:
    LaunchFixture();
    /// Every performance section must have been closed by the time that the manager is gone.
    ~LaunchFixture() override;

    /// Starts the manager on first-generation descriptions, given as a JSON array.
    void startWith(const QString &descriptions);
    /// Ends the manager as a host does.
    void destroyManager();

    /// Asks for a launch from the source "test".
    bool launch(const QString &appId, int mode = KAppRunner::Normal,
                const QVariantMap &switches = {});
    [[nodiscard]] bool waitForResults(int count) const;
    /// Calls `action` from inside the app's entry point, the next time that it runs.
    void duringRun(const QString &appId, const std::function<void()> &action);

    /// The ids of the apps whose entry point was called.
    QStringList entered() const;
    /// The run reports, each as "operation: result".
    QStringList steps() const;
    /// The performance sections that are open.
    static QStringList openSections();

    /// The windows of a class that exist, once those that wait for their deletion are gone.
    template <class Window>
    static QList<Window *> windows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<Window *> found;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *window = qobject_cast<Window *>(widget))
                found << window;
        }
        return found;
    }
    /// What the window's labels and buttons show.
    static QStringList textsOf(const QWidget *window);

    Caller caller;
    QPointer<QWidget> parentWidget;
};
