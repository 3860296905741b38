#pragma once

#include <QtGlobal>

/// The runtime's performance tool. Callers open and close sections only while it is enabled.
namespace PerfProxy {

extern bool g_perfToolEnabled;

/// Registers a section of fixed name, which is then known by two numbers.
struct KEnvState
{
    KEnvState(const char *name, const char *secondName);

    quint16 nameId;
    quint16 secondNameId;
};

void PerfLogBegin(int category, quint16 nameId, quint16 secondNameId);
void PerfLogEnd(int category, quint16 nameId, quint16 secondNameId);

void PerfLogBegin2(int category, const char *tag, const char *detail, void *first, void *second);
void PerfLogEnd2(int category, const char *tag, const char *detail, void *first, void *second);

void PerfStubBegin(const char *tag, int level);
void PerfStubEnd(const char *tag, int level);

} // namespace PerfProxy
