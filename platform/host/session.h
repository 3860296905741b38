#pragma once

#include <lumora/kjspage.h>
#include <lumora/orvane.h>

#include <QLibrary>

#include <functional>

/// The library in this process, from the creation of its manager to the destruction. GUI thread.
class Session
{
public:
    /// Loads the library and creates the manager. Throws a Failure when that cannot be done.
    explicit Session(int timeoutMs);
    ~Session();

    /// Initialises the manager and waits until it has loaded. Throws a Failure when it does not.
    void start();

    Orvane &facade() const { return *Orvane::getInstance(); }
    /// One of the library's exports. Throws a Failure when it is missing.
    QFunctionPointer resolve(const char *name);

    /// Runs the event loop until `done` holds; false when the time for an answer runs out first.
    bool waitUntil(const std::function<bool()> &done) const;
    /// Runs the event loop until no plugin is loading and nothing is queued, or until `done` holds.
    void waitForLoads(const std::function<bool()> &done = [] { return false; }) const;
    /// Runs the event loop for a while.
    static void wait(int milliseconds);
    /// With a display, runs the event loop until the user has closed every window.
    static void waitForUser();

    /// Where the scripts run, and their listeners stay. The first script opens it.
    std::unique_ptr<KJSPage> page;

private:
    Q_DISABLE_COPY(Session)

    const int timeoutMs;
    QLibrary library;
    QFunctionPointer destroyManager = nullptr;
};
