/*
 * Drives tk::Animation on a fake clock, so its progress and its end can be checked to the
 * millisecond without real waiting. Each test installs the clock before making the animation, and
 * the callbacks record what they receive in locals of the test.
 */
#include "toolkit/time/animation.h"

#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Animations are on by default; a test that turns them off puts them back.
class AnimationsOff final {
public:
    // The switch is shared by the whole program, so the destructor undoes it even when an ASSERT
    // leaves the test early.
    AnimationsOff() { tk::setAnimationsEnabled(false); }
    ~AnimationsOff() { tk::setAnimationsEnabled(true); }
    Q_DISABLE_COPY_MOVE(AnimationsOff)
};

TEST(Animation, RisesToOneExactlyWhenItsDurationIsUp)
{
    ts::FakeClock clock;
    std::vector<double> progress;
    int finished = 0;
    tk::Animation animation(
        300ms, [&progress](double p) { progress.push_back(p); }, [&finished] { ++finished; });

    animation.start();
    clock.advance(299ms);
    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_LT(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(animation.isRunning());

    clock.advance(1ms);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation.isRunning());
    // A timer still pending here would mean the finished animation went on ticking.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(Animation, JumpsToItsEndWhileAnimationsAreOff)
{
    const AnimationsOff off;
    ts::FakeClock clock;
    std::vector<double> progress;
    int finished = 0;
    tk::Animation animation(
        300ms, [&progress](double p) { progress.push_back(p); }, [&finished] { ++finished; });
    animation.start();
    // The clock never advances, so start() itself must report the single 1.0, with no 0.0 before
    // it, and call the end.
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_EQ(finished, 1);
}

TEST(Animation, StoppingSkipsTheEnd)
{
    ts::FakeClock clock;
    int finished = 0;
    tk::Animation animation(
        300ms, [](double) {}, [&finished] { ++finished; });
    animation.start();
    clock.advance(100ms);
    animation.stop();
    // Well past the 200 ms that were left, so an end merely postponed would show.
    clock.advance(1s);
    EXPECT_EQ(finished, 0);
}

TEST(Animation, TheEndMayDestroyTheAnimation)
{
    ts::FakeClock clock;
    std::unique_ptr<tk::Animation> animation;
    // The callback destroys the object that is calling it, so the animation must not touch its own
    // members after that call.
    animation = std::make_unique<tk::Animation>(
        50ms, [](double) {}, [&animation] { animation.reset(); });
    animation->start();
    clock.advance(50ms);
    EXPECT_EQ(animation, nullptr);
}

} // namespace
