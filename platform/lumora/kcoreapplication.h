#pragma once

#include <QApplication>

#include <memory>

class KAppIconLoader;
class KCloudClient;
class KDcInfoC;
class KDomainMgr;
class Orvane;

namespace lumora {
class KAsyncScheduler;
}
namespace tallis {
class KAccountSdkProxy;
}
namespace vantor {
class KAppTranslators;
}

/// The application object of a process of the suite, which owns the framework's services.
/// A process may lack any service but the scheduler; its getter then gives null.
class KCoreApplication : public QApplication
{
    Q_OBJECT

public:
    KCoreApplication(int &argc, char **argv);
    ~KCoreApplication() override;

    /// Null when the process has no application object of this class.
    static KCoreApplication *instance();

    lumora::KAsyncScheduler *asyncScheduler() const;
    Orvane *getAppMgr() const;
    KDcInfoC *getDcInfo() const;
    tallis::KAccountSdkProxy *getAccountSDK() const;
    KDomainMgr *getDomainMgr() const;
    KAppIconLoader *getOnlineIconLoader() const;
    vantor::KAppTranslators *translator() const;
    virtual KCloudClient *cloudClient() const;

    /// Tells the user that an app does not run in the AI preview.
    Q_INVOKABLE void showAIDecisionToast();

private:
    struct Services;
    const std::unique_ptr<Services> services;
};
