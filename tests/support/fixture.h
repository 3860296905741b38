#pragma once

#include "manager/orvaneimpl.h"
#include "support/inprocess.h"
#include "support/testing.h"

#include <lumora/kappobj.h>
#include <lumora/setup.h>
#include <vantor/setup.h>

#include <memory>

using lumora::setup::Service;

inline constexpr int kMinuteMs = 60000;

/// The smallest second-generation description, with more members for its two sections.
QJsonObject appV2(const QString &appId, const QString &baseInfo = "{}",
                  const QString &runEnvInfo = "{}", const QString &schemes = "[]");

QStringList idsOf(const QList<KAppObj *> &apps);

/// The base of the tests that are linked with the library's objects.
class Fixture : public testing::Test, public InProcessHost
{
public:
    ~Fixture() override;

    /// Switches to online mode, with a remote client that reads the sandbox's profile.
    void goOnline();
    /// Creates the manager unless there is one, initialises it, and waits until it has loaded.
    void startManager();
    /// Asks for an update, and gives the data of its first answer.
    QByteArray update(AppMgr::TaskType type, const QVariant &args = {});

    /// Fires the one running timer among the children of `owner` now, as if its time had come.
    /// That timer must be set to `intervalMs`.
    static void fireTimer(QObject *owner, const testing::Matcher<int> &intervalMs);

    std::unique_ptr<OrvaneImpl> manager;
};
