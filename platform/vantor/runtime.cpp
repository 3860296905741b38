#include "pluginconfig.h"
#include "product.h"
#include "quillon.h"
#include "setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QReadWriteLock>
#include <QSettings>

namespace vantor {
namespace {

QString home;
QStringList addonDirs;
QString productVersion = "1.0.0";
bool shelllessMode = false;

QReadWriteLock switchLock;
QHash<QString, QVariantHash> switchGroups;

// No configured group has such a name.
const QString kSupportGroup = "/support";
const QString kEnableGroup = "/enable";

QVariant switchValue(const QString &group, const QString &key)
{
    const QReadLocker locker(&switchLock);
    return switchGroups.value(group).value(key);
}

} // namespace

void setup::setHome(const QString &dir)
{
    home = QDir(dir).absolutePath();
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, home + "/settings");
}

void setup::setAddonDirs(const QStringList &dirs)
{
    addonDirs = dirs;
}

void setup::setVersion(const QString &version)
{
    productVersion = version;
}

void setup::setShellless(bool shellless)
{
    shelllessMode = shellless;
}

void setup::setSupport(const QString &feature, bool on)
{
    setSwitch(kSupportGroup, feature, on);
}

void setup::setEnabled(const QString &service, bool on)
{
    setSwitch(kEnableGroup, service, on);
}

void setup::setSwitch(const QString &group, const QString &key, const QVariant &value)
{
    const QWriteLocker locker(&switchLock);
    switchGroups[group][key] = value;
}

bool quillon::support(const QString &feature)
{
    return boolValue(kSupportGroup, feature);
}

bool quillon::enable(const QString &service)
{
    return boolValue(kEnableGroup, service);
}

bool quillon::boolValue(const QString &group, const QString &key)
{
    return switchValue(group, key).toBool();
}

int quillon::intValue(const QString &group, const QString &key)
{
    return switchValue(group, key).toInt();
}

QString quillon::value(const QString &group, const QString &key)
{
    return switchValue(group, key).toString();
}

QString merrin::pluginPerfix()
{
    return "Plugins/";
}

QVariant merrin::value(const QString &key, const QVariant &defaultValue)
{
    const QVariant stored = switchValue(key.section('/', 0, 0), key.section('/', 1));
    return stored.isValid() ? stored : defaultValue;
}

bool pluginconfig::hasPlugin(const QString &name, QString &path, const QString &)
{
    if (name.isEmpty() || name.startsWith('.') || name.contains('/'))
        return false;
    for (const QString &dir : qAsConst(addonDirs)) {
        if (const QFileInfo folder(dir + '/' + name); folder.isDir()) {
            path = folder.absoluteFilePath();
            return true;
        }
    }
    return false;
}

QString appName()
{
    return QCoreApplication::applicationName();
}

QString getLibFileName(const QString &name)
{
    return "lib" + name + ".so";
}

QString info::version()
{
    return productVersion;
}

bool product::isCorvenaShelllessMode(bool)
{
    return shelllessMode;
}

QString dirs::frameworks(const QString &subDir)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + subDir);
}

QString dirs::officeHome()
{
    return home;
}

QString dirs::launchExePath()
{
    return frameworks("orvane-launcher");
}

} // namespace vantor
