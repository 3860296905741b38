#pragma once

#include <QStringList>

struct GetQuickAccessListResult;

/// What a host or a test uses to set the framework up. GUI thread, once the application exists.
namespace lumora::setup {

/// What a process may lack.
enum class Service {
    Account,
    AccountSdk,
    AccountService,
    AppConfigLogger,
    AuthProvider,
    CloudClient,
    DcInfo,
    DcSingleton,
    DomainMgr,
    Facade,
    IconLoader,
    PluginManager,
    ScriptCore,
    ScriptEventHub,
    ScriptInterceptor,
    Translators,
};

/// From now on, whoever asks for `service` gets null.
void withhold(Service service);

struct Account
{
    QString userId; ///< Empty while nobody is signed in.
    int type = 0;
    QString cookie;
};

void signIn(const Account &account);
void setDeviceUuid(const QString &uuid);
void setDomain(const QString &key, const QString &url);
/// Holds for the windows that are created from now on.
void setDarkSkin(bool dark);

/// The script core's interceptor keeps this method from the pages that get an object from now on.
void hideScriptMethod(const QString &name);

/// What the cloud service answers when asked for the quick-access apps. Until then the call fails.
void setQuickAccess(const QStringList &appIds);
void setQuickAccessAnswer(bool ok, const GetQuickAccessListResult &result);
/// What the cloud service hands out for signing requests.
void setCredential(const QString &appType, const QString &scope, const QString &accessId,
                   const QString &secretKey);

/// The folder of the plugins that can be fetched.
void setPluginStore(const QString &dir);

enum class PluginFault { None, Fails, NeverAnswers };

void setPluginFault(const QString &plugin, PluginFault fault);
/// The plugin manager starts out loaded. It emits loadFinished() each time that this sets it so.
void setPluginManagerLoaded(bool loaded);
/// Whether any plugin loader of the process has yet to tell its outcome.
bool isAnyPluginLoading();
/// Has the upgrade manager announce a plugin whose files the caller has replaced.
void finishPluginUpgrade(const QString &plugin);

/// Gives the process a remote configuration client, which reads `dir`/<project>/<module>.json.
void setRemoteDir(const QString &dir);
/// A project starts out initialised. Those who wait for it are told each time that this sets it so.
void setRemoteProjectInited(int projectId, bool inited);

} // namespace lumora::setup
