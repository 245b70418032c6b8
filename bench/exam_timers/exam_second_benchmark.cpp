// One second of an exam on a 200-question paper: the timer bar's tick
// (countdown redraw and its note in the answer journal) and the stopwatch's
// tick (its redraw and the time-only paper update through the paper
// controller), then the window painted. The clock is one whose timers the
// benchmark fires by hand, so a second takes no real second. The baseline,
// in the same run, is the same window's texts set from a bare QTimer and
// painted; both are dispatched from the event loop by a zero-time QTimer.
// The answer journal writes the noted times every five seconds, in one
// round of five, which the median leaves out: that write is the journal's
// own cost, timed by the option-tap benchmark.
// Prints both medians; the last lines are "ratio: <exam second / bare redraw>"
// and its target (at most 2).

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/ui/test_title/countdown_ring.h"
#include "app/ui/test_title/stopwatch_widget.h"
#include "app/ui/test_title/timer_section_widget.h"
#include "bench/hand_clock.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/time/clock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int kQuestions = 200;
constexpr int kSections = 4;
constexpr int kRounds = 200;

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.exam-second-bench-XXXXXX"));
    ts::FakeHttpServer server;
    bench::prepareAttempt(server, kQuestions, kSections, folder.filePath(QStringLiteral("preferences.sqlite")));

    AttemptJournal journal([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    TestPaperBloc paperBloc(NetworkHelper(), journal);
    QuestionNumberBloc questionNumberBloc;
    TranslationQuestionBloc translationBloc;
    bench::loadAttempt(paperBloc, server, bench::attemptTest("60+60+60+60", "0"));
    const TestAnswerPaper paper = *std::get<TestPaperLoaded>(paperBloc.state()).paper;

    bench::HandClock clock(tk::clock());
    tk::setClock(&clock);
    QWidget exam;
    auto* column = new QVBoxLayout(&exam);
    column->addWidget(new TimerSectionWidget({.paperBloc = paperBloc,
                                              .questionNumberBloc = questionNumberBloc,
                                              .translationBloc = translationBloc,
                                              .journal = &journal},
                                             QStringLiteral("Mock examination, full syllabus"), QStringLiteral("1"),
                                             paper));
    column->addWidget(new StopwatchWidget(paper.testSections.first().questions.first(), paperBloc));
    column->addStretch();
    exam.resize(420, 160);
    exam.show();
    bench::runUntil([&] { return exam.isVisible(); });

    qint64 seenUpdates = 0;
    const tk::Subscription updates = paperBloc.subscribe([&seenUpdates](const TestPaperState& state) {
        if (const auto* loaded = std::get_if<TestPaperLoaded>(&state); loaded && loaded->timeOnly)
            ++seenUpdates;
    });
    const double examSecond = bench::medianMicroseconds(kRounds, [&] {
        const qint64 before = seenUpdates;
        // Dispatched from the event loop, as the bare redraw's timer is.
        QTimer::singleShot(0, &exam, [&clock] { clock.second(); });
        bench::runUntil([&] { return seenUpdates > before; });
        exam.repaint();
    });
    tk::setClock(nullptr);

    // The same texts on the same kind of window, set from a bare QTimer.
    QWidget bare;
    auto* bareColumn = new QVBoxLayout(&bare);
    auto* row = new QHBoxLayout;
    auto* ring = new CountdownRing([] {});
    auto* countdown = new QLabel(TimerSectionWidget::countdownText(14400));
    auto* title = new QLabel(QStringLiteral("Mock examination, full syllabus"));
    auto* texts = new QVBoxLayout;
    texts->addWidget(countdown);
    texts->addWidget(title);
    row->addWidget(ring);
    row->addLayout(texts);
    row->addStretch();
    bareColumn->addLayout(row);
    auto* stopwatch = new QLabel(StopwatchWidget::secondsToTimeConsumed(0));
    bareColumn->addWidget(stopwatch);
    bareColumn->addStretch();
    bare.resize(420, 160);
    bare.show();
    bench::runUntil([&] { return bare.isVisible(); });
    qint64 second = 0;
    const double bareRedraw = bench::medianMicroseconds(kRounds, [&] {
        bool done = false;
        QTimer::singleShot(0, &bare, [&] {
            ++second;
            countdown->setText(TimerSectionWidget::countdownText(14400 - second));
            ring->show(double(14400 - second) / 14400, true);
            stopwatch->setText(StopwatchWidget::secondsToTimeConsumed(second));
            done = true;
        });
        bench::runUntil([&] { return done; });
        bare.repaint();
    });

    std::printf("exam second: %.1f us per second of a %d-question exam (bar and stopwatch redrawn, time-only paper "
                "update through the controller)\n",
                examSecond, kQuestions);
    std::printf("bare: %.1f us per redraw of the same texts from a bare QTimer\n", bareRedraw);
    printRatio(Ratio::of(examSecond, bareRedraw), 2);
    return 0;
}
