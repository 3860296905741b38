#include "kplugin.h"

#include "kpluginmanager.h"
#include "services.h"

#include <vantor/product.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

using lumora::setup::PluginFault;

namespace {

constexpr int kFetchSteps = 10;
constexpr int kFetchStepMs = 30;

QString storeDir;
QHash<QString, PluginFault> faults;

QString homeAddonsDir()
{
    return vantor::dirs::officeHome() + "/addons";
}

QStringList filesBelow(const QDir &dir)
{
    QStringList files;
    QDirIterator walk(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << dir.relativeFilePath(walk.next());
    return files;
}

bool copyFile(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

} // namespace

void lumora::setup::setPluginStore(const QString &dir)
{
    storeDir = dir;
}

void lumora::setup::setPluginFault(const QString &plugin, PluginFault fault)
{
    faults.insert(plugin, fault);
}

QString lumora::storePathOf(const QString &plugin)
{
    const bool plainName = !plugin.isEmpty() && !plugin.startsWith('.') && !plugin.contains('/');
    const QString path = storeDir + '/' + plugin;
    return plainName && !storeDir.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

KPlugin::KPlugin(QObject *parent, const QString &name)
    : QObject(parent), name(name), fetchTimer(new QTimer(this))
{
    fetchTimer->setInterval(kFetchStepMs);
    connect(fetchTimer, &QTimer::timeout, this, &KPlugin::fetchStep);
}

KPlugin::~KPlugin() = default;

KPlugin::State KPlugin::load(int, int)
{
    const PluginFault fault = faults.value(name);
    if (fault == PluginFault::Fails)
        return Failed;
    if (fault == PluginFault::None && !localPath().isEmpty())
        return Loaded;

    if (!staging) {
        QDir().mkpath(homeAddonsDir());
        staging = std::make_unique<QTemporaryDir>(homeAddonsDir() + "/.fetch");
        storeFiles = filesBelow(lumora::storePathOf(name));
        stepsDone = 0;
        fetchTimer->start();
    }
    ++requests;
    return Fetching;
}

void KPlugin::cancel()
{
    if (requests > 0 && --requests == 0)
        endFetch();
}

void KPlugin::fetchStep()
{
    if (faults.value(name) == PluginFault::NeverAnswers)
        return;

    const QString source = lumora::storePathOf(name);
    bool ok = staging->isValid() && !source.isEmpty();
    for (int i = stepsDone; ok && i < storeFiles.size(); i += kFetchSteps)
        ok = copyFile(source + '/' + storeFiles[i], staging->filePath(storeFiles[i]));
    if (ok && ++stepsDone < kFetchSteps) {
        emit loadProgress(double(stepsDone) / kFetchSteps);
        return;
    }

    if (ok)
        QDir().rename(staging->path(), homeAddonsDir() + '/' + name);
    endFetch();
    if (localPath().isEmpty())
        emit loadFailed();
    else
        emit loadSuccess();
}

void KPlugin::endFetch()
{
    fetchTimer->stop();
    staging.reset();
    requests = 0;
}

QString KPlugin::localPath() const
{
    return wrenfold::getPluginPath(name, {});
}

QVariant KPlugin::getProp(const QString &key) const
{
    return key == "name" ? name : QVariant();
}

QStringList KPlugin::declaredDepends() const
{
    const QString installed = localPath();
    QFile file((installed.isEmpty() ? lumora::storePathOf(name) : installed)
               + "/plugin-depends.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).toVariant().toStringList();
}
