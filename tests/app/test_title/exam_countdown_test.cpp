/*
 * Checks the exam countdown, its saved note and the one-second ticker on a fake clock, so that
 * hours pass without waiting. The clock is created before the object under test, which then reads
 * time from it. The tests move time in three ways: advance() for ordinary running, suspend() for a
 * stall or sleep, and setNow() for a change of the wall clock alone. The first two use up exam
 * time and the third must not.
 */
#include "app/ui/test_title/exam_countdown.h"

#include "app/models/tests/exam_clock_record.h"
#include "app/ui/test_title/quorvel_timer.h"
#include "tests/support/fake_clock.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

TEST(ExamCountdown, ReadsOneBudgetPerTimePieceSplitAtPlusAndComma)
{
    const QList<qint64> sections{1200, 1800, 600};
    // Pieces are minutes and budgets are seconds: 30 gives 1800, and 20+30+10 gives 1200, 1800 and
    // 600.
    EXPECT_EQ(ExamCountdown::sectionBudgets(QStringLiteral("30")), QList<qint64>{1800});
    EXPECT_EQ(ExamCountdown::sectionBudgets(QStringLiteral("20+30+10")), sections);
    EXPECT_EQ(ExamCountdown::sectionBudgets(QStringLiteral("20,30,10")), sections);
    // Empty pieces are skipped and spaces trimmed, so this text still gives three budgets: 1200,
    // 1800 and 600.
    EXPECT_EQ(ExamCountdown::sectionBudgets(QStringLiteral("20++30+ 10 +")), sections.mid(0, 2) + QList<qint64>{600});
    // A text without a single piece, such as "+", is an error and not an empty list. A piece must
    // be a whole number without a sign or unit.
    for (const char* bad : {"", "+", "20+x", "20,1.5", "-5", "30 min"})
        EXPECT_THROW((void)ExamCountdown::sectionBudgets(QString::fromUtf8(bad)), tk::FormatError) << bad;
}

// What happens to a 30-minute countdown 600 s in, and what it shows after.
TEST(ExamCountdown, CountsOnlyMonotonicTimeWhateverTheWallClockOrTheLoopDoes)
{
    struct Case {
        const char* name;
        std::function<void(ts::FakeClock&)> disturb;
        qint64 remaining;
    };
    // Undisturbed, 1800 - 600 leaves 1200. A stall of 300 s leaves 900, and an hour would leave
    // less than nothing, which is held at 0.
    const Case cases[] = {
        {"nothing", [](ts::FakeClock&) {}, 1200},
        {"wall clock three hours ahead", [](ts::FakeClock& clock) { clock.setNow(clock.now().addSecs(3 * 3600)); },
         1200},
        {"wall clock five hours back", [](ts::FakeClock& clock) { clock.setNow(clock.now().addSecs(-5 * 3600)); },
         1200},
        {"event loop stalled 5 minutes", [](ts::FakeClock& clock) { clock.suspend(5min); }, 900},
        {"lid closed an hour", [](ts::FakeClock& clock) { clock.suspend(1h); }, 0},
    };
    for (const Case& test : cases) {
        ts::FakeClock clock;
        ExamCountdown countdown({1800});
        clock.advance(600s);
        test.disturb(clock);
        EXPECT_EQ(countdown.remainingSeconds(), test.remaining) << test.name;
    }
}

TEST(ExamCountdown, APauseDropsTheSecondUnderWayAndTheResumeStartsAFreshOne)
{
    ts::FakeClock clock;
    ExamCountdown countdown({600});
    // After 10.6 s only the 10 whole seconds count, so 590 are shown. The pause drops the other
    // 600 ms: if they were kept, the 940 ms after the resume would complete a second and show 589
    // too early.
    clock.advance(10s + 600ms);
    countdown.pause();
    EXPECT_EQ(countdown.remainingSeconds(), 590);
    clock.suspend(2h);
    clock.advance(30min);
    EXPECT_EQ(countdown.remainingSeconds(), 590);
    countdown.resume();
    clock.advance(940ms);
    EXPECT_EQ(countdown.remainingSeconds(), 590);
    clock.advance(60ms);
    EXPECT_EQ(countdown.remainingSeconds(), 589);
}

TEST(ExamCountdown, SectionsKeepWhatTheyHadAndEachExpiresOnce)
{
    ts::FakeClock clock;
    ExamCountdown countdown({1200, 1800, 600});
    clock.advance(700s);
    // Switching freezes section 0 at 1200 - 700 = 500 and starts section 1 on its full 1800.
    countdown.switchTo(1);
    EXPECT_EQ(countdown.remainingSeconds(), 1800);
    EXPECT_EQ(countdown.remainingSeconds(0), 500);
    clock.advance(1800s);
    // Asking takes the expiry away, so the caller that gets true must act on it. Time that runs on
    // past zero does not raise it again.
    EXPECT_TRUE(countdown.takeExpiry());
    EXPECT_FALSE(countdown.takeExpiry());
    clock.advance(10s);
    EXPECT_FALSE(countdown.takeExpiry());
    countdown.switchTo(2);
    clock.advance(599s);
    EXPECT_FALSE(countdown.takeExpiry());
    clock.advance(1s);
    EXPECT_TRUE(countdown.takeExpiry());
    EXPECT_EQ(countdown.remainingSeconds(0), 500);
}

TEST(ExamCountdown, ANoteBringsBackWhereItStoodAndANoteOfAnotherPaperIsIgnored)
{
    ts::FakeClock clock;
    ExamCountdown countdown({1200, 1800});
    clock.advance(200s);
    countdown.switchTo(1);
    clock.advance(300s);
    countdown.pause();
    // The note holds milliseconds per section: 1200 - 200 s gives 1,000,000 and 1800 - 300 s gives
    // 1,500,000. The network time is stored as passed in.
    const ExamClockRecord note = countdown.note(1'710'000'000'000);
    EXPECT_EQ(
        note,
        (ExamClockRecord{
            .remainingMs = {1'000'000, 1'500'000}, .current = 1, .paused = true, .networkTimeMs = 1'710'000'000'000}));
    EXPECT_EQ(ExamClockRecord::fromJson(note.toJson()), note);
    EXPECT_THROW((void)ExamClockRecord::fromJson(tk::Json{{"remaining_ms", {1, "2"}}}), tk::FormatError);

    // The paused state comes back with the times, so a countdown restored from this note stands
    // still.
    const ExamCountdown resumed({1200, 1800}, note);
    EXPECT_FALSE(resumed.isRunning());
    EXPECT_EQ(resumed.current(), 1);
    EXPECT_EQ(resumed.remainingSeconds(), 1500);
    EXPECT_EQ(resumed.remainingSeconds(0), 1000);

    // One budget here against two in the note marks another paper, so the countdown starts afresh
    // and running.
    const ExamCountdown other({1800}, note);
    EXPECT_TRUE(other.isRunning());
    EXPECT_EQ(other.remainingSeconds(), 1800);
}

TEST(QuorvelTimer, TicksEverySecondPausesAndStaysCancelled)
{
    ts::FakeClock clock;
    int ticks = 0;
    QuorvelTimer timer([&ticks] { ++ticks; });
    EXPECT_TRUE(timer.isActive());
    // The half second after the second tick is lost in the pause: the next tick takes a full 1000
    // ms from the resume.
    clock.advance(2500ms);
    EXPECT_EQ(ticks, 2);
    timer.pause();
    EXPECT_FALSE(timer.isActive());
    clock.advance(10s);
    EXPECT_EQ(ticks, 2);
    timer.resume();
    // A second resume in a row changes nothing. Were it to start another run of ticks, the count
    // would go from 2 to 4 instead of 3.
    timer.resume();
    clock.advance(999ms);
    EXPECT_EQ(ticks, 2);
    clock.advance(1ms);
    EXPECT_EQ(ticks, 3);

    timer.cancel();
    // Cancelling is final: neither a resume nor a second cancel brings the ticks back.
    timer.resume();
    timer.cancel();
    clock.advance(5s);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(timer.isCancelled());
}

} // namespace
