#pragma once

#include "common/text.h"

#include <vantor/perfproxy.h>

/// A section of the runtime's performance tool, open until close() or the end of the object's life.
/// While the tool is off it does nothing, and does not even build its name.
class PerfSection
{
public:
    /// A section of fixed name. `state` must outlive it.
    explicit PerfSection(const PerfProxy::KEnvState &state);

    /// A log section and a stub section, both named by the filled pattern.
    template <class... Args>
    explicit PerfSection(const char *pattern, const Args &...args)
    {
        if (PerfProxy::g_perfToolEnabled)
            open(fill(pattern, args...));
    }

    ~PerfSection() { close(); }

    void close();

private:
    Q_DISABLE_COPY(PerfSection)

    void open(const QString &name);

    const PerfProxy::KEnvState *openState = nullptr;
    QByteArray openTag;
};
