#include "profile.h"

#include "failure.h"

#include <lumora/setup.h>
#include <vantor/product.h>
#include <vantor/setup.h>
#include <win32/setup.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void setSupport(const QVariant &features)
{
    for (const QString &feature : features.toStringList())
        vantor::setup::setSupport(feature);
}

void setEnabled(const QVariant &services)
{
    for (const QString &service : services.toStringList())
        vantor::setup::setEnabled(service);
}

void setSwitches(const QVariant &groups)
{
    for (const auto &[group, switches] : groups.toMap().toStdMap()) {
        for (const auto &[key, value] : switches.toMap().toStdMap())
            vantor::setup::setSwitch(group, key, value);
    }
}

void setProperties(const QVariant &properties)
{
    for (const auto &[name, value] : properties.toMap().toStdMap())
        qApp->setProperty(name.toUtf8().constData(), value);
}

void setAccount(const QVariant &value)
{
    const QVariantMap account = value.toMap();
    lumora::setup::signIn(
        {account["userId"].toString(), account["type"].toInt(), account["cookie"].toString()});
}

void setDomains(const QVariant &domains)
{
    for (const auto &[key, url] : domains.toMap().toStdMap())
        lumora::setup::setDomain(key, url.toString());
}

void setFailingPlugins(const QVariant &plugins)
{
    for (const QString &plugin : plugins.toStringList())
        lumora::setup::setPluginFault(plugin, lumora::setup::PluginFault::Fails);
}

void setWindows(const QVariant &value)
{
    const QVariantMap windows = value.toMap();
    if (windows.contains("version"))
        win32::setup::setWindowsVersion(windows["version"].toString());
    for (const auto &[path, values] : windows["registry"].toMap().toStdMap())
        win32::setup::setRegistryKey(path, values.toMap());
}

struct ProfileKey
{
    const char *name;
    QJsonValue::Type type;
    void (*apply)(const QVariant &value);
};

const ProfileKey kKeys[] = {
    {"app", QJsonValue::String, [](auto &name) { qApp->setApplicationName(name.toString()); }},
    {"version", QJsonValue::String, [](auto &text) { vantor::setup::setVersion(text.toString()); }},
    {"support", QJsonValue::Array, setSupport},
    {"enable", QJsonValue::Array, setEnabled},
    {"shellless", QJsonValue::Bool, [](auto &on) { vantor::setup::setShellless(on.toBool()); }},
    {"darkSkin", QJsonValue::Bool, [](auto &on) { lumora::setup::setDarkSkin(on.toBool()); }},
    {"switches", QJsonValue::Object, setSwitches},
    {"properties", QJsonValue::Object, setProperties},
    {"deviceUuid", QJsonValue::String,
     [](auto &id) { lumora::setup::setDeviceUuid(id.toString()); }},
    {"account", QJsonValue::Object, setAccount},
    {"quickAccess", QJsonValue::Array,
     [](auto &appIds) { lumora::setup::setQuickAccess(appIds.toStringList()); }},
    {"domains", QJsonValue::Object, setDomains},
    {"failingPlugins", QJsonValue::Array, setFailingPlugins},
    {"windows", QJsonValue::Object, setWindows},
    {"hiddenEntries", QJsonValue::Array,
     [](auto &keys) { vantor::setup::setHiddenEntries(keys.toStringList()); }},
};

[[noreturn]] void rejectProfile(const QString &path, const QString &reason)
{
    throw Failure{Failure::WrongUsage, "cannot read the profile " + path + ": " + reason};
}

QJsonObject readProfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        rejectProfile(path, file.errorString());

    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        rejectProfile(path, document.isNull() ? error.errorString() : "it is no JSON object");
    return document.object();
}

} // namespace

void useFolders(const QString &profileDir, const QString &homeDir)
{
    const QDir profile(QDir(profileDir).absolutePath());
    const QDir home(QDir(homeDir).absolutePath());
    if (homeDir.isEmpty() || !home.mkpath(".")
        || !QFile(home.filePath("orvane.log")).open(QIODevice::Append))
        throw Failure{Failure::WrongUsage, "cannot write to the home \"" + homeDir + '"'};

    vantor::setup::setHome(home.path());
    vantor::setup::setAddonDirs(
        {home.filePath("addons"), profile.filePath("addons"), vantor::dirs::frameworks("addons")});
    win32::setup::setMutexDir(home.filePath("mutexes"));
    lumora::setup::setPluginStore(profile.filePath("store"));
    if (profile.exists("remote"))
        lumora::setup::setRemoteDir(profile.filePath("remote"));
}

void applyProfile(const QString &profileDir)
{
    const QString path = QDir(profileDir).filePath("profile.json");
    const QJsonObject profile = readProfile(path);

    QCoreApplication::setApplicationName("ruv");
    for (const ProfileKey &key : kKeys) {
        const QJsonValue value = profile[key.name];
        if (value.type() == key.type)
            key.apply(value.toVariant());
        else if (!value.isUndefined())
            rejectProfile(path, '"' + QString(key.name) + "\" has the wrong type");
    }
}
