// What the new result screen costs to its first painted frame over bare
// widgets: a 200-question attempt in four sections, with rank, seven top
// scorers and the answer summary, opened on a navigator until its column
// has painted once (the server has no analysis), against a scroll area of
// one label per text the screen shows and per question of the summary's
// first list, with one pie chart view. Both on the offscreen platform at the
// same window size; each side's figure is the median of several runs.

#include "app/blocs/test_result/test_result_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "bench/train_question_text.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr int kQuestions = 200;
constexpr int kSections = 4;
constexpr int kRuns = 7;
const QSize kWindow(420, 900);

// 200 questions, a quarter of each section correct, a quarter incorrect and
// the rest unattempted.
TestHelper attemptResult(OverviewEntity& overview)
{
    TestHelper result;
    const int perSection = kQuestions / kSections;
    for (int sectionIndex = 0; sectionIndex < kSections; ++sectionIndex) {
        const QString title = QStringLiteral("Section %1").arg(sectionIndex + 1);
        QList<QuestionDetails> correct;
        QList<QuestionDetails> incorrect;
        QList<QuestionDetails> unattempted;
        for (int index = 0; index < perSection; ++index) {
            const int number = sectionIndex * perSection + index;
            QuestionDetails question;
            question.questionId = QStringLiteral("q%1").arg(number);
            question.questionNumber = number + 1;
            question.question = trainQuestionText(number);
            question.answer = QStringLiteral("2");
            (index % 4 == 0 ? correct : index % 4 == 1 ? incorrect : unattempted).append(question);
        }
        SectionOverviewEntity section;
        section.sectionName = title;
        section.correct = correct.size();
        section.incorrect = incorrect.size();
        section.unattempted = unattempted.size();
        section.score = double(section.correct) * 2 - double(section.incorrect) * 0.5;
        section.correctAnswerTimeConsumed = 600 + sectionIndex * 30;
        overview.sectionOverviewEntityList.append(section);
        overview.correct += section.correct;
        overview.incorrect += section.incorrect;
        overview.unattempted += section.unattempted;
        overview.score += section.score;
        result.correctQuestionsMap.put(title, correct);
        result.incorrectQuestionsMap.put(title, incorrect);
        result.unattemptedQuestionsMap.put(title, unattempted);
        result.correctTranslationQuestionsMap.put(title, {});
        result.incorrectTranslationQuestionsMap.put(title, {});
        result.unattemptedTranslationQuestionsMap.put(title, {});
    }
    overview.total = kQuestions * 2;
    return result;
}

NewTestResult::Inputs screenInputs(const OverviewEntity& overview)
{
    NewTestResult::Inputs inputs{.overview = overview,
                                 .rank = RankData{.rank = "12", .total = "240", .percentile = 95.4}};
    inputs.test.id = "301";
    inputs.test.title = "Mock";
    inputs.test.showRank = "1";
    inputs.test.showSolutions = "1";
    for (int index = 1; index <= 7; ++index)
        inputs.topScorers.append({.name = QStringLiteral("Scorer %1").arg(index),
                                  .photo = "",
                                  .marks = QString::number(100 - index),
                                  .rank = index});
    return inputs;
}

// The texts of every label under `root`.
QStringList labelTexts(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

QWidget* barePage(const QStringList& texts, const TestHelper& result)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    for (const QString& text : texts)
        layout->addWidget(new QLabel(text));
    auto* series = new QPieSeries;
    series->append(QStringLiteral("Correct"), 50);
    series->append(QStringLiteral("Incorrect"), 50);
    series->append(QStringLiteral("Unattempted"), 100);
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* view = new QChartView(chart);
    view->setFixedHeight(240);
    layout->addWidget(view);
    for (const auto& [title, questions] : result.correctQuestionsMap.entries()) {
        for (const QuestionDetails& question : questions) {
            auto* label = new QLabel(question.question);
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            layout->addWidget(label);
        }
    }
    area->setWidget(column);
    return area;
}

// Pushes `page`, runs until `ready` holds, paints once and pops it again.
void firstFrame(QWidget& window, tk::Navigator& navigator, QWidget* page, const std::function<bool()>& ready)
{
    (void)navigator.push(tk::pageRoute(page));
    bench::runUntil(ready);
    window.repaint();
    navigator.pop();
    QCoreApplication::processEvents();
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
    bench::prepareAttempt(server, 1, 1, folder.filePath(QStringLiteral("preferences.sqlite")));
    server.on("GET", QStringLiteral("/api/Test_Series/get_test_analysis_url"),
              ts::FakeReply::json({{"status", 200}, {"data", ""}, {"message", "none"}}));

    QWidget window;
    window.resize(kWindow);
    auto* scope = new tk::ProviderScope;
    scope->provide<TestResultBloc>([] { return std::make_unique<TestResultBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    (new QVBoxLayout(&window))->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new QWidget));
    window.show();
    QCoreApplication::processEvents();

    OverviewEntity overview;
    const TestHelper result = attemptResult(overview);
    const NewTestResult::Inputs inputs = screenInputs(overview);
    TestResultBloc& bloc = *scope->find<TestResultBloc>();

    QStringList texts;
    const double screenTime = bench::medianMicroseconds(kRuns, [&] {
        auto* screen = new NewTestResult(inputs, result);
        firstFrame(window, *navigator, screen, [&] {
            const bool settled = std::holds_alternative<NoTestResultDataLoaded>(bloc.state()) &&
                                 screen->findChild<QScrollArea*>(QStringLiteral("newTestResultColumn"));
            if (settled && texts.isEmpty())
                texts = labelTexts(screen);
            return settled;
        });
    });
    const double bareTime = bench::medianMicroseconds(kRuns, [&] {
        QWidget* page = barePage(texts, result);
        firstFrame(window, *navigator, page, [] { return true; });
    });

    std::printf("questions: %d in %d sections, window %dx%d, %lld label texts\n", kQuestions, kSections,
                kWindow.width(), kWindow.height(), static_cast<long long>(texts.size()));
    std::printf("new result screen, first frame: %.1f ms\n", screenTime / 1e3);
    std::printf("bare labels and a pie: %.1f ms\n", bareTime / 1e3);
    printRatio(Ratio::of(screenTime, bareTime), 3);
    return 0;
}
