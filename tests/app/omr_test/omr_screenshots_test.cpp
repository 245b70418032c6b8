// The OMR screens painted on the test display, for a person to look at
// (LINDMAR_SCREENSHOT_DIR keeps the pictures): the instructions with their
// page, the question view, the summary, the submit sheet, the result's tabs
// and the view mode; and the instructions' tick box, which only the real
// page shows.

#include "app/screens/omr_test/omr_submit_test_sheet.h"
#include "app/screens/omr_test/omr_test_details_screen.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "app/screens/omr_test/omr_test_terms.h"
#include "app/ui/primary_button.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "tests/app/omr_test/omr_screens_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using namespace omr_screens;

// Each test begins on the "cards" page in a window of fixed size, so the pictures are comparable
// between runs. Checks before a capture make sure the intended state is on screen.
class OmrScreenshots : public OmrScreensTest {
protected:
    void SetUp() override
    {
        OmrScreensTest::SetUp();
        // The instructions' web page comes from the loopback server too, so the picture does not
        // depend on an outside site.
        FakeReply page = FakeReply::empty(200).withHeader("Content-Type", "text/html; charset=utf-8");
        page.body = "<html><body style=\"font-family: sans-serif\"><h3>Before you begin</h3><ol>"
                    "<li>Mark one bubble per question.</li><li>A wrong answer costs 1 mark.</li></ol></body></html>";
        server.on("GET", "/pages/omr", page);
        startOnCards();
        window()->resize(900, 900);
    }

    // The colour in the middle of the instructions' button.
    [[nodiscard]] static QColor buttonColour(const OMRTestTerms* terms)
    {
        PrimaryButton* button = terms->attemptButton();
        // Samples halfway across but only 4 pixels below the top edge, to hit the button's fill
        // and not its label.
        return button->grab().toImage().pixelColor(button->width() / 2, 4);
    }
};

TEST_F(OmrScreenshots, TheInstructionsTheQuestionViewTheSummaryAndTheSheet)
{
    auto* terms = new OMRTestTerms({.termsUrl = server.url(QStringLiteral("pages/omr")).toString(),
                                    .record = TestOmrModel::fromPdfData(omrTest()),
                                    .solutionUrl = keyUrl()});
    moveTo(cards, terms);
    ASSERT_TRUE(shows(OMRTestTerms::kAgreement));
    ASSERT_TRUE(shows(QStringLiteral("10 Questions(s)")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("60 Minutes(s)")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("40 Marks")));
    // The web page loads and paints in real time, which the fake clock cannot advance, so this is
    // a real pause before the picture.
    QTest::qWait(1500);
    captureWindow(QStringLiteral("omr-instructions"));
    // Taken while the box is still empty, as the reference for the comparison after the refused
    // click.
    const QColor grey = buttonColour(terms);
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Attempt Test")));
    // Lets any page change caused by the click take place first; otherwise the route check could
    // pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(routeNames().constLast(), u"OMRTestTerms") << "an empty box holds the test back";
    EXPECT_EQ(buttonColour(terms), grey);
    terms->findChild<QCheckBox*>()->click();
    EXPECT_TRUE(terms->ticked());
    // Grey has nearly equal channels, while amber has far more red than blue, so a gap above 100
    // tells them apart without fixing the exact shade.
    EXPECT_GT(buttonColour(terms).red(), buttonColour(terms).blue() + 100) << "amber once ticked";
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Attempt Test")));

    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    // The instructions are gone from the stack: the exam took their place directly above "cards".
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("cards"), QStringLiteral("OmrQuestionPaperScreen")}));
    // One second off the 60 minutes gives the 00:59:59 awaited below. The bubble is clicked in
    // between so that the picture shows a marked answer.
    clock.advance(1s);
    for (OmrBubble* bubble : page->findChild<OMRTestOptionsBuilder*>()->bubbles())
        if (bubble->text() == u"B")
            bubble->click();
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page, QStringLiteral("00:59:59")); }));
    captureWindow(QStringLiteral("omr-question-view"));

    ASSERT_TRUE(ts::clickText(page, QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([&] { return page->showsSummary(); }));
    captureWindow(QStringLiteral("omr-summary"));
    // Called directly on the summary, not through its button. The sheet is then looked for under
    // the whole window, as it need not be a child of the exam page.
    page->findChild<OMRTestDetailsScreen*>()->submitTest();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<OmrSubmitTestSheet*>() != nullptr; }));
    // Finding the sheet only proves that it exists; the pause gives it real time to finish
    // appearing.
    QTest::qWait(300);
    captureWindow(QStringLiteral("omr-submit-sheet"));
}

TEST_F(OmrScreenshots, TheResultTabsAndTheViewMode)
{
    TestOmrSolutionModel key;
    key.data = QList<TestOmrSolution>();
    // The remainder picks the letter: question 1 gives B, 2 gives C, 3 gives D and 4 gives A. This
    // key therefore differs from the one the fixture serves, which starts with A.
    for (qint64 number = 1; number <= 10; ++number)
        key.data->append({.questionNo = number, .solution = QStringLiteral("ABCD").mid(int(number % 4), 1)});
    (void)LocalRepo().setOmrTestSolution(key, QStringLiteral("42"));
    // Against the key above, questions 1, 3, 5, 6, 8 and 9 are right, 2 and 10 are wrong, and 4
    // and 7 are left, so each of the three result tabs has something to show.
    TestOmrModel record = storedAttempt({"B", "A", "D", {}, "B", "C", {}, "A", "B", "B"});
    record.completeTest();
    // Set after completeTest(), so these values stand whatever that call writes. 725 seconds left
    // of 3600 means 2875 used, which is the 47 minutes and 55 seconds expected below.
    record.timeRemaining = QStringLiteral("725");
    record.showSolutions = QStringLiteral("1");
    record.solutionPdf = QStringLiteral("https://cdn.example.com/sol.pdf");
    record.solutionsVideo = QStringLiteral("https://cdn.example.com/sol.mp4");
    (void)LocalRepo().updateTestOmrModelById(record);
    moveTo(cards, new OmrResultScreen(record));
    ASSERT_TRUE(shows(QStringLiteral("Your Score")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Time Taken 00 Hours : 47 Minutes : 55 Seconds")));
    captureWindow(QStringLiteral("omr-result-overview"));
    TabPages* tabs = window()->findChild<TabLayout*>()->tabController();
    const char* names[] = {"omr-result-correct", "omr-result-incorrect", "omr-result-unattempted"};
    // Tab 0 is the overview captured above, so the lists start at 1 and their names at index 0;
    // the names must follow the order of the tabs.
    for (int index = 1; index <= 3; ++index) {
        tabs->setCurrentIndex(index);
        QCoreApplication::processEvents();
        captureWindow(QString::fromLatin1(names[index - 1]));
    }

    // The screen gets its own copy of the finished record, plus the answer key, which opens it for
    // viewing. solutionPdf is dereferenced here and must have been set above.
    moveTo(cards, new OmrQuestionPaperScreen({.record = std::make_shared<TestOmrModel>(record),
                                              .resultPaperUrl = *record.solutionPdf,
                                              .answerKey = key}));
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    captureWindow(QStringLiteral("omr-view-mode"));
    ASSERT_TRUE(ts::clickText(page, QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([&] { return page->showsSummary(); }));
    // A finished attempt cannot be handed in again, so the summary that offers this during an exam
    // must not do so here.
    EXPECT_FALSE(ts::showsText(page, QStringLiteral("Submit Test")));
    captureWindow(QStringLiteral("omr-view-mode-summary"));
}

} // namespace
