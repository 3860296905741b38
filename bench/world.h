#pragma once

#include <lumora/orvane.h>

#include <QEventLoop>
#include <QJsonObject>

enum class Mode { Local, Online };

/// The generated app with that number. Its description has about 500 bytes in either generation.
QString appIdOf(int number);
QJsonObject firstGenerationApp(int number);

/// The shipped library with its manager created, in a host that has a generated catalogue.
class World
{
public:
    World(Mode mode, int appCount);
    ~World();

    /// From init() to loadFinished().
    void load();

    /// Runs the event loop from `request` until the facade emits `signal`.
    template <class Signal, class Request>
    void await(Signal signal, Request request)
    {
        QEventLoop loop;
        QObject::connect(facade, signal, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        request();
        loop.exec();
    }

    Orvane *facade = nullptr;
};
