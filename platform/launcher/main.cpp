// orvane-launcher stands in for the suite's launcher: it only notes what it was started with.

#include <lumora/homefile.h>
#include <vantor/setup.h>

#include <QJsonArray>

#include <iostream>

int main(int argc, char **argv)
{
    const QString home = qEnvironmentVariable("ORVANE_HOME");
    if (home.isEmpty()) {
        std::cerr << "orvane-launcher: ORVANE_HOME names no home\n";
        return EXIT_FAILURE;
    }

    QJsonArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    vantor::setup::setHome(home);
    lumora::appendHomeLine("processes.jsonl", QJsonDocument(arguments));
    return EXIT_SUCCESS;
}
