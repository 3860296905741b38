#pragma once

// What every test file needs.

#include "support/sandbox.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Runs the event loop until `done` holds. Its limit only keeps a broken test from hanging.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition done)
{
    constexpr int kPatienceMs = 60000;
    return QTest::qWaitFor([&]() -> bool { return done(); }, kPatienceMs);
}

/// Delivers what has been posted, and what that posts in turn, for tests that expect nothing more.
inline void drainEvents()
{
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Failures show Qt's values as QDebug does.
#define PRINT_WITH_QDEBUG(Type)                                                                    \
    inline void PrintTo(const Type &value, std::ostream *out)                                      \
    {                                                                                              \
        QString text;                                                                              \
        QDebug(&text) << value;                                                                    \
        *out << text.toStdString();                                                                \
    }

PRINT_WITH_QDEBUG(QByteArray)
PRINT_WITH_QDEBUG(QJsonArray)
PRINT_WITH_QDEBUG(QJsonObject)
PRINT_WITH_QDEBUG(QJsonValue)
PRINT_WITH_QDEBUG(QString)
PRINT_WITH_QDEBUG(QUrl)
PRINT_WITH_QDEBUG(QVariant)
PRINT_WITH_QDEBUG(QVariantMap)

#undef PRINT_WITH_QDEBUG
