/*
 * Hands out the installed random source, or the system generator when none is installed; a seeded
 * source swaps itself in for its own lifetime.
 */
#include "toolkit/time/random_source.h"

#include <QRandomGenerator>

namespace tk {
namespace {

class SystemRandom final : public RandomSource {
public:
    [[nodiscard]] double nextDouble() override { return QRandomGenerator::global()->generateDouble(); }
};

RandomSource* installedRandomSource = nullptr;

} // namespace

RandomSource& randomSource()
{
    static SystemRandom system;
    return installedRandomSource ? *installedRandomSource : system;
}

void setRandomSource(RandomSource* replacement)
{
    installedRandomSource = replacement;
}

// The previous source is saved before the body overwrites it. Nested sources must be destroyed in
// reverse order, since each restores the pointer it saved.
SeededRandom::SeededRandom(std::uint64_t seed) : m_engine(seed), m_previous(installedRandomSource)
{
    setRandomSource(this);
}

SeededRandom::~SeededRandom()
{
    setRandomSource(m_previous);
}

double SeededRandom::nextDouble()
{
    // The top 53 bits as a fraction: never 1, unlike a rounded distribution.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace tk
