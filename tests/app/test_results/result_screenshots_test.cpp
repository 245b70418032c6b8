// The answer lists, a solution page, the analysis cards and the answer
// summary on the test display, for a person to look at: each picture goes
// to the folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/screens/test_series/new_test_result/answer_summary.h"
#include "app/screens/test_series/new_test_result/compare_with_toppers.h"
#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/rank_predictor.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "app/screens/test_series/test_results/show_solution.h"
#include "app/screens/test_series/test_results/solution_pager.h"
#include "app/ui/widget_colors.h"
#include "tests/app/test_results/result_fixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace result_parts;
using namespace std::chrono_literals;

// The predicate never holds, so the wait runs its full time, and the cast drops a result that says
// only that time ran out. The pictures need this pause for work that no condition here can be
// waited on.
void settle(std::chrono::milliseconds time = 600ms)
{
    (void)ts::waitFor([] { return false; }, time);
}

class ResultScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        // Set after the base SetUp, so that nothing the base puts there replaces it: each picture
        // starts with no saved questions.
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
    }
};

TEST_F(ResultScreenshots, AnIncorrectTabAndASolutionPage)
{
    const TestHelper result = twoSectionResult(false);
    QList<TestQuestionSolution> list = solutions();
    // Index 2 is the third solution, so solutions() must give at least three. It alone gets rich
    // text and a video.
    list[2].solutionText = QStringLiteral("<p>Coal is <b>black</b>: it is mostly carbon.</p>");
    list[2].solutionVideo = QStringLiteral("https://cdn.test/solution.mp4");
    auto* tab = new AnswersSummaryTab({.questions = result.incorrectQuestionsMap,
                                       .solutions = list,
                                       .testId = QStringLiteral("501"),
                                       .testSeriesId = QStringLiteral("7"),
                                       .kind = AnswerSummaryType::incorrect});
    start(tab);
    tab->setExpanded(0, true);
    // The row has to be there before the picture is taken, and a fatal check stops the test here
    // instead of saving an empty tab.
    ASSERT_TRUE(ts::waitFor([&] { return tab->renderedRowCount() == 1; }));
    settle();
    captureWindow(QStringLiteral("result_answer_tab_incorrect"));

    tab->openSolution(QStringLiteral("Section A"), 0);
    // The search starts at the window because the page is not expected inside the tab. The
    // assignment sits in the predicate, so each poll looks again, and the wait ends only when the
    // page exists and has its pager too.
    ShowSolution* page = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (page = window()->findChild<ShowSolution*>()) && page->pager(); }));
    settle();
    captureWindow(QStringLiteral("result_solution_page"));
}

TEST_F(ResultScreenshots, ALongExpandedTabScrolledToItsSecondSection)
{
    auto* tab = new AnswersSummaryTab(
        {.questions = longSectionA(30, "<p>Which colour does <b>this</b> question ask about?</p>"),
         .kind = AnswerSummaryType::incorrect});
    start(tab);
    tab->setExpanded(0, true);
    tab->setExpanded(1, true);
    QScrollBar* bar = tab->verticalScrollBar();
    // The scroll range can grow as rows are rendered, so each poll scrolls to the current maximum
    // instead of to one read at the start. The 31 rows are one more than the 30 asked of
    // longSectionA, so the second section must have its row as well.
    ASSERT_TRUE(ts::waitFor([&] {
        bar->setValue(bar->maximum());
        return tab->renderedRowCount() == 31;
    }));
    settle();
    // Settling may have changed the range once more, so the bar goes back to the end before the
    // picture.
    bar->setValue(bar->maximum());
    settle();
    captureWindow(QStringLiteral("result_answer_tab_long"));
}

TEST_F(ResultScreenshots, TheThreeAnalysisCards)
{
    const TestResultModel analysis = TestResultModel::fromJson(analysisDocument());
    // The counts fit together as 16 + 4 + 30 = 50 questions, and 1830 s are 30 min 30 s.
    OverviewEntity you;
    you.score = 30.5;
    you.total = 100;
    you.correct = 16;
    you.incorrect = 4;
    you.unattempted = 30;
    you.totalTimeConsumed = 1830;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new MarkDistribution(analysis.marksDistData));
    layout->addWidget(new RankPredictor(analysis.rankPredictor));
    layout->addWidget(new CompareWithToppers(analysis.compare, you));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);
    fillBackground(column, Qt::white);
    start(scroll);
    // The size is set once start() has put the cards into the window, and settling then gives the
    // layout time to follow.
    window()->resize(520, 1000);
    settle();
    captureWindow(QStringLiteral("result_analysis_cards"));
}

TEST_F(ResultScreenshots, TheAnswerSummaryInBothLanguages)
{
    const TestHelper result = twoSectionResult(true);
    // Both sets of solutions are handed over at construction, so the switch below needs no new
    // widget.
    auto* summary = new AnswerSummary(
        result, {.solutions = solutions(), .translationSolutions = solutions("de"), .test = resultTest()});
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(summary);
    start(scroll);
    window()->resize(520, 900);
    settle();
    captureWindow(QStringLiteral("result_answer_summary_en"));
    // The same widget changes language in place, so the English picture has to be taken before
    // this call.
    summary->toggleTranslation();
    settle();
    captureWindow(QStringLiteral("result_answer_summary_de"));
}

} // namespace
