#pragma once

#include "session.h"

#include <QStringList>

struct Command
{
    const char *name;
    /// Its arguments, separated by blanks. An optional one begins with "[", and one that ends in
    /// "JSON" takes the rest of a line.
    const char *usage;
    void (*run)(Session &session, const QStringList &arguments);
};

/// A command with a number of arguments that it takes.
struct Invocation
{
    const Command *command;
    QStringList arguments;
};

// Both throw a Failure for an unknown command or a wrong number of arguments.
Invocation parseCommand(const QStringList &words);
Invocation parseCommandLine(const QString &line);

/// One line for each command.
QStringList commandUsages();

void listApps(Session &session, const QStringList &arguments);
void getProperty(Session &session, const QStringList &arguments);
void launchApp(Session &session, const QStringList &arguments);

void updateConfig(Session &session, const QStringList &arguments);

void searchApps(Session &session, const QStringList &arguments);
void listTopics(Session &session, const QStringList &arguments);
void listGroups(Session &session, const QStringList &arguments);
void runScript(Session &session, const QStringList &arguments);
