// orvane-host stands in for a process of the suite; docs/host.md describes it.

#include "commandio.h"
#include "commands.h"
#include "failure.h"
#include "profile.h"
#include "tour.h"
#include "windowrecorder.h"

#include <lumora/kcoreapplication.h>
#include <lumora/kxloggerlite.h>
#include <vantor/product.h>

#include <QCommandLineParser>

#include <iostream>
#include <optional>

namespace {

struct Options
{
    bool help = false;
    QString profile;
    QString home;
    QString app;
    int timeoutMs = 0;
    QStringList words;
};

Options parseOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);

    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({
        {"help", {}},
        {"profile", {}, "DIR", ORVANE_DEFAULT_PROFILE},
        {"home", {}, "DIR", vantor::dirs::frameworks("../home")},
        {"app", {}, "NAME"},
        {"timeout", {}, "MS", "10000"},
    });
    if (!parser.parse(arguments))
        throw Failure{Failure::WrongUsage, parser.errorText()};

    return {parser.isSet("help"),
            parser.value("profile"),
            parser.value("home"),
            parser.value("app"),
            numberArgument(parser.value("timeout"), "--timeout"),
            parser.positionalArguments()};
}

void printHelp()
{
    printLine("usage: orvane-host [--profile DIR] [--home DIR] [--app NAME] [--timeout MS] "
              "[COMMAND [ARG...] | -]\n\nCommands (with -, one a line from standard input):");
    for (const QString &usage : commandUsages())
        printLine("  " + usage);
}

void runCommandsFromInput(Session &session)
{
    for (std::string text; std::getline(std::cin, text);) {
        if (const QString line = QString::fromStdString(text).trimmed(); !line.isEmpty()) {
            const auto [command, arguments] = parseCommandLine(line);
            QCoreApplication::processEvents(); // what has happened while the host was reading
            command->run(session, arguments);
        }
    }
}

void run(const Options &options)
{
    const bool fromInput = options.words == QStringList{"-"};
    std::optional<Invocation> invocation;
    if (!fromInput && !options.words.isEmpty())
        invocation = parseCommand(options.words);

    applyProfile(options.profile);
    useFolders(options.profile, options.home);
    if (!options.app.isEmpty())
        QCoreApplication::setApplicationName(options.app);

    WindowRecorder recorder;
    Session session(options.timeoutMs);
    session.start();
    if (invocation)
        invocation->command->run(session, invocation->arguments);
    else if (fromInput)
        runCommandsFromInput(session);
    else
        giveTour(session);
    Session::waitForUser();
}

/// The offscreen platform is the last resort also when a display is named, but cannot be reached.
QByteArray platformsToTry()
{
    QByteArray platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms += "xcb;";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        platforms += "wayland;";
    return platforms + "offscreen";
}

/// Standard error is for the host's own failures, so Qt's remarks go to the log.
void logQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::cerr << "orvane-host: " << message.simplified().toStdString() << '\n';
    KxLoggerLite::writeMsg(KxLoggerLite::Warning(), L"qt", message.toStdWString());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platformsToTry());
    qInstallMessageHandler(logQtMessage);

    // Qt gets the program name alone: it would take arguments such as "-style" for its own.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    KCoreApplication application(qtArgc, qtArgv);

    try {
        if (const Options options = parseOptions(argc, argv); options.help)
            printHelp();
        else
            run(options);
        return 0;
    } catch (const Failure &failure) {
        std::cerr << "orvane-host: " << failure.message.simplified().toStdString() << '\n';
        return failure.status;
    }
}
