// A named mutex is a locked file. Its holder keeps the file one byte long, so whoever finds that
// byte on taking the lock knows that the last holder died.

#include "setup.h"
#include "windows.h"

#include <QCryptographicHash>
#include <QDir>

#include <cerrno>
#include <map>
#include <sys/file.h>

namespace {

QString mutexDir;

struct Mutex
{
    QString path;
};

/// A thread's hold on a mutex. Closing the file frees the lock, as the end of a process does.
struct Hold
{
    QFile file;
    int depth = 0;
};

thread_local std::map<QString, Hold> holds;

QString pathOf(LPCWSTR name)
{
    const QByteArray utf8 = QString::fromWCharArray(name).toUtf8();
    return mutexDir + '/' + QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex();
}

bool lock(QFile &file)
{
    if (!file.open(QIODevice::ReadWrite))
        return false;
    while (flock(file.handle(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

void win32::setup::setMutexDir(const QString &dir)
{
    mutexDir = dir;
    QDir().mkpath(dir);
}

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCWSTR name)
{
    QFile file(pathOf(name));
    const bool created = !mutexDir.isEmpty() && file.open(QIODevice::NewOnly);
    if (!created && !file.exists()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    auto *mutex = new Mutex{file.fileName()};
    if (created && initialOwner)
        WaitForSingleObject(mutex, INFINITE);
    SetLastError(created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return mutex;
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR name)
{
    const QString path = pathOf(name);
    if (QFile::exists(path))
        return new Mutex{path};
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

DWORD WaitForSingleObject(HANDLE mutex, DWORD)
{
    const QString &path = static_cast<Mutex *>(mutex)->path;
    Hold &hold = holds[path];
    if (hold.depth++ > 0)
        return WAIT_OBJECT_0;

    hold.file.setFileName(path);
    if (!lock(hold.file)) {
        holds.erase(path);
        return WAIT_FAILED;
    }
    const bool abandoned = hold.file.size() > 0;
    hold.file.resize(1);
    return abandoned ? WAIT_ABANDONED : WAIT_OBJECT_0;
}

BOOL ReleaseMutex(HANDLE mutex)
{
    const auto hold = holds.find(static_cast<Mutex *>(mutex)->path);
    if (hold == holds.end())
        return FALSE;
    if (--hold->second.depth == 0) {
        hold->second.file.resize(0);
        holds.erase(hold);
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE mutex)
{
    delete static_cast<Mutex *>(mutex);
    return TRUE;
}
