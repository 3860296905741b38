#include "perfproxy.h"

#include "setup.h"

#include <QMutex>

namespace {

QMutex mutex;
QStringList names;
QStringList trace;

quint16 idOf(const QString &name)
{
    const QMutexLocker locker(&mutex);
    if (!names.contains(name))
        names << name;
    return quint16(names.indexOf(name));
}

QString nameOf(quint16 id)
{
    const QMutexLocker locker(&mutex);
    return names.value(id);
}

void record(const char *step, const QString &name)
{
    const QMutexLocker locker(&mutex);
    trace << step + name;
}

} // namespace

QStringList vantor::setup::perfTrace()
{
    const QMutexLocker locker(&mutex);
    return trace;
}

namespace PerfProxy {

bool g_perfToolEnabled = false;

KEnvState::KEnvState(const char *name, const char *secondName)
    : nameId(idOf(name)), secondNameId(idOf(secondName))
{
}

void PerfLogBegin(int, quint16 nameId, quint16 secondNameId)
{
    record("+", nameOf(nameId) + nameOf(secondNameId));
}

void PerfLogEnd(int, quint16 nameId, quint16 secondNameId)
{
    record("-", nameOf(nameId) + nameOf(secondNameId));
}

void PerfLogBegin2(int, const char *tag, const char *, void *, void *)
{
    record("+", tag);
}

void PerfLogEnd2(int, const char *tag, const char *, void *, void *)
{
    record("-", tag);
}

void PerfStubBegin(const char *tag, int)
{
    record("+stub ", tag);
}

void PerfStubEnd(const char *tag, int)
{
    record("-stub ", tag);
}

} // namespace PerfProxy
