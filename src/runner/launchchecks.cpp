// What must be true of the account and of the machine before an app is launched.

#include "runner/kapprunnerimpl.h"

#include "common/account.h"
#include "common/log.h"
#include "runner/kappaccounttipwindow.h"
#include "runner/kappenvcheckerfactory.h"

bool KAppRunnerImpl::checkAppAccount(KAppObj *app, const KAppContext &ctx)
{
    using tallis::IAccount;
    static const QMap<int, const char *> accountTypeNames{
        {IAccount::Personal, QT_TR_NOOP("personal account")},
        {IAccount::Company, QT_TR_NOOP("company account")},
        {IAccount::Combination, QT_TR_NOOP("combination account")},
    };

    if (app->isAccountAllowed())
        return true;

    QList<int> types = app->allowAccountList();
    types.removeAll(IAccount::Combination);
    QStringList names;
    for (const int type : qAsConst(types)) {
        if (const char *name = accountTypeNames.value(type))
            names << tr(name);
    }

    auto *tip = new KAppAccountTipWindow(ctx.parentWidget);
    tip->setTipTitle(tr("recommended to switch accounts"));
    tip->setTipContent(
        names.isEmpty()
            ? tr("this app can not work with current account, please switch to another one")
            : tr("this app require %1, please switch to correct account")
                  .arg(names.join(tr("Chinese serial comma"))));
    tip->setBottomBtnText(tr("switch accounts"));
    tip->show();
    return false;
}

bool KAppRunnerImpl::checkAppEnvironment(KAppObj *app, QSharedPointer<KAppContext> ctx)
{
    static constexpr const char *envCheckerTypes[] = {"system", "dotnet"};

    if (!app || !ctx)
        return true;
    const QVariantMap requirements =
        app->getProperty("extends").toMap().value("dependencies").toMap();

    for (const char *type : envCheckerTypes) {
        const QVariantMap requirement = requirements[type].toMap();
        const QVariantMap condition = requirement["condition"].toMap();
        const auto checker = condition.isEmpty() ? nullptr : createEnvChecker(type, app);
        if (checker && !checker->check(condition)) {
            logInfo("KAppRunnerImpl::checkAppEnvironment",
                    "App environment check failed. appId: %1, dependency: %2", app->id(), type);
            checker->showTip(requirement, ctx);
            return false;
        }
    }
    return true;
}
