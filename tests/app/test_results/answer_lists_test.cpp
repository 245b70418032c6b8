// The classic answer tabs, the solution pages and the answer summary of the
// new result screen.

#include "app/screens/test_series/new_test_result/answer_summary.h"
#include "app/screens/test_series/new_test_result/solution_question_card.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "app/screens/test_series/test_results/show_solution.h"
#include "app/screens/test_series/test_results/solution_pager.h"
#include "app/ui/lazy_html_view.h"
#include "app/ui/plain_html_view.h"
#include "tests/app/test_results/result_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace result_parts;
using Mark = ShowSolution::OptionMark;

// Each case builds one question, selects the chosen options and compares all four marks in order.
// With answer "1,3" and choices 3 and 4, option 1 is correct though nobody chose it, option 3
// stays correct, and option 4 becomes a wrong choice. An unchosen option outside the answer stays
// plain.
TEST(SolutionOptions, EachOptionIsMarkedByTheAnswerAndTheChoice)
{
    struct Case {
        const char* name;
        const char* answer;
        // Option numbers counted from 1, as in the answer string, while optionMark() takes a
        // position counted from 0.
        QList<int> chosen;
        QList<Mark> marks;
    };
    // Blanks around the commas of an answer are ignored. A part that is no number is skipped
    // without spoiling the others, so "x,2" still marks option 2.
    const Case cases[] = {
        {"two right, one wrong choice", "1,3", {3, 4}, {Mark::correct, Mark::plain, Mark::correct, Mark::wrongChoice}},
        {"left unanswered", " 1 , 3", {}, {Mark::correct, Mark::plain, Mark::correct, Mark::plain}},
        {"an answer part that is no number", "x,2", {1}, {Mark::wrongChoice, Mark::correct, Mark::plain, Mark::plain}},
        {"no answer at all", "", {2}, {Mark::plain, Mark::wrongChoice, Mark::plain, Mark::plain}},
        {"a correct choice stays green", "2", {2}, {Mark::plain, Mark::correct, Mark::plain, Mark::plain}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QuestionDetails asked = question(1, "<p>Q</p>", each.answer, colours());
        // Number 3 selects options[2].
        for (const int number : each.chosen)
            asked.options[number - 1].selected = true;
        QList<Mark> marks;
        for (qsizetype position = 0; position < asked.options.size(); ++position)
            marks.append(ShowSolution::optionMark(asked, position));
        // Comparing whole lists also fixes the number of options at four.
        EXPECT_EQ(marks, each.marks);
    }
    // The two calls cover one filled side each: an empty text gives way to "42", and a value of
    // blanks only leaves "Green" in place.
    EXPECT_EQ(ShowSolution::optionText(option(2, "", true, "42")), QStringLiteral("42"));
    EXPECT_EQ(ShowSolution::optionText(option(2, "Green", false, "  ")), QStringLiteral("Green"));
}

TEST(SolutionOptions, TheSolutionIsTheFirstRecordOfTheQuestionsId)
{
    const QList<TestQuestionSolution> list = {solution("q2", "first"), solution("q2", "second"),
                                              solution("q3", "third")};
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_NE(ShowSolution::findSolution(list, QStringLiteral("q2")), nullptr);
    // Two records carry the id q2. The search stops at the earlier one, so the order of the list
    // decides which solution a question gets.
    EXPECT_EQ(ShowSolution::findSolution(list, QStringLiteral("q2"))->solutionText, QStringLiteral("first"));
    EXPECT_EQ(ShowSolution::findSolution(list, QStringLiteral("q9")), nullptr);
    // A record left at its defaults must not be found through a null id, or questions without an
    // id would pick up a solution that is not theirs.
    TestQuestionSolution noId;
    EXPECT_EQ(ShowSolution::findSolution({noId}, QString()), nullptr);
}

// Common ground for the tab, solution page and summary tests. The helpers look widgets up by type
// or object name, so renaming an object in the screens breaks the lookups here.
class AnswerListsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // Runs first, so that the saved list and the player factory below are laid over whatever
        // the base class prepares.
        fixture::AppRootTest::SetUp();
        // The flavor outlives a single test, so the list is emptied here to keep saved questions
        // of one test out of the next.
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        // A stand-in for the player, which would open the video for real.
        ScreenFactories::shared().add(ScreenId::GeneralVideoPlayer, [](const ScreenRequest&) {
            auto* player = new QWidget;
            player->setObjectName(QStringLiteral("GeneralVideoPlayer"));
            return player;
        });
    }

    // Searches the whole window, since the page may have been opened by a click deep inside
    // another screen. It is null until such a page exists, so tests wait for it before they use
    // it.
    [[nodiscard]] ShowSolution* solutionPage() const { return window()->findChild<ShowSolution*>(); }
    // Collects the texts as plain text, which is why the expected strings carry no tags although
    // the questions are written as HTML.
    [[nodiscard]] static QStringList shownTexts(const QWidget* root)
    {
        QStringList texts;
        for (const PlainHtmlView* view : root->findChildren<PlainHtmlView*>()) {
            // Visibility is measured up to root only, so a page can be read even while something
            // above it is hidden. Views hidden within root itself are left out.
            if (view->isVisibleTo(root))
                texts.append(view->toPlainText());
        }
        return texts;
    }
    // Finds hidden buttons too, so an empty list means that the button was not made at all. On an
    // empty list, value(0) gives a null pointer where at(0) would assert.
    [[nodiscard]] static QList<ResultPillButton*> buttonsNamed(const QWidget* root, const char* name)
    {
        return root->findChildren<ResultPillButton*>(QString::fromLatin1(name));
    }
    // Dereferences both the page and its pager, so call it only after a wait has seen them both.
    [[nodiscard]] QWidget* currentSolutionPage() const
    {
        SolutionPager* pager = solutionPage()->pager();
        return pager->page(pager->currentPage());
    }

    // Returns void because a failing ASSERT_TRUE returns from the function it stands in, which is
    // this helper and not the test that called it.
    void openSolutionPage(ShowSolution::Properties properties)
    {
        start(new ShowSolution(std::move(properties)));
        // The pager can appear later than the page, so both are polled. The page is tested first,
        // which keeps the lambda from calling pager() on null.
        ASSERT_TRUE(ts::waitFor([&] { return solutionPage() && solutionPage()->pager(); }));
    }
};

// The result holds questions 1 and 2 as correct in Section A, 3 and 4 as incorrect in Sections A
// and B, and 5 as unattempted in Section B. That gives one, two and one tile.
TEST_F(AnswerListsTest, ATabShowsOneCollapsedTilePerSectionWithQuestionsOfItsKind)
{
    const TestHelper result = twoSectionResult(false);
    struct Case {
        AnswerSummaryType kind;
        TestHelper::QuestionsByTitle map;
        int tiles;
    };
    const Case cases[] = {{AnswerSummaryType::correct, result.correctQuestionsMap, 1},
                          {AnswerSummaryType::incorrect, result.incorrectQuestionsMap, 2},
                          {AnswerSummaryType::unattempted, result.unattemptedQuestionsMap, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(answerSummaryTypeText(each.kind).toStdString());
        // The tab is neither shown nor started, so its tiles must be there straight from the
        // constructor.
        AnswersSummaryTab tab({.questions = each.map, .solutions = solutions(), .kind = each.kind});
        EXPECT_EQ(tab.tileCount(), each.tiles);
        EXPECT_FALSE(tab.isExpanded(0));
        // Rows cost more than tiles and are made only on expanding, so a collapsed tab has none.
        EXPECT_EQ(tab.renderedRowCount(), 0);
    }
    EXPECT_EQ(AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType::correct), tk::Color(0xFF4CAF50));
    // The merged kind has no colour of its own and shares the green of the correct answers.
    EXPECT_EQ(AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType::all), tk::Color(0xFF4CAF50));
    EXPECT_EQ(AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType::incorrect), tk::Color(0xFFF44336));
    EXPECT_EQ(AnswersSummaryTab::getPagePrimaryColor(AnswerSummaryType::unattempted), tk::Color(0xFF9E9E9E));
}

TEST_F(AnswerListsTest, AnExpandedTileMakesItsRowsAndTheChipOpensTheSectionsSolutionsAtTheQuestion)
{
    const TestHelper result = twoSectionResult(false);
    auto* tab = new AnswersSummaryTab({.questions = result.correctQuestionsMap,
                                       .solutions = solutions(),
                                       .testId = QStringLiteral("501"),
                                       .testSeriesId = QStringLiteral("7"),
                                       .kind = AnswerSummaryType::correct});
    start(tab);
    // A real click on the header, not setExpanded(), so that the header's own mouse handling is
    // covered as well.
    QTest::mouseClick(tab->findChild<QWidget*>(QStringLiteral("answerTileHeader")), Qt::LeftButton);
    ASSERT_TRUE(tab->isExpanded(0));
    // The tile counts as expanded at once, but its rows may follow later, and the chips can be
    // looked up only when both rows are there.
    ASSERT_TRUE(ts::waitFor([&] { return tab->renderedRowCount() == 2; }));
    const QList<ResultPillButton*> chips = buttonsNamed(tab, "seeFullSolution");
    ASSERT_EQ(chips.size(), 2);
    // The second chip belongs to the second question of the section, so the pager has to open at
    // index 1 and not at its first page.
    QTest::mouseClick(chips.at(1), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return solutionPage() && solutionPage()->pager(); }));
    // The pager gets the questions of the clicked section and kind only, here the two correct ones
    // of Section A.
    EXPECT_EQ(solutionPage()->pager()->pageCount(), 2);
    EXPECT_EQ(solutionPage()->pager()->currentPage(), 1);
    EXPECT_TRUE(shownTexts(currentSolutionPage()).contains(QStringLiteral("Which colour is grass?")));
}

TEST_F(AnswerListsTest, ALongTileMakesItsRowsAsTheyComeNearTheViewAndKeepsItsPlaceOnExpanding)
{
    auto* tab =
        new AnswersSummaryTab({.questions = longSectionA(40, "<p>A question long enough to wrap in its row.</p>"),
                               .kind = AnswerSummaryType::incorrect});
    start(tab);
    tab->setExpanded(0, true);
    ASSERT_TRUE(ts::waitFor([&] { return tab->renderedRowCount() > 0; }));
    // Having some rows but fewer than 40 shows that rows are made on demand and not all at once on
    // expanding.
    EXPECT_LT(tab->renderedRowCount(), 40);

    // Scrolled to the foot of the first tile, all its plain rows are made;
    // expanding the second keeps the view where it was.
    QScrollBar* bar = tab->verticalScrollBar();
    // The bar is set to its maximum again on every poll, because each batch of new rows can make
    // the content taller and move the foot further down.
    ASSERT_TRUE(ts::waitFor([&] {
        bar->setValue(bar->maximum());
        return tab->renderedRowCount() == 40;
    }));
    const int scrolled = bar->value();
    // Without this the comparison below would also hold for a view that never scrolled, as 0
    // equals 0.
    ASSERT_GT(scrolled, 0);
    tab->setExpanded(1, true);
    // Lets the layout work caused by the expansion run, since that is what could move the bar.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(tab->isExpanded(0));
    tab->setExpanded(0, false);
    // The 40 rows of the first tile leave the count at once, and the one row of the second tile
    // remains.
    EXPECT_EQ(tab->renderedRowCount(), 1);
    // The row widgets themselves may go later than the count, so their number is waited for.
    EXPECT_TRUE(ts::waitFor([&] { return tab->findChildren<QWidget*>(QStringLiteral("answerRow")).size() == 1; }));
}

TEST_F(AnswerListsTest, WebRenderedQuestionsWaitForTheirRowToBePainted)
{
    // One question is plain text and the other holds a formula between \( and \), which makes it
    // one for the web view.
    AnswersSummaryTab::QuestionsByTitle map;
    map.put(QStringLiteral("Section A"),
            {question(1, "<p>Plain</p>", "1", colours()), question(2, "<p>What is \\(x^2\\)?</p>", "1", colours())});
    // Never shown, so never painted.
    AnswersSummaryTab tab({.questions = map, .kind = AnswerSummaryType::incorrect});
    tab.setExpanded(0, true);
    // Gives deferred work its chance to run. If the formula row is still unrendered afterwards, it
    // is waiting for a paint and not just for the event loop.
    QCoreApplication::processEvents();
    // Both rows exist as widgets, but only the plain one counts as rendered. The other holds its
    // place with a LazyHtmlView.
    EXPECT_EQ(tab.findChildren<QWidget*>(QStringLiteral("answerRow")).size(), 2);
    EXPECT_EQ(tab.renderedRowCount(), 1);
    EXPECT_EQ(tab.findChildren<LazyHtmlView*>().size(), 1);
}

TEST_F(AnswerListsTest, ATestThatHidesItsSolutionsKeepsTheListsWithoutTheirSolutions)
{
    const TestHelper result = twoSectionResult(false);
    auto* tab = new AnswersSummaryTab({.questions = result.incorrectQuestionsMap,
                                       .solutions = solutions(),
                                       .kind = AnswerSummaryType::incorrect,
                                       .showSolutions = false});
    start(tab);
    tab->setExpanded(0, true);
    tab->setExpanded(1, true);
    // Question 3 of Section A and question 4 of Section B give the two rows. The check for absent
    // chips means something only once these rows exist.
    ASSERT_TRUE(ts::waitFor([&] { return tab->renderedRowCount() == 2; }));
    EXPECT_TRUE(buttonsNamed(tab, "seeFullSolution").isEmpty());

    // The solution pages of such a test show the question and its options
    // only.
    ShowSolution page({.questions = *result.incorrectQuestionsMap.find(QStringLiteral("Section A")),
                       .solutions = solutions(),
                       .showSolutions = false});
    page.show();
    ASSERT_TRUE(ts::waitFor([&] { return page.pager() != nullptr; }));
    const QStringList texts = shownTexts(page.pager()->page(0));
    EXPECT_TRUE(texts.contains(QStringLiteral("Which colour is coal?")));
    EXPECT_FALSE(texts.contains(QStringLiteral("The worked solution.")));
}

TEST_F(AnswerListsTest, ASolutionPageShowsTheMarkedOptionsAndEverySolutionPart)
{
    // Options 1 and 3 are right, and the selections at positions 2 and 3 are options 3 and 4, one
    // right and one wrong choice.
    QuestionDetails asked = question(7, "<p>Which are primary colours?</p>", "1,3", colours());
    asked.options[2].selected = true;
    asked.options[3].selected = true;
    // The id q7 ties the record to question number 7, and the third argument gives it a video,
    // without which there would be nothing to watch below.
    QList<TestQuestionSolution> list = {solution("q7", "<p>Red and blue are primary.</p>", "https://cdn.test/v.mp4")};
    openSolutionPage({.questions = {asked}, .solutions = list, .testId = QStringLiteral("501")});
    QWidget* page = currentSolutionPage();
    EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("solutionOption")).size(), 4);
    const QStringList texts = shownTexts(page);
    EXPECT_TRUE(texts.contains(QStringLiteral("Red and blue are primary.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Solution")));
    // One question: no "Prev" and "Next".
    EXPECT_TRUE(buttonsNamed(solutionPage(), "solutionNext").isEmpty());
    ASSERT_NE(page->findChild<QWidget*>(QStringLiteral("solutionReport")), nullptr);

    QTest::mouseClick(buttonsNamed(page, "watchVideoSolution").value(0), Qt::LeftButton);
    // The click must push the player's route, which the factory registered in SetUp() answers with
    // a bare widget.
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"GeneralVideoPlayer"; }));
}

TEST_F(AnswerListsTest, AQuestionWithoutASolutionRecordShowsNoSolutionParts)
{
    openSolutionPage({.questions = {question(9, "<p>Orphan question</p>", "1", colours())}, .solutions = solutions()});
    const QStringList texts = shownTexts(currentSolutionPage());
    EXPECT_TRUE(texts.contains(QStringLiteral("Orphan question")));
    // One text for the question and four for its options. A solution heading or body would make it
    // more than five.
    EXPECT_EQ(texts.size(), 5);
    EXPECT_TRUE(buttonsNamed(currentSolutionPage(), "watchVideoSolution").isEmpty());
}

TEST_F(AnswerListsTest, PrevAndNextAndADragMoveBetweenThePages)
{
    const QList<QuestionDetails> three = {question(1, "<p>First</p>", "1", colours()),
                                          question(2, "<p>Second</p>", "1", colours()),
                                          question(3, "<p>Third</p>", "1", colours())};
    // Indexes count from 0, so the pager opens on the third and last page.
    openSolutionPage({.questions = three, .startIndex = 2, .solutions = solutions()});
    SolutionPager* pager = solutionPage()->pager();
    EXPECT_EQ(pager->currentPage(), 2);
    ResultPillButton* previous = buttonsNamed(solutionPage(), "solutionPrev").value(0);
    ResultPillButton* next = buttonsNamed(solutionPage(), "solutionNext").value(0);
    ASSERT_TRUE(previous && next);
    // On the last page "Next" has nowhere to go, and the page number must stay at 2 without
    // wrapping round to 0.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(pager->currentPage(), 2);
    QTest::mouseClick(previous, Qt::LeftButton);
    // Turning a page may take time, so the new page number is waited for.
    ASSERT_TRUE(ts::waitFor([&] { return pager->currentPage() == 1; }));
    EXPECT_TRUE(shownTexts(currentSolutionPage()).contains(QStringLiteral("Second")));

    // A drag to the left by half the width turns to the next page.
    const QPoint from(pager->width() - 10, 5);
    const QPoint to(pager->width() / 2 - 20, 5);
    QTest::mousePress(pager, Qt::LeftButton, {}, from);
    // A short move of 20 pixels comes before the long one, so the pager sees a drag under way and
    // not a single jump.
    for (const QPoint at : {from - QPoint(20, 0), to}) {
        // Built by hand to carry the held left button in its button state. The button that caused
        // the event is NoButton, as is usual for moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), pager->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pager, &move);
    }
    // The last argument waits 400 milliseconds before the release, so the pointer is at rest when
    // it lets go and the distance has to turn the page.
    QTest::mouseRelease(pager, Qt::LeftButton, {}, to, 400);
    ASSERT_TRUE(ts::waitFor([&] { return pager->currentPage() == 2; }));
}

// The answer summary on a root of its own, as the new result screen holds it.
class AnswerSummaryTest : public AnswerListsTest {
protected:
    // Starts a summary over the two-section result and returns it once its filter buttons exist.
    // The wait's outcome is dropped, so a summary that never gets ready shows up in the checks of
    // the calling test. A second call replaces m_result.
    AnswerSummary* open(bool translated, const TestTitleData& test = resultTest(), bool showAll = false)
    {
        m_result = twoSectionResult(translated);
        auto* summary = new AnswerSummary(
            m_result,
            {.solutions = solutions(), .translationSolutions = solutions("de"), .test = test, .showAll = showAll});
        start(summary);
        (void)ts::waitFor([&] { return summary->findChild<QWidget*>(QStringLiteral("answerSummaryFilter")); });
        return summary;
    }
    // Flattens the selected lists section by section, so the result checks the order of sections
    // as well as the order within them.
    [[nodiscard]] static QList<qint64> shownNumbers(const AnswerSummary* summary)
    {
        QList<qint64> numbers;
        for (const auto& entry : summary->selectedAnswerSummary().entries()) {
            for (const QuestionDetails& each : entry.second)
                numbers.append(each.questionNumber);
        }
        return numbers;
    }
    // Gives one name per card and not per section, so a section with two questions appears twice.
    [[nodiscard]] static QStringList sectionNames(const AnswerSummary* summary)
    {
        QStringList names;
        for (const QLabel* name : summary->findChildren<QLabel*>(QStringLiteral("solutionCardSection")))
            names.append(name->text());
        return names;
    }

    // Filled by open() and kept so that a test can compare the result's own lists with what the
    // summary shows.
    TestHelper m_result;
};

TEST_F(AnswerSummaryTest, TheFiltersListTheirOutcomeBySectionAndSkipEmptySections)
{
    AnswerSummary* summary = open(false);
    EXPECT_EQ(summary->selectedFilter(), AnswerSummary::kCorrect);
    EXPECT_EQ(summary->currentType(), AnswerSummaryType::correct);
    EXPECT_EQ(shownNumbers(summary), QList<qint64>({1, 2}));
    // Questions 1 and 2 each have a card, and both cards name Section A. Section B has no correct
    // question and does not appear.
    EXPECT_EQ(sectionNames(summary), QStringList({QStringLiteral("Section A"), QStringLiteral("Section A")}));
    EXPECT_EQ(buttonsNamed(summary, "answerSummaryFilter").size(), 3);

    summary->selectFilter(AnswerSummary::kIncorrect);
    EXPECT_EQ(summary->currentType(), AnswerSummaryType::incorrect);
    EXPECT_EQ(shownNumbers(summary), QList<qint64>({3, 4}));
    summary->selectFilter(AnswerSummary::kUnattempted);
    EXPECT_EQ(shownNumbers(summary), QList<qint64>({5}));
    // The page built before goes on the next turn.
    EXPECT_TRUE(ts::waitFor([&] { return sectionNames(summary) == QStringList({QStringLiteral("Section B")}); }));

    // Any other label merges the outcomes section by section; the result's
    // own lists stay as they were.
    summary->selectFilter(QStringLiteral("Everything"));
    EXPECT_EQ(summary->currentType(), AnswerSummaryType::all);
    // Section A gathers 1 and 2 from the correct list and 3 from the incorrect one. Section B
    // follows with 4 and 5.
    EXPECT_EQ(shownNumbers(summary), QList<qint64>({1, 2, 3, 4, 5}));
    // Question 3 joined Section A in the merged view, but the list of correct answers still holds
    // two.
    EXPECT_EQ(m_result.correctQuestionsMap.find(QStringLiteral("Section A"))->size(), 2);
}

// mergeMap() changes its first argument. The second map names B before A, yet A keeps its first
// place and grows to two questions, while B is appended behind it, which makes three questions in
// all.
TEST_F(AnswerSummaryTest, MergingKeepsTheFirstMapsOrderAndAppendsNewSections)
{
    AnswerSummary::QuestionsByTitle first;
    first.put(QStringLiteral("A"), {question(1, "", "1", {})});
    AnswerSummary::QuestionsByTitle second;
    second.put(QStringLiteral("B"), {question(3, "", "1", {})});
    second.put(QStringLiteral("A"), {question(2, "", "1", {})});
    AnswerSummary::mergeMap(first, second);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.entries().at(0).first, QStringLiteral("A"));
    EXPECT_EQ(first.entries().at(0).second.size(), 2);
    EXPECT_EQ(first.entries().at(1).first, QStringLiteral("B"));
    EXPECT_EQ(AnswerSummary::totalListItems(first), 3);
}

TEST_F(AnswerSummaryTest, TheTranslationIconShowsOnlyForMatchingSecondLanguageLists)
{
    AnswerSummary* without = open(false);
    EXPECT_FALSE(without->offersTranslation());
    // Without second language lists the icon is not made at all, rather than made and hidden.
    EXPECT_EQ(without->findChild<QWidget*>(QStringLiteral("answerSummaryTranslation")), nullptr);

    AnswerSummary* summary = open(true);
    QWidget* icon = summary->findChild<QWidget*>(QStringLiteral("answerSummaryTranslation"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    ASSERT_TRUE(summary->isTranslated());
    // This reads the raw question field, so the expected text keeps its tags, unlike the texts
    // read from the page further down.
    EXPECT_EQ(summary->selectedAnswerSummary().find(QStringLiteral("Section A"))->at(0).question,
              QStringLiteral("<p>Welche Farbe hat der Himmel?</p>"));
    // The language stays when the filter changes, and the solution pages get
    // the second language's solutions at the card's place.
    summary->selectFilter(AnswerSummary::kIncorrect);
    EXPECT_TRUE(summary->isTranslated());
    // Index 0 in Section B is question 4, the only incorrect one there. The page must pair its
    // German text with the solution from the German list.
    summary->openSolution(QStringLiteral("Section B"), 0);
    ASSERT_TRUE(ts::waitFor([&] { return solutionPage() && solutionPage()->pager(); }));
    const QStringList texts = shownTexts(currentSolutionPage());
    EXPECT_TRUE(texts.contains(QStringLiteral("Welche Farbe hat Schnee?")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Die Lösung.")));
}

TEST_F(AnswerSummaryTest, TheCardButtonOpensItsSectionListAtItsIndex)
{
    AnswerSummary* summary = open(false);
    // The summary starts on the correct answers, so the two buttons belong to questions 1 and 2 of
    // Section A.
    const QList<ResultPillButton*> buttons = buttonsNamed(summary, "solutionCardSeeFullSolution");
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return solutionPage() && solutionPage()->pager(); }));
    EXPECT_EQ(solutionPage()->pager()->pageCount(), 2);
    EXPECT_EQ(solutionPage()->pager()->currentPage(), 1);
}

TEST_F(AnswerSummaryTest, NoQuestionsOfTheOutcomeAndHiddenSolutions)
{
    TestHelper none;
    // The section exists but holds no question, so the message has to depend on the number of
    // questions and not on the number of sections.
    none.incorrectQuestionsMap.put(QStringLiteral("Section A"), {});
    auto* empty = new AnswerSummary(none, {.test = resultTest()});
    start(empty);
    ASSERT_TRUE(ts::waitFor([&] { return empty->findChild<QWidget*>(QStringLiteral("answerSummaryFilter")); }));
    empty->selectFilter(AnswerSummary::kIncorrect);
    EXPECT_TRUE(shows(QStringLiteral("No data available")));

    AnswerSummary* hidden = open(false, resultTest("0"));
    // The switch hides only the way to the solutions. Both question cards stay.
    EXPECT_EQ(hidden->findChildren<SolutionQuestionCard*>().size(), 2);
    EXPECT_TRUE(buttonsNamed(hidden, "solutionCardSeeFullSolution").isEmpty());
    EXPECT_FALSE(SolutionQuestionCard::showsSolutions(resultTest("0")));
    TestTitleData numeric = resultTest();
    // The switch may arrive as the text "0" or as the number 0, and both must hide the solutions.
    numeric.showSolutions = 0;
    EXPECT_FALSE(SolutionQuestionCard::showsSolutions(numeric));
}

TEST_F(AnswerSummaryTest, TheShowAllSwitchAddsTheMergedFilter)
{
    AnswerSummary* summary = open(false, resultTest(), true);
    const QList<ResultPillButton*> filters = buttonsNamed(summary, "answerSummaryFilter");
    ASSERT_EQ(filters.size(), 4);
    // The merged filter is added behind the usual three, so it stands at index 3.
    QTest::mouseClick(filters.at(3), Qt::LeftButton);
    EXPECT_EQ(summary->currentType(), AnswerSummaryType::all);
}

} // namespace
