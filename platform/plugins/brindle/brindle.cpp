// The command launcher. A call chain here is the list of an app's commands, and the log notes each
// app that the factory is asked about.

#include <lumora/kappcallchain.h>
#include <lumora/kappobj.h>
#include <lumora/kxloggerlite.h>

#include <list>

class KAppCallChain
{
public:
    QList<KAppCmdEntry> commands;
};

namespace {

class AppCommandFactory final : public IKAppCallChainFactory
{
public:
    KAppCallChain *createCallChain(KAppObj *app) override
    {
        KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"brindle",
                               L"call chain wanted for " + app->id().toStdWString());
        const QList<KAppCmdEntry> commands = app->entrys();
        return commands.isEmpty() ? nullptr : &chains.emplace_back(KAppCallChain{commands});
    }

private:
    std::list<KAppCallChain> chains;
};

} // namespace

extern "C" IKAppCallChainFactory *CreateCallChain(const QString &kind)
{
    static AppCommandFactory factory;
    return kind == "AppCommand" ? &factory : nullptr;
}
