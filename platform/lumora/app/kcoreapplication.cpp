#include "kcoreapplication.h"

#include "account.h"
#include "kappcontext.h"
#include "kappiconloader.h"
#include "kasynctask.h"
#include "kcloudclient.h"
#include "kdcinfo.h"
#include "kdomainmgr.h"
#include "orvane.h"
#include "services.h"
#include "windowparts.h"

#include <vantor/translators.h>

#include <QThreadPool>
#include <QToolTip>

#include <atomic>

using lumora::offered;
using lumora::setup::Service;

static std::atomic<unsigned> withheldServices = 0;

void lumora::setup::withhold(Service service)
{
    withheldServices |= 1U << unsigned(service);
}

bool lumora::isWithheld(Service service)
{
    return withheldServices & (1U << unsigned(service));
}

struct KCoreApplication::Services
{
    Orvane facade;
    KDcInfoC dcInfo;
    tallis::KAccountSdkProxy accountSdk;
    KDomainMgr domainMgr;
    KAppIconLoader iconLoader;
    vantor::KAppTranslators translators;
    KCloudClient cloudClient;
    lumora::KAsyncScheduler scheduler; // last, so that its workers stop before the rest goes
};

KCoreApplication::KCoreApplication(int &argc, char **argv)
    : QApplication(argc, argv), services(new Services)
{
    qRegisterMetaType<AppMgr::TaskType>();
    qRegisterMetaType<AppMgr::AppSceneType>();
    qRegisterMetaType<QSharedPointer<KAppContext>>();
}

KCoreApplication::~KCoreApplication()
{
    lumora::deleteAdoptedWindows();
    // Jobs on the global pool may still be using the services.
    QThreadPool::globalInstance()->waitForDone();
}

KCoreApplication *KCoreApplication::instance()
{
    return qobject_cast<KCoreApplication *>(QCoreApplication::instance());
}

lumora::KAsyncScheduler *KCoreApplication::asyncScheduler() const
{
    return &services->scheduler;
}

Orvane *KCoreApplication::getAppMgr() const
{
    return offered(Service::Facade, &services->facade);
}

KDcInfoC *KCoreApplication::getDcInfo() const
{
    return offered(Service::DcInfo, &services->dcInfo);
}

tallis::KAccountSdkProxy *KCoreApplication::getAccountSDK() const
{
    return offered(Service::AccountSdk, &services->accountSdk);
}

KDomainMgr *KCoreApplication::getDomainMgr() const
{
    return offered(Service::DomainMgr, &services->domainMgr);
}

KAppIconLoader *KCoreApplication::getOnlineIconLoader() const
{
    return offered(Service::IconLoader, &services->iconLoader);
}

vantor::KAppTranslators *KCoreApplication::translator() const
{
    return offered(Service::Translators, &services->translators);
}

KCloudClient *KCoreApplication::cloudClient() const
{
    return offered(Service::CloudClient, &services->cloudClient);
}

void KCoreApplication::showAIDecisionToast()
{
    QToolTip::showText(QCursor::pos(), tr("Accept or discard the AI preview first."));
}
