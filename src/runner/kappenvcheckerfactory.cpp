#include "runner/kappenvcheckerfactory.h"

#include "runner/kappdotnetchecker.h"
#include "runner/kappwindowssyschecker.h"

namespace {

QMap<QString, const KAppEnvCheckerFactoryItemBase *> &envCheckerFactoryMap()
{
    static QMap<QString, const KAppEnvCheckerFactoryItemBase *> items;
    return items;
}

void registerType(const KAppEnvCheckerFactoryItemBase *item)
{
    if (envCheckerFactoryMap().contains(item->type))
        qWarning("Repeated appenvchecker type: %s", qUtf8Printable(item->type));
    else
        envCheckerFactoryMap().insert(item->type, item);
}

void unregisterType(const KAppEnvCheckerFactoryItemBase *item)
{
    if (envCheckerFactoryMap().value(item->type) == item)
        envCheckerFactoryMap().remove(item->type);
}

const KAppEnvCheckerFactoryItem<KAppDotNetChecker> dotNetItem("dotnet");
const KAppEnvCheckerFactoryItem<KAppWindowsSysChecker> systemItem("system");

} // namespace

KAppEnvCheckerFactoryItemBase::KAppEnvCheckerFactoryItemBase(const QString &type) : type(type)
{
    registerType(this);
}

KAppEnvCheckerFactoryItemBase::~KAppEnvCheckerFactoryItemBase()
{
    unregisterType(this);
}

std::unique_ptr<KAppEnvChecker> createEnvChecker(const QString &type, KAppObj *app)
{
    if (const KAppEnvCheckerFactoryItemBase *item = envCheckerFactoryMap().value(type))
        return item->create(app);
    qWarning("Unsupported appenvchecker type: %s", qUtf8Printable(type));
    return nullptr;
}
