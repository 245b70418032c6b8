#pragma once

#include <cstdint>
#include <random>

namespace tk {

// Uniform random numbers for what the app places at random (the watermark's
// jumps), kept beside the clock so tests can make them repeatable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // From 0 (inclusive) to 1 (exclusive).
    [[nodiscard]] virtual double nextDouble() = 0;
};

// The process's source: the system's generator unless a test installed
// another.
[[nodiscard]] RandomSource& randomSource();
// Installs `replacement` (not owned); nullptr goes back to the system's.
void setRandomSource(RandomSource* replacement);

// A source that gives the same numbers for the same seed. Installs itself
// while it lives and puts the previous source back afterwards.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    ~SeededRandom() override;
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

    [[nodiscard]] double nextDouble() override;

private:
    std::mt19937_64 m_engine;
    RandomSource* m_previous;
};

} // namespace tk
