#pragma once

#include "support/testing.h"

#include <QProcess>

/// The base of the tests that run orvane-host as a process, on the sandbox's profile and home.
class HostFixture : public testing::Test, public Sandbox
{
public:
    struct Outcome
    {
        int status;
        QStringList output;
        QStringList errors;
    };

    /// Makes the sandbox's profile a copy of an example.
    void useExample(const QString &name);
    /// Sets keys of the profile's "profile.json".
    void changeProfile(const QJsonObject &keys);

    /// Runs the host to its end. This process's event loop runs meanwhile, and so do its servers.
    Outcome runHost(const QStringList &arguments, const QByteArray &input = {});
    /// Runs commands, one a line, that must succeed, and gives what they print.
    QStringList runCommands(const Content &commands, const QStringList &options = {});

    // For a test that acts while the host runs.
    void startHost(const QStringList &arguments);
    Outcome finishHost(const QByteArray &input = {});

private:
    int argc = 0;
    QCoreApplication application{argc, nullptr};

public:
    QProcess host;
};
