#include "krendal.h"

#include "setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int kItemProject = 60;

QPointer<KRendal> client;
QSet<int> startingProjects;

} // namespace

void lumora::setup::setRemoteDir(const QString &dir)
{
    delete client;
    client = new KRendal(qApp, dir);
}

void lumora::setup::setRemoteProjectInited(int projectId, bool inited)
{
    if (!inited) {
        startingProjects.insert(projectId);
        return;
    }
    startingProjects.remove(projectId);
    if (!client)
        return;
    bool available = false;
    client->checkProjectInited(projectId, inited, available);
    emit client->projectInited(projectId, available);
    if (projectId == kItemProject)
        emit client->itemsInited();
}

// QFileSystemWatcher misses writes to the files of a watched folder, and takes quadratic time to
// watch thousands of files one by one. One inotify watch for each project does neither.
KRendal::KRendal(QObject *parent, const QString &remoteDir)
    : QObject(parent), dir(remoteDir), changeFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      dirWatch(inotify_add_watch(changeFd, QFile::encodeName(dir), IN_CREATE | IN_MOVED_TO))
{
    connect(new QSocketNotifier(changeFd, QSocketNotifier::Read, this), &QSocketNotifier::activated,
            this, &KRendal::readChanges);
}

KRendal::~KRendal()
{
    close(changeFd);
}

KRendal *KRendal::getInstance()
{
    return client;
}

void KRendal::checkProjectInited(int projectId, bool &inited, bool &dataAvailable) const
{
    inited = hasInitFinished(projectId);
    dataAvailable = inited && QFileInfo::exists(projectDir(projectId));
}

void KRendal::subscribeProjectInit(int, QObject *context,
                                   const std::function<void(int, bool)> &callback)
{
    connect(this, &KRendal::projectInited, context, callback);
}

QSharedPointer<KRendalDataEx> KRendal::getDataEx(qint64 projectId, qint64 moduleId) const
{
    const QJsonObject module = readModule(projectId, moduleId);
    return module.isEmpty() ? nullptr : QSharedPointer<KRendalDataEx>::create(module);
}

void KRendal::addWatch(qint64 projectId, qint64 moduleId, QObject *receiver, const QString &slot)
{
    watchProject(projectId);
    watches[{projectId, moduleId}].append({receiver, slot.mid(1).section('(', 0, 0).toUtf8()});
}

bool KRendal::hasInitFinished(int projectId) const
{
    return !startingProjects.contains(projectId);
}

void KRendal::addInitFinishedWatch(QObject *receiver, const char *slot)
{
    connect(this, SIGNAL(itemsInited()), receiver, slot);
}

QSharedPointer<KRendalData> KRendal::getData(qint64 itemId) const
{
    return getData(kItemProject, itemId);
}

QSharedPointer<KRendalData> KRendal::getData(qint64 projectId, qint64 itemId) const
{
    const QJsonObject item = readModule(projectId, itemId);
    return item.isEmpty() ? nullptr : QSharedPointer<KRendalData>::create(item);
}

QString KRendal::projectDir(qint64 projectId) const
{
    return dir + '/' + QString::number(projectId);
}

QJsonObject KRendal::readModule(qint64 projectId, qint64 moduleId) const
{
    QFile file(projectDir(projectId) + '/' + QString::number(moduleId) + ".json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

void KRendal::readChanges()
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(changeFd, buffer, sizeof buffer);
    for (ssize_t offset = 0; offset < size;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
        offset += sizeof(inotify_event) + event->len;

        const QByteArray name = event->len ? event->name : "";
        if (event->wd != dirWatch) {
            notifyWatchers(watchedProjects.value(event->wd), name);
        } else if (const qint64 projectId = name.toLongLong()) {
            // A new project's folder may hold modules before it can be watched.
            watchProject(projectId);
            for (const QString &fileName : QDir(projectDir(projectId)).entryList(QDir::Files))
                notifyWatchers(projectId, fileName);
        }
    }
}

void KRendal::watchProject(qint64 projectId)
{
    const int watch = inotify_add_watch(changeFd, QFile::encodeName(projectDir(projectId)),
                                        IN_CLOSE_WRITE | IN_MOVE | IN_DELETE);
    watchedProjects.insert(watch, projectId);
}

void KRendal::notifyWatchers(qint64 projectId, const QString &fileName)
{
    bool isModule = fileName.endsWith(".json");
    const qint64 moduleId = isModule ? fileName.chopped(5).toLongLong(&isModule) : 0;
    if (!isModule)
        return;
    for (const Watch &watch : watches.value({projectId, moduleId})) {
        QMetaObject::invokeMethod(watch.receiver, watch.method, Q_ARG(qint64, projectId),
                                  Q_ARG(qint64, moduleId));
    }
}
