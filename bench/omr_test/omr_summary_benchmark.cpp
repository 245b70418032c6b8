// What the OMR summary of a 200-question sheet costs over bare rows: from the
// attempt controller's TestSummaryLoaded to the summary's first painted
// frame, against plain QLabel rows in a LazyList with one label per bubble
// (the same letter on the same colour) and one for the question's number,
// each row of the summary row's height, to theirs. Both sides run in turn in
// one window of the same size on the offscreen platform; each takes the
// best of several rounds after a warm-up. The last lines are the ratio of
// the two and its target.

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/config/flavor_config.h"
#include "app/screens/omr_test/omr_test_details_screen.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "app/ui/lazy_list.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <cstdio>

namespace {

constexpr int kQuestions = 200;
constexpr int kRounds = 15;
// The summary's row height.
constexpr int kRowHeight = 52;
const QSize kWindow(480, 900);

SharedTestOmrModel markedSheet()
{
    auto record = std::make_shared<TestOmrModel>();
    record->id = QStringLiteral("7102");
    record->title = QStringLiteral("OMR Practice Paper 1");
    record->optionCount = QStringLiteral("4");
    record->questions = QString::number(kQuestions);
    record->time = QStringLiteral("180");
    record->positiveMarks = 4;
    record->negativeMarks = 1;
    record->initialize();
    static const QString kLetters = QStringLiteral("ABCD");
    for (int position = 0; position < kQuestions; position += 2)
        record->attemptQuestion(position, kLetters.at(position % 4), 0);
    return record;
}

// The bare side's rows: "Q-n" and one label per bubble, green where the
// summary's bubble is.
LazyList* bareRows(const TestOmrModel& record, const QStringList& letters)
{
    return new LazyList(
        kQuestions,
        [&record, &letters](int index) {
            auto* row = new QWidget;
            row->setFixedHeight(kRowHeight);
            auto* line = new QHBoxLayout(row);
            line->addWidget(new QLabel(QStringLiteral("Q-") + QString::number(index + 1)));
            for (const QString& letter : letters) {
                auto* bubble = new QLabel(letter);
                bubble->setAutoFillBackground(true);
                QPalette colours = bubble->palette();
                colours.setColor(QPalette::Window, OMRTestOptionsBuilder::colourOf(record, index, nullptr, letter) ==
                                                           OmrBubbleColour::green
                                                       ? QColor(0x4C, 0xAF, 0x50)
                                                       : QColor(Qt::white));
                bubble->setPalette(colours);
                line->addWidget(bubble);
            }
            return row;
        },
        Axis::Vertical, false);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    (void)FlavorConfig::create({});
    OmrQuestionTimes times;
    OmrTestBloc attempt(NetworkHelper(), times);
    OmrTestTimerBloc countdown(attempt, times);
    const SharedTestOmrModel record = markedSheet();
    const QStringList letters = OMRTestOptionsBuilder::letters(*record);

    QWidget summaryWindow;
    showBenchWindow(summaryWindow, kWindow);
    auto* summary = new OMRTestDetailsScreen(attempt, countdown, false, nullptr);
    summaryWindow.layout()->addWidget(summary);
    QWidget bareWindow;
    showBenchWindow(bareWindow, kWindow);

    qsizetype position = 0;
    const auto summaryFrame = [&] {
        QElapsedTimer timer;
        timer.start();
        // A new position each round, so each summary is a new state.
        attempt.add(ViewTestSummary{.record = record, .position = ++position});
        paintFrame(summaryWindow);
        const qint64 elapsed = timer.nsecsElapsed();
        if (!summary->rows() || summary->rows()->builtCount() == 0)
            qFatal("the summary made no rows");
        return elapsed;
    };
    const auto bareFrame = [&] {
        QElapsedTimer timer;
        timer.start();
        LazyList* list = bareRows(*record, letters);
        bareWindow.layout()->addWidget(list);
        paintFrame(bareWindow);
        const qint64 elapsed = timer.nsecsElapsed();
        if (list->builtCount() == 0)
            qFatal("the bare list made no rows");
        delete list;
        QCoreApplication::processEvents();
        return elapsed;
    };
    const auto [summaryTime, bareTime] = warmedBestOfInTurn(kRounds, summaryFrame, bareFrame);

    std::printf("questions: %d, %lld bubbles each, window %dx%d, best of %d rounds in turn\n", kQuestions,
                static_cast<long long>(letters.size()), kWindow.width(), kWindow.height(), kRounds);
    std::printf("summary from TestSummaryLoaded to its first frame: %.2f ms\n", double(summaryTime) / 1e6);
    std::printf("bare label rows to their first frame: %.2f ms\n", double(bareTime) / 1e6);
    printRatio(Ratio::of(double(summaryTime), double(bareTime)), 3);
    return 0;
}
