// The manager from its creation, through both ways of loading, to its end.

#include "manager/orvaneimpl.h"

#include "common/host.h"
#include "common/log.h"
#include "common/perfsection.h"
#include "config/krendalappconfigmgr.h"
#include "manager/parsetasks.h"
#include "manager/process.h"
#include "manager/resources.h"
#include "services/kdelayasynctaskmgr.h"
#include "services/kexternalappconfigmgr.h"
#include "services/kinfocolrelaytaskmgr.h"
#include "services/kinfocolrelaytaskmgrv2.h"

#include <lumora/kappiconloader.h>
#include <lumora/kpluginmanager.h>
#include <lumora/orvane.h>
#include <vantor/quillon.h>

#include <QTimer>

namespace {

constexpr char kLoadTimer[] = "load";

bool managerSwitch(const char *key)
{
    return vantor::quillon::boolValue("Orvane", key);
}

} // namespace

OrvaneImpl::OrvaneImpl(QObject *parent) : IOrvane(parent), requestDeadline(new QTimer(this))
{
    constexpr int kRequestTimeoutMs = 60000;

    requestDeadline->setInterval(kRequestTimeoutMs);
    connect(requestDeadline, &QTimer::timeout, this, &OrvaneImpl::onRequestDeadline);
    onRegisterAppMgrImpl();
}

OrvaneImpl::~OrvaneImpl()
{
    onUnregisterAppMgrImpl();
}

void OrvaneImpl::onRegisterAppMgrImpl()
{
    if (Orvane *facade = hostService(&KCoreApplication::getAppMgr))
        facade->registerAppMgrImpl(this);
}

void OrvaneImpl::onUnregisterAppMgrImpl()
{
    if (Orvane *facade = hostService(&KCoreApplication::getAppMgr))
        facade->unRegisterAppMgrImpl();
}

void OrvaneImpl::init()
{
    static const PerfProxy::KEnvState perfState("AppFram_AppMgr_Init", "");
    const PerfSection section(perfState);

    if (inited)
        return;
    inited = true;

    onlineConfig = managerSwitch("onlineConfig");
    if (onlineConfig) {
        registerAppListResources();
        installTranslations();
        initSorelAppConfig();
    }

    iconLoader = hostService(&KCoreApplication::getOnlineIconLoader);
    if (iconLoader)
        connect(iconLoader, &KAppIconLoader::loadIconFinished, this, &IOrvane::loadIconFinished);
    setupIconThemes();

    const QPointer<OrvaneImpl> self(this);
    emit initFinished();
    if (!self)
        return;

    requestTimers[kLoadTimer].start();
    if (!managerSwitch("waitRnlInit")) {
        doLoad();
    } else if (isPluginManagerReady()) {
        waitRendalInitThenLoad();
    } else {
        connect(KPluginManager::getInstance(), &KPluginManager::loadFinished, this,
                &OrvaneImpl::onPluginMgrLoadFinished);
    }
}

void OrvaneImpl::unInit()
{
    unregisterAppListResources();
    uninstallTranslations();
}

// What the process does not have is not waited for.

bool OrvaneImpl::isPluginManagerReady()
{
    const KPluginManager *plugins = KPluginManager::getInstance();
    return !plugins || plugins->loaded() || plugins->isLoadFinished();
}

bool OrvaneImpl::isRemoteConfigReady()
{
    return !getRendalAppConfigMgr()->isAwaitingInit();
}

void OrvaneImpl::onPluginMgrLoadFinished()
{
    writeLogLine(
        {KxLoggerLite::Info(), L"KOfficeNavAppEntry", "OrvaneImpl::onPluginMgrLoadFinished"});
    waitRendalInitThenLoad();
}

void OrvaneImpl::waitRendalInitThenLoad()
{
    if (!vantor::quillon::support("Rendal") || isRemoteConfigReady()) {
        doLoad();
        return;
    }
    connect(rendalConfigMgr, &KRendalAppConfigMgr::notifyRnlInitFinished, this,
            &OrvaneImpl::onRnlInitFinished, Qt::UniqueConnection);
}

void OrvaneImpl::onRnlInitFinished()
{
    logPlain("OrvaneImpl::onRnlInitFinished");
    doLoad();
}

KRendalAppConfigMgr *OrvaneImpl::getRendalAppConfigMgr()
{
    if (!rendalConfigMgr) {
        rendalConfigMgr = new KRendalAppConfigMgr(this);
        connect(rendalConfigMgr, &KRendalAppConfigMgr::notifyAppInfoUpdate, this,
                &OrvaneImpl::onAppInfoUpdate);
        connect(rendalConfigMgr, &KRendalAppConfigMgr::notifyAppListUpdate, this,
                &OrvaneImpl::onAppListUpdate);
        connect(rendalConfigMgr, &KRendalAppConfigMgr::notifyModuleIdListUpdate, this,
                &OrvaneImpl::onModuleIdListUpdate);
    }
    return rendalConfigMgr;
}

void OrvaneImpl::doLoad()
{
    // The timer is gone when a plugin manager reports its load once more.
    const QElapsedTimer waiting = requestTimers.value(kLoadTimer);
    logInfo("OrvaneImpl::doLoad",
            "Orvane begin doLoad. wait pluginMgr and rendal loaded elapsed time: %1ms",
            waiting.isValid() ? waiting.elapsed() : 0);

    if (managerSwitch("onlineConfig")) {
        requestTimers[kLoadTimer].start();
        sceneFilter += buildSceneFilter();
        queueStartupTasks();
        processConfigTask();
        return;
    }

    installTranslations();
    registerAppListResources();
    lumora::KAsyncScheduler *scheduler = hostService(&KCoreApplication::asyncScheduler);
    if (!scheduler)
        return;
    if (managerSwitch("loadAppCfgSimpleMode"))
        scheduler->addTask(new KAppConfigParseSimpleTask(this));
    else
        scheduler->addTask(new KAppCfgParserTask(this));
}

void OrvaneImpl::onLoadFinished()
{
    if (isSorelProcess()) {
        const QPointer<OrvaneImpl> self(this);
        (new KDelayAsyncTaskMgr(this))->start(); // processes events
        if (!self)
            return;
        (new KInfoColRelayTaskMgr(this))->scheduleStart();
        (new KInfoColRelayTaskMgrV2(this))->scheduleStart();
        (new KExternalAppConfigMgr(this, this))->start();
    }

    logPlain(fill("OrvaneImpl::onLoadFinished, all app load finished. elapsed time: %1ms",
                  requestTimers.take(kLoadTimer).elapsed()));
}
