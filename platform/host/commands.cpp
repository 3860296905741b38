/*
 * Finds the command that a list of words or a line of text names, and checks its number of
 * arguments before anything runs. The table kCommands drives this: the usage text of an entry is
 * shown to the user and also counted to learn how many arguments fit. A blank or bracket added to
 * it therefore changes what is accepted.
 */
#include "commands.h"

#include "commandio.h"
#include "failure.h"

#include <QRegularExpression>

namespace {

void wait(Session &, const QStringList &arguments)
{
    Session::wait(numberArgument(arguments[0], "MS"));
}

constexpr Command kCommands[] = {
    {"apps", "[SCENE]", listApps},
    {"get", "APP PROPERTY", getProperty},
    {"launch", "APP [MODE [SWITCHES-JSON]]", launchApp},
    {"update", "TYPE [JSON]", updateConfig},
    {"search", "KEYWORD [SCENE]", searchApps},
    {"topics", "SCENE", listTopics},
    {"groups", "POSITION", listGroups},
    {"script", "FILE", runScript},
    {"wait", "MS", wait},
};

const Command &commandNamed(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == command.name)
            return command;
    }
    throw Failure{Failure::WrongUsage, "unknown command \"" + name + "\"; try --help"};
}

QString usageOf(const Command &command)
{
    return QString(command.name) + ' ' + command.usage;
}

} // namespace

Invocation parseCommand(const QStringList &words)
{
    const Command &command = commandNamed(words.first());
    const QString usage = command.usage;
    // For "APP [MODE [SWITCHES-JSON]]", two blanks make at most 3 arguments, and two brackets at
    // least 1.
    const int most = usage.count(' ') + 1;
    const int least = most - usage.count('[');

    const QStringList arguments = words.mid(1);
    if (arguments.size() < least || arguments.size() > most)
        throw Failure{Failure::WrongUsage, "usage: " + usageOf(command)};
    return {&command, arguments};
}

Invocation parseCommandLine(const QString &line)
{
    static const QRegularExpression blanks("[ \t]+");
    QStringList words = line.split(blanks, Qt::SkipEmptyParts);

    const QString usage = usageOf(commandNamed(words.first()));
    // The usage begins with the name here, so this is the index of the last argument: 3 for
    // launch. In the line launch app00001 0 {"a": 1}, words 0 to 2 are kept and the rest, blanks
    // included, becomes one argument.
    const int last = usage.count(' ');
    if (usage.contains("JSON") && words.size() > last)
        words = words.mid(0, last) << line.section(blanks, last, -1, QString::SectionSkipEmpty);
    return parseCommand(words);
}

QStringList commandUsages()
{
    QStringList usages;
    for (const Command &command : kCommands)
        usages << usageOf(command);
    return usages;
}
