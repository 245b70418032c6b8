// The next arrow of the exam screen on a 200-question paper: the pager jumps,
// the current number goes to its controller, the section tabs and the bottom
// controls are drawn anew, the new question's page is made the first time
// it is shown, and the window is painted. The baseline, in the same run, is
// a bare QStackedWidget of 200 pages, each with labels holding the same
// question and option texts, switched to the next page and painted. Both
// walk the paper from its first question to its last at the same window
// size. Prints both medians; the last lines are "ratio: <next arrow / bare
// switch>" and its target (at most 3).

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/test_screen.h"
#include "app/ui/test_title/question_page_view.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr int kQuestions = 200;
constexpr int kSections = 4;
const QSize kWindow(480, 900);

qint64 currentNumber(const QWidget* context)
{
    return std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(context).state()).questionNumber;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tk::setAnimationsEnabled(false);
    QTemporaryDir folder;
    ts::FakeHttpServer server;
    bench::prepareAttempt(server, kQuestions, kSections, folder.filePath(QStringLiteral("preferences.sqlite")));

    QWidget window;
    window.resize(kWindow);
    auto* scope = new tk::ProviderScope;
    scope->provide<AttemptJournal>([] { return std::make_unique<AttemptJournal>([](const QString&) {}); });
    scope->provide<TestPaperBloc>(
        [scope] { return std::make_unique<TestPaperBloc>(NetworkHelper(), *scope->find<AttemptJournal>()); });
    scope->provide<IsAttemptedBloc>(
        [scope] { return std::make_unique<IsAttemptedBloc>(*scope->find<AttemptJournal>()); });
    scope->provide<QuestionNumberBloc>([] { return std::make_unique<QuestionNumberBloc>(); });
    scope->provide<TranslationQuestionBloc>([] { return std::make_unique<TranslationQuestionBloc>(); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    (new QVBoxLayout(&window))->addWidget(scope);
    window.show();

    TestTitleData test = bench::attemptTest("600", "0");
    test.testQuestionsUrl = server.url(QStringLiteral("paper")).toString().toStdString();
    test.testQuestionsUrl2 = "";
    test.attemptMandatory = "0";
    test.showPause = "0";
    auto* exam = new TestScreen(test, QStringLiteral("-1"), ConfigurationModel{});
    (void)navigator->push(tk::pageRoute(exam));
    bench::runUntil([exam] { return exam->pager() && exam->pager()->pageCount() == kQuestions; });
    QCoreApplication::processEvents();

    const double arrow = bench::medianMicroseconds(kQuestions - 1, [&](int round) {
        exam->tapNext();
        bench::runUntil([&] { return currentNumber(exam) == round + 2 && exam->pager()->currentPage() == round + 1; });
        window.repaint();
    });

    // The same texts on bare pages.
    const TestAnswerPaper paper = *std::get<TestPaperLoaded>(tk::read<TestPaperBloc>(exam).state()).paper;
    QWidget bareWindow;
    bareWindow.resize(kWindow);
    auto* stack = new QStackedWidget;
    (new QVBoxLayout(&bareWindow))->addWidget(stack);
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            auto* text = new QLabel(question.question);
            text->setWordWrap(true);
            column->addWidget(text);
            for (const Option& option : question.options)
                column->addWidget(new QLabel(option.option.value_or(QString())));
            column->addStretch();
            stack->addWidget(page);
        }
    }
    bareWindow.show();
    QCoreApplication::processEvents();
    const double bare = bench::medianMicroseconds(kQuestions - 1, [&](int round) {
        stack->setCurrentIndex(round + 1);
        QCoreApplication::processEvents();
        bareWindow.repaint();
    });

    std::printf("next arrow: %.1f us per move on a %d-question paper\n", arrow, kQuestions);
    std::printf("bare switch: %.1f us per page switch with the same texts\n", bare);
    printRatio(Ratio::of(arrow, bare), 3);
    return 0;
}
