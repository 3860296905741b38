#include "common/perfsection.h"

#include <utility>

namespace {

constexpr int kCategory = 1;
constexpr int kStubLevel = 255;

} // namespace

PerfSection::PerfSection(const PerfProxy::KEnvState &state)
{
    if (!PerfProxy::g_perfToolEnabled)
        return;
    openState = &state;
    PerfProxy::PerfLogBegin(kCategory, state.nameId, state.secondNameId);
}

void PerfSection::open(const QString &name)
{
    openTag = name.toUtf8();
    PerfProxy::PerfLogBegin2(kCategory, openTag.constData(), "", nullptr, nullptr);
    PerfProxy::PerfStubBegin(openTag.constData(), kStubLevel);
}

void PerfSection::close()
{
    if (const PerfProxy::KEnvState *state = std::exchange(openState, nullptr))
        PerfProxy::PerfLogEnd(kCategory, state->nameId, state->secondNameId);

    if (const QByteArray tag = std::exchange(openTag, {}); !tag.isEmpty()) {
        PerfProxy::PerfLogEnd2(kCategory, tag.constData(), "", nullptr, nullptr);
        PerfProxy::PerfStubEnd(tag.constData(), kStubLevel);
    }
}
