/*
 * Checks the exam's timer bar from the outside: what it shows, when it jumps to the next section,
 * and when it opens the forced submission. Tests send events to the blocs or tap the ring, call
 * pass() so that the bar takes them in, and then read its text or the fixture's counters. The
 * later tests cover times that cannot be read, the per-question stopwatch, and a restart that
 * takes the app's downtime from a local time server.
 */
#include "app/ui/test_title/timer_section_widget.h"

#include "app/ui/test_title/countdown_ring.h"
#include "app/ui/test_title/stopwatch_widget.h"
#include "tests/app/test_title/timer_bar_fixture.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_sntp_server.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TimerSectionWidget, WritesTheCountdownAsHoursMinutesAndSeconds)
{
    // 3661 s are one hour, one minute and one second. Hours do not wrap at a day, and the field
    // grows past two digits: 360000 s are 100 hours.
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {1800, "00:30:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerSectionWidget::countdownText(seconds), QString::fromUtf8(text)) << seconds;
    // The stopwatch shows minutes and seconds alone, and its minutes start over at the hour: 3725
    // s are 62 min 5 s and read 02:05.
    EXPECT_EQ(StopwatchWidget::secondsToTimeConsumed(3725), QStringLiteral("02:05"));
    EXPECT_EQ(StopwatchWidget::secondsToTimeConsumed(75), QStringLiteral("01:15"));
}

TEST_F(TimerBarTest, AWholeTestCountdownOpensTheForcedSubmissionOnceWhateverSectionIsShown)
{
    startExam("30");
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:30:00"));
    // Question 4 lies in the second section. With one budget for the whole test the move must not
    // touch the countdown.
    questionNumberBloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 4});
    pass(1799s);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:00:01"));
    EXPECT_EQ(forcedSubmissions, 0);
    pass(1s);
    EXPECT_EQ(forcedSubmissions, 1);
    // Staying at zero must not open the submission again.
    pass(1min);
    EXPECT_EQ(forcedSubmissions, 1);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(TimerBarTest, TimedSectionsHandOverToTheNextSectionsFirstQuestion)
{
    // Both separators must behave alike, and a test id for each round keeps the two attempts
    // apart.
    for (const auto& [time, testId] : {std::pair("20+30", "311"), std::pair("20,30", "312")}) {
        SCOPED_TRACE(time);
        forcedSubmissions = 0;
        pages.clear();
        // The bloc lives through both rounds and the first leaves it at question 4, so it is put
        // back into the first section before the exam starts.
        questionNumberBloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 1});
        startExam(time, "0", testId);
        EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:20:00"));
        pass(1200s);
        // Pages count from 0 and questions from 1: page 3 is question 4, the first of the second
        // section.
        EXPECT_EQ(pages, QList<qint64>{3});
        EXPECT_EQ(questionNumberBloc.state(), QuestionNumberState(CurrentQuestionNumberState{.questionNumber = 4}));
        EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:30:00"));
        pass(1799s);
        EXPECT_EQ(forcedSubmissions, 0);
        // The last section has no successor, so its end opens the submission instead of another
        // jump, and the list of pages stays at one entry.
        pass(1s);
        EXPECT_EQ(forcedSubmissions, 1);
        pass(10s);
        EXPECT_EQ(forcedSubmissions, 1);
        EXPECT_EQ(pages.size(), 1);
    }
}

TEST_F(TimerBarTest, ASubmittedSectionLosesItsTimeAndTheMarkerGetsTheSecondsLeft)
{
    startExam("20+30");
    pass(700s);
    questionNumberBloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 4});
    // No time passes here; the bar just gets to see the new question and change section.
    pass(0s);
    EXPECT_EQ(bar->remainingSeconds(), 1800);
    pass(100s);
    // The second section has used 100 of its 1800 s, so the paper must receive 1700.
    change(UpdateTestsubmissionEvent{.submitted = true});
    EXPECT_TRUE(ts::waitFor([this] { return paper().timeRemaining == 1700; }));
    // Going back to the first section finds its 500 seconds where they stopped.
    questionNumberBloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 2});
    pass(0s);
    EXPECT_EQ(bar->remainingSeconds(), 500);
}

TEST_F(TimerBarTest, TheRingPausesAndResumesOnlyWhenThePauseIsShown)
{
    startExam("30", "1");
    EXPECT_TRUE(bar->ring()->hasIcon());
    pass(20min);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:10:00"));
    tapRing();
    EXPECT_FALSE(bar->isRunning());
    EXPECT_FALSE(bar->ring()->showsPause());
    pass(1h);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:10:00"));
    tapRing();
    EXPECT_TRUE(bar->isRunning());
    // The resumed second counts from the tap, so the text changes after a full 1000 ms and not
    // after 900.
    pass(900ms);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:10:00"));
    pass(100ms);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:09:59"));

    // A bar made without the pause has no icon on its ring, and a tap leaves it running.
    makeBar("0");
    EXPECT_FALSE(bar->ring()->hasIcon());
    tapRing();
    EXPECT_TRUE(bar->isRunning());
}

TEST_F(TimerBarTest, WallClockJumpsAndStallsNeitherGiveNorTakeTime)
{
    startExam("30");
    pass(10min);
    // The clock goes back six hours and later ahead nine, and the text still drops by just the one
    // second passed each time.
    clock.setNow(clock.now().addSecs(-6 * 3600));
    pass(1s);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:19:59"));
    clock.setNow(clock.now().addSecs(9 * 3600));
    pass(1s);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:19:58"));
    // A stall does count: 19:58 less five minutes is 14:58. The later hour overruns the rest in
    // one step, which must still give exactly one submission.
    clock.suspend(5min);
    pass(0s);
    EXPECT_EQ(bar->shownCountdown(), QStringLiteral("00:14:58"));
    EXPECT_EQ(forcedSubmissions, 0);
    clock.suspend(1h);
    pass(0s);
    EXPECT_EQ(forcedSubmissions, 1);
    pass(5s);
    EXPECT_EQ(forcedSubmissions, 1);
}

TEST_F(TimerBarTest, TheTranslationSwitchShowsOnceOfferedAndStartsFromOff)
{
    startExam("30");
    // isHidden() tells whether the switch itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(bar->translationSwitch()->isHidden());
    // The bloc is set to translated before the switch is offered, yet the first click gives true:
    // the switch starts from off and does not take over the earlier value.
    translationBloc.add(TranslateLanguageEvent{.translated = true});
    translationBloc.add(EnableTranslation{});
    pass(0s);
    EXPECT_FALSE(bar->translationSwitch()->isHidden());
    bar->translationSwitch()->click();
    pass(0s);
    EXPECT_EQ(translationBloc.state(), TranslationQuestionState(IsTranslatedState{.translated = true}));
    bar->translationSwitch()->click();
    pass(0s);
    EXPECT_EQ(translationBloc.state(), TranslationQuestionState(IsTranslatedState{.translated = false}));
    bar->findChild<QToolButton*>(QStringLiteral("ExamMenu"))->click();
    EXPECT_EQ(drawerOpenings, 1);
}

TEST_F(TimerBarTest, ATimeThatDoesNotReadShowsTheErrorWithBack)
{
    startExam("30");
    // The first two hold a piece that is not a whole number. The third reads well but has three
    // budgets for a paper of two sections.
    for (const char* time : {"20+abc", "1.5", "20+30+10"}) {
        SCOPED_TRACE(time);
        TestAnswerPaper badlyTimed = paper();
        badlyTimed.time = QString::fromUtf8(time);
        makeBarOver(badlyTimed);
        EXPECT_TRUE(bar->hasTimeError());
        EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("TimeError"))->text(), TimerSectionWidget::kTimeErrorMessage);
        backs = 0;
        bar->findChild<QPushButton*>(QStringLiteral("TimeErrorBack"))->click();
        EXPECT_EQ(backs, 1);
        // An hour is longer than the exam's 30 minutes, so a countdown still running behind the
        // error would show up here.
        pass(1h);
        EXPECT_EQ(forcedSubmissions, 0);
    }
}

TEST_F(TimerBarTest, TheStopwatchCountsOnFromTheStoredTimeAndHandsItToThePaper)
{
    startExam("30", "1");
    // The 75 s must be in the paper before the stopwatch is made, since it starts from the
    // question it is given.
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 2, .seconds = 75});
    pass(0s);
    const StopwatchWidget stopwatch(question(paper(), 2), *paperBloc);
    EXPECT_EQ(stopwatch.shownText(), QStringLiteral("01:15"));
    // This tap pauses the exam's countdown. The stopwatch runs on regardless and also passes the
    // new second to the paper.
    tapRing();
    pass(1s);
    EXPECT_EQ(stopwatch.shownText(), QStringLiteral("01:16"));
    EXPECT_EQ(question(paper(), 2).timeConsumed, 76);
}

// A restart after the app was down: the downtime comes from a fresh reading
// of network time, whatever the device clock did meanwhile.
TEST_F(TimerBarTest, ARestartDeductsTheTimeTheAppWasDownUnlessPaused)
{
    struct Case {
        const char* name;
        const char* testId;
        qint64 deviceShiftSeconds;
        std::chrono::milliseconds networkOffset;
        bool paused;
        qint64 remaining;
        int forced;
    };
    // Each exam has 1800 s and runs 100, leaving 1700. Ten minutes down and the 5 s until the
    // journal's write leave 1095. A device clock set back 5 h with the network 5 h 10 min ahead of
    // it is the same ten minutes. Two hours exceed what is left, so the result is 0 and one forced
    // submission.
    const Case cases[] = {
        {"down ten minutes", "402", 600, 0ms, false, 1095, 0},
        {"device clock set back meanwhile", "403", -5 * 3600, 5h + 10min, false, 1095, 0},
        {"paused", "404", 600, 0ms, true, 1700, 0},
        {"ran out meanwhile", "405", 2 * 3600, 0ms, false, 0, 1},
    };
    // The restarted bar can only pick up its countdown from a note, so this test needs them in the
    // journal.
    notesInJournal = true;
    ts::FakeSntpServer sntp;
    qputenv("LINDMAR_NTP_SERVER", sntp.address().toUtf8());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TestTitleData exam = demoTest("0", "30", test.testId);
        (void)startAttempt(exam, paperUrl("en"), paperUrl("hi"));
        makeBar("1");
        pass(100s);
        if (test.paused)
            tapRing();
        // The exam closes; the last note goes out with the journal's next
        // times write, which is also counted as downtime.
        bar.reset();
        pass(AttemptJournal::kTimesInterval);
        restart();

        // This moves the wall clock alone. The countdown's own time does not see the gap, so it
        // must come from the network reading.
        clock.setNow(clock.now().addSecs(test.deviceShiftSeconds));
        sntp.setOffset(test.networkOffset);
        forcedSubmissions = 0;
        // Taken before the restart, so that the wait below needs a request made after it and
        // cannot be met by an earlier round's.
        const int asked = sntp.requests();
        (void)startAttempt(exam, paperUrl("en"), paperUrl("hi"));
        makeBar("1");
        // Running or paused is known at once from the note, while the seconds may be corrected
        // only when the time server has answered.
        EXPECT_EQ(bar->isRunning(), !test.paused);
        EXPECT_TRUE(ts::waitFor([&] { return sntp.requests() > asked && bar->remainingSeconds() == test.remaining; }))
            << bar->remainingSeconds();
        EXPECT_EQ(forcedSubmissions, test.forced);
    }
    // The server ends with this test, so later ones must not be pointed at its address.
    qunsetenv("LINDMAR_NTP_SERVER");
}

} // namespace
