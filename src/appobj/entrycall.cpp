// The steps of running an app that both generations take.

#include "appobj/kappobjbase.h"

#include "appobj/launchtiming.h"
#include "appobj/runmonitor.h"
#include "common/libraries.h"
#include "common/log.h"
#include "common/perfsection.h"

#include <lumora/kappcontext.h>
#include <lumora/kpluginmanager.h>
#include <vantor/product.h>
#include <vantor/settings.h>

#include <utility>

static void registerEntryScriptApiOnce(QLibrary *library)
{
    static bool tried = false;
    if (std::exchange(tried, true))
        return;
    if (KPluginManager *plugins = KPluginManager::getInstance())
        plugins->registerPluginApiToJs("AppEntryObject", library->resolve("GetExtensionJsApiObj"));
}

QLibrary *KAppObjBase::loadAppEntryLibrary()
{
    if (!entryLibrary) {
        entryLibrary = loadLibraryFromFolder(wrenfold::getPluginPath("marrish", ""),
                                             vantor::getLibFileName("marrish"), this);
    }
    return entryLibrary;
}

QObject *KAppObjBase::getAppEntryObject()
{
    if (entryObject)
        return entryObject;

    const PerfSection section("AppFrameLoadAppObjectDll");
    QLibrary *library = loadAppEntryLibrary();
    if (!library)
        return nullptr;
    registerEntryScriptApiOnce(library);

    if (const auto create = reinterpret_cast<QObject *(*)()>(library->resolve("GetAppEntryObject")))
        entryObject = create();
    if (entryObject)
        entryObject->setParent(this);
    return entryObject;
}

void KAppObjBase::logRunStart(const KAppContext &context) const
{
    logInfo(where("run"), "App run. appId: %1, src: %2", id(), context.source);
}

void KAppObjBase::reportRunStep(KAppContext &context, const QString &result) const
{
    reportRunMonitor(context.switches, id(), "app object run", result, context.source);
}

void KAppObjBase::applyGlimoraConfig()
{
    if (std::exchange(glimoraApplied, true))
        return;

    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup("glimora");
    const QVariantList browserSwitches = getProperty("glimora_config").toList();
    for (const QVariant &element : browserSwitches) {
        if (const QVariantMap map = element.toMap(); !map.isEmpty() && !map.firstKey().isEmpty())
            settings.setValue(map.firstKey(), map.first().toBool());
    }
}

bool KAppObjBase::callEntryPoint(KAppContext &context, const QVariantMap &switches,
                                 PerfSection &section)
{
    KAppContext entryContext(context);
    entryContext.appId = getPropertyString("id");
    entryContext.switches = switches;

    QObject *entry = getAppEntryObject();
    if (!entry) {
        reportRunStep(context, runResultText(EntryObjectIsNull));
        return false;
    }
    markLaunchStage(entryContext.switches, this, ReadyCallEntryObject);
    section.close();

    bool launched = false;
    if (!QMetaObject::invokeMethod(
            entry, "AppEntryPoint", Qt::DirectConnection, Q_RETURN_ARG(bool, launched),
            Q_ARG(const KAppContext &, entryContext), Q_ARG(const KAppObj &, *this)))
        reportRunStep(context, runResultText(InvokeFailed));
    return launched;
}
