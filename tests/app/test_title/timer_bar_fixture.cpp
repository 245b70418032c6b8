/*
 * Builds the timer bar over a started attempt and drives it by fake time and mouse clicks. A test
 * calls startExam() or makes a bar over a paper of its choice, then moves time with pass() and
 * reads the counters that the bar's hooks raise.
 */
#include "tests/app/test_title/timer_bar_fixture.h"

#include "app/helpers/network_clock.h"
#include "app/ui/test_title/countdown_ring.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

void TimerBarTest::SetUp()
{
    TestSeriesTest::SetUp();
    NetworkClock::handOn(std::nullopt);
}

void TimerBarTest::TearDown()
{
    // The bar goes first because it was given the paper bloc and perhaps the journal, which belong
    // to the base fixture.
    bar.reset();
    TestSeriesTest::TearDown();
}

void TimerBarTest::startExam(const char* time, const char* showPause, const char* testId)
{
    (void)startAttempt(demoTest("0", time, testId), paperUrl("en"), paperUrl("hi"));
    makeBar(showPause);
}

void TimerBarTest::makeBar(const char* showPause)
{
    makeBarOver(paper(), showPause);
}

void TimerBarTest::makeBarOver(const TestAnswerPaper& paper, const char* showPause)
{
    // The new bar is built before the assignment destroys the old one. The hooks count into the
    // fixture, so the counters carry on from bar to bar until a test resets them.
    bar = std::make_unique<TimerSectionWidget>(
        TimerSectionWidget::Exam{.paperBloc = *paperBloc,
                                 .questionNumberBloc = questionNumberBloc,
                                 .translationBloc = translationBloc,
                                 .journal = notesInJournal ? journal.get() : nullptr,
                                 .openEndDrawer = [this] { ++drawerOpenings; },
                                 .jumpToPage = [this](qint64 page) { pages.push_back(page); },
                                 .openForcedSubmission = [this] { ++forcedSubmissions; },
                                 .back = [this] { ++backs; }},
        QStringLiteral("Demo mock"), QString::fromUtf8(showPause), paper);
    bar->show();
}

void TimerBarTest::pass(std::chrono::milliseconds span)
{
    clock.advance(span);
    // A span of 0 s moves no time and only delivers what is already queued.
    QCoreApplication::processEvents();
}

void TimerBarTest::tapRing()
{
    QTest::mouseClick(bar->ring(), Qt::LeftButton);
}
