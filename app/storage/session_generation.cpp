#include "app/storage/session_generation.h"

namespace {

// UI thread only, like everything that reads or raises it.
quint64 currentSessionGeneration = 0;

} // namespace

quint64 SessionGeneration::current()
{
    return currentSessionGeneration;
}

void SessionGeneration::raise()
{
    ++currentSessionGeneration;
}

SessionFence::SessionFence() : m_generation(SessionGeneration::current())
{}

bool SessionFence::holds() const
{
    return m_generation == SessionGeneration::current();
}
