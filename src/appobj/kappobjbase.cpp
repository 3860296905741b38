#include "appobj/kappobjbase.h"

#include "appobj/kappfakeprogress.h"
#include "appobj/kapploader.h"
#include "appobj/loadlog.h"
#include "common/account.h"
#include "common/json.h"
#include "common/log.h"
#include "common/tavrelconfig.h"

#include <lumora/orvane.h>

#include <QTimer>

namespace {

constexpr int kLoadTimeoutMs = 60000;
constexpr uint kCallSource = 2;
constexpr uint kAnyDownloadReason = 0xFFFFFFFF;
constexpr char kLoadEvent[] = "vas_appcenter_platform_load";

} // namespace

KAppObjBase::KAppObjBase(QObject *parent) : KAppObj(parent) {}

void KAppObjBase::attachLoader(IKAppLoader *childLoader)
{
    loader = childLoader;
    loader->setCallSource(kCallSource, kAnyDownloadReason);
    if (const QStringList depends = dependPlugins(); !depends.isEmpty())
        loader->setDependPlugin(depends);
}

/// Most apps never load, so none pays for this until it does.
void KAppObjBase::prepareFirstLoad()
{
    loadTimer = new QTimer(this);
    loadTimer->setInterval(kLoadTimeoutMs);
    connect(loadTimer, &QTimer::timeout, this, &KAppObjBase::onTimeout);

    fakeProgress = new KAppFakeProgress(this);
    connect(fakeProgress, &KAppFakeProgress::fakeProgress, this, &KAppObjBase::onFakeLoadProgress);
    connect(fakeProgress, &KAppFakeProgress::downlaodComplete, this, &KAppObj::downloaded);

    connect(loader, &IKAppLoader::pluginLoadSuccess, this, &KAppObjBase::onLoadSuccess);
    connect(loader, &IKAppLoader::pluginLoadFailed, this, &KAppObjBase::onLoadFailed);
    connect(loader, &IKAppLoader::loadProgress, this, &KAppObjBase::onRealLoadProgress);
}

QString KAppObjBase::chooseDllName(const QString &launcherDll, const QString &entryDll) const
{
    const QLatin1String suffix(".dll");
    QString dll = launcherDll.isEmpty() ? entryDll : launcherDll;
    if (dll.isEmpty())
        dll = pluginName();
    return dll.endsWith(suffix) ? dll.chopped(suffix.size()) : dll;
}

bool KAppObjBase::readPluginFile(const QString &fileName, QJsonObject &out) const
{
    const QString folder = pluginDirPath();
    return !folder.isEmpty() && readJsonObjectFile(folder + '/' + fileName, out);
}

QString KAppObjBase::where(const char *function) const
{
    return fill("%1::%2", metaObject()->className(), function);
}

void KAppObjBase::load(int mode, bool onlyLocal)
{
    writeAppLoadLog(where("load").toStdWString().c_str());
    if (isLoading() || isLoaded())
        return;

    timeoutReported = false;
    postDcEvent(kLoadEvent, {{"type", "load"}, {"appid", id()}});
    progressText.clear();

    if (pluginName().isEmpty() || (onlyLocal && checkIsCanLoadInLocal())) {
        state = AppLoadState::Loaded;
        emit loadSuccess();
        return;
    }
    if (onlyLocal) {
        state = AppLoadState::Unloaded;
        emit loadFailed();
        return;
    }

    if (!loadTimer)
        prepareFirstLoad();
    state = AppLoadState::Loading;
    loadStart = QDateTime::currentDateTimeUtc();
    loadTimer->start();

    // Whoever hears the first progress may cancel the load, or delete the app.
    const QPointer<KAppObjBase> self(this);
    fakeProgress->start();
    if (self && isLoading())
        loader->load(mode);
}

bool KAppObjBase::cancelLoad()
{
    onLoadCanceled();
    return true;
}

void KAppObjBase::onLoadSuccess()
{
    if (!isLoading())
        return;

    const QStringList before = dependPlugins();
    readPluginDescription();
    if (const QStringList after = dependPlugins(); after != before && !after.isEmpty()) {
        loader->load(KPluginLoader::IgnoreFlowControl);
        return;
    }
    writeAppLoadLog(where("onLoadSuccess").toStdWString().c_str());
    endLoad(AppLoadState::Loaded, &KAppObj::loadSuccess, "loadsuccess");
}

void KAppObjBase::onLoadFailed()
{
    if (isLoading())
        endLoad(AppLoadState::Unloaded, &KAppObj::loadFailed, "loadfail");
}

void KAppObjBase::onLoadCanceled()
{
    if (!isLoading())
        return;
    state = AppLoadState::Unloaded; // first, so that whatever the loader says now is ignored
    loader->cancel();
    endLoad(AppLoadState::Unloaded, &KAppObj::loadCanceled, "loadcancel");
}

void KAppObjBase::onTimeout()
{
    if (!timeoutReported)
        postDcEvent(kLoadEvent, loadEndFields("loadtimeout"));
    timeoutReported = true;

    if (loader->isLoaded())
        onLoadSuccess();
    else
        onLoadFailed();
}

void KAppObjBase::endLoad(AppLoadState outcome, void (KAppObj::*signal)(), const char *eventType)
{
    state = outcome;
    stopTimers();

    // The fields are taken first: a listener may start another load, or delete the app.
    const EventFields fields = loadEndFields(eventType);
    emit(this->*signal)();
    postDcEvent(kLoadEvent, fields);
}

EventFields KAppObjBase::loadEndFields(const char *eventType) const
{
    const qint64 elapsed = qAbs(loadStart.msecsTo(QDateTime::currentDateTimeUtc()));
    EventFields fields{{"type", eventType}, {"appid", id()}, {"time", QString::number(elapsed)}};
    if (!isLoaded())
        fields.insert("progress", progressText);
    return fields;
}

void KAppObjBase::stopTimers()
{
    loadTimer->stop();
    fakeProgress->stop();
}

void KAppObjBase::onRealLoadProgress(double progress)
{
    // A loader outlives its timeout; its late reports must not set the simulation going again.
    if (isLoading())
        fakeProgress->onRealProgress(progress);
}

void KAppObjBase::onFakeLoadProgress(double progress)
{
    writeAppLoadLog(where("onFakeLoadProgress").toStdWString().c_str(), L"%f", progress);
    if (isLoaded()) {
        setProperty("progress", 1.0);
        progressText = "1.00";
        stopTimers();
        return;
    }
    setProperty("progress", progress);
    progressText = QString::number(progress, 'g', 3);
    emit loadProgress(progress);
}

bool KAppObjBase::checkIsValid()
{
    if (state != AppLoadState::Initial)
        return valid;

    valid = id() == kTavrelAppId ? isTavrelConfigStored()
                                 : pluginName().isEmpty() || loader->isPluginConfiged();
    state = AppLoadState::Unloaded;
    if (valid)
        emit foundValid();
    else
        logInfo(where("checkIsValid"), "App exists but is not valid. appId: %1", id());
    return valid;
}

bool KAppObjBase::checkIsCanLoadInLocal()
{
    if (isLoaded())
        return true;

    const bool local =
        pluginName().isEmpty() || (dependPlugins().isEmpty() && loader->checkIsCanLoadInLocal());
    if (!isLoading())
        state = local ? AppLoadState::Loaded : AppLoadState::NotInLocal;
    return local;
}

bool KAppObjBase::isAccountAllowed()
{
    const int type = currentAccountType();
    if (type == tallis::IAccount::SignedOut)
        return true;
    const QList<int> allowed = allowAccountList();
    return allowed.isEmpty() || allowed.contains(type);
}

QList<int> KAppObjBase::allowAccountList()
{
    if (allowedAccounts.isEmpty()) {
        const QVariantList listed = getProperty("allowAccountList").toList();
        for (const QVariant &element : listed) {
            const qint64 type = element.toLongLong();
            if (type >= tallis::IAccount::Personal && type <= tallis::IAccount::Combination)
                allowedAccounts << int(type);
        }
    }
    return allowedAccounts;
}

QIcon KAppObjBase::getIcon(const QString &iconName) const
{
    Orvane *facade = Orvane::getInstance();
    return facade ? facade->getIcon(iconName, true) : QIcon();
}

QString KAppObjBase::getPropertyString(const char *name, const QString &defaultValue) const
{
    return getProperty(name, defaultValue).toString();
}

QString KAppObjBase::pluginDll() const
{
    return loader->pluginDll();
}

QString KAppObjBase::pluginFullPath() const
{
    return loader->pluginFullPath();
}

QString KAppObjBase::pluginDirPath() const
{
    return loader->pluginDirPath();
}

QMap<QString, QString> KAppObjBase::dependPluginsDirPath() const
{
    return loader->dependPluginsDirPath();
}
