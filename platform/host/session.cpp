#include "session.h"

#include "failure.h"

#include <lumora/setup.h>
#include <vantor/product.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

static bool runEventLoop(int milliseconds, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (done())
                             loop.quit();
                     });
    loop.exec();
    return done();
}

Session::Session(int timeoutMs)
    : timeoutMs(timeoutMs), library(vantor::dirs::frameworks("addons/orvane/orvane.so"))
{
    destroyManager = resolve("DestroyAppImplInst");
    resolve("CreateAppImplInst")();
    if (!Orvane::getInstance())
        throw Failure{Failure::NotLoaded, "the library created no manager"};
}

Session::~Session()
{
    facade().unInit();
    destroyManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Session::start()
{
    facade().init();
    if (!waitUntil([this] { return facade().isLoaded(); })) {
        throw Failure{Failure::NotLoaded,
                      QString("loading did not finish within %1 ms; does the profile have a "
                              "catalogue with apps for this process?")
                          .arg(timeoutMs)};
    }
}

QFunctionPointer Session::resolve(const char *name)
{
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw Failure{Failure::NotLoaded, library.errorString()};
    return function;
}

bool Session::waitUntil(const std::function<bool()> &done) const
{
    return done() || runEventLoop(timeoutMs, done);
}

void Session::waitForLoads(const std::function<bool()> &done) const
{
    // The end of a load reaches the runner by a queued signal, which may start another load.
    const auto settled = [&done] { return done() || !lumora::setup::isAnyPluginLoading(); };
    do {
        if (!waitUntil(settled))
            return;
        QCoreApplication::sendPostedEvents();
    } while (!settled());
}

void Session::wait(int milliseconds)
{
    runEventLoop(milliseconds, [] { return false; });
}

void Session::waitForUser()
{
    const auto allClosed = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(), std::mem_fn(&QWidget::isVisible));
    };
    if (QGuiApplication::platformName() != "offscreen")
        runEventLoop(std::numeric_limits<int>::max(), allClosed);
}
