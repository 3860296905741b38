// The command that runs JavaScript against the library's script object.

#include "commandio.h"
#include "commands.h"
#include "failure.h"

#include <QFile>

static KJSPage &pageOf(Session &session)
{
    if (!session.page) {
        const auto getFactory =
            reinterpret_cast<void *(*)()>(session.resolve("GetExtensionJsApiObj"));
        const auto factory = reinterpret_cast<KJSObjectFactory>(getFactory());
        session.page = std::make_unique<KJSPage>(printLine);
        if (!factory || FAILED(session.page->addObject("appmgr", factory)))
            throw Failure{Failure::NotLoaded, "the library created no script object"};
    }
    return *session.page;
}

void runScript(Session &session, const QStringList &arguments)
{
    QFile file(arguments[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure{Failure::WrongUsage,
                      "cannot read the script " + file.fileName() + ": " + file.errorString()};
    }
    if (const auto thrown = pageOf(session).run(file.readAll(), file.fileName()))
        throw Failure{Failure::WrongUsage, *thrown};
    session.waitForLoads(); // of the apps that the script has launched
}
