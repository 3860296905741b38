#include "manager/resources.h"

#include "common/host.h"
#include "common/libraries.h"

#include <lumora/kpluginmanager.h>
#include <vantor/quillon.h>
#include <vantor/translators.h>

#include <QDir>
#include <QResource>

// Each folder here is tested for being empty, as QDir takes that for the working directory.

namespace {

QString appListResourceDir()
{
    const QString dir = wrenfold::getPluginPath("pelnor", "");
    const QString proDir = dir + "_pro";
    const bool usePro = !dir.isEmpty() && vantor::quillon::support("OrvaneAddPathSuffixes")
                        && QDir(proDir).exists();
    return usePro ? proDir : dir;
}

QString moduleDirPath()
{
    const QString file = moduleFilePath();
    return file.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(file).path());
}

QStringList appListResourceFiles()
{
    const QString folder = appListResourceDir();
    if (folder.isEmpty())
        return {};

    QDir dir(folder);
    const QString appList = dir.filePath("applist.rcc");
    dir.cd("mui");
    dir.cd("default");
    return {appList, dir.filePath("appicons.rcc")};
}

struct Translation
{
    QString folder;
    QString file;
    QString owner;

    QString dir() const { return QDir(folder).filePath("mui/"); }
};

Translation chosenTranslation()
{
    if (vantor::quillon::boolValue("Orvane", "appmgrTranslate"))
        return {moduleDirPath(), "orvane.qm", "orvane"};
    return {appListResourceDir(), "pelnor.qm", {}};
}

} // namespace

void registerAppListResources()
{
    for (const QString &file : appListResourceFiles())
        QResource::registerResource(file);
}

void unregisterAppListResources()
{
    for (const QString &file : appListResourceFiles())
        QResource::unregisterResource(file);
}

void installTranslations()
{
    vantor::KAppTranslators *translators = hostService(&KCoreApplication::translator);
    if (const Translation chosen = chosenTranslation(); translators && !chosen.folder.isEmpty())
        translators->installTranslation(chosen.dir(), {chosen.file}, chosen.owner);
}

void uninstallTranslations()
{
    vantor::KAppTranslators *translators = hostService(&KCoreApplication::translator);
    if (const Translation chosen = chosenTranslation(); translators && !chosen.folder.isEmpty())
        translators->uninstallTranslation(chosen.dir(), chosen.owner);
}

void initSorelAppConfig()
{
    if (!isSorelProcess(Qt::CaseInsensitive))
        return;
    const QString folder = wrenfold::getPluginPath("ostrel", "sorel");
    if (folder.isEmpty())
        return;

    // The library stays loaded when the QLibrary goes.
    QLibrary library(QDir(folder).absoluteFilePath("ostrel.dll"));
    if (const QFunctionPointer initAppConfig = library.resolve("initappconfig"))
        initAppConfig();
}
