// Results: a submitted attempt's result through the result dialog, and a
// stored attempt computed on the new and the classic result screens.

#include "tests/e2e/e2e_fixture.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

using E2eStartup = E2eFixture;

// From the sectional mock's "Attempt" through the gate, the pre-test sheet
// and the instructions into the exam.
void enterTheSectionalMock(QWidget* window, const std::function<bool(const QString&)>& waitFor)
{
    ASSERT_TRUE(waitFor(QStringLiteral("Before You Begin"))) << "the series asks the pre-test questions";
    for (const char* field : {"District", "Category", "Gender"}) {
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setCurrentIndex(1);
    }
    ASSERT_TRUE(ts::clickText(window, QStringLiteral("Continue")));
    ASSERT_TRUE(waitFor(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
    ASSERT_TRUE(ts::clickText(window, QStringLiteral("Agree and Continue")));
    ASSERT_TRUE(waitFor(QStringLiteral("Save & Next"))) << "the exam does not open";
}

// An attempt submitted for real: the first question answered, "Submit
// Test" from the side panel, the confirmation, the upload and the end
// request to the platform, which records the attempt; the result dialog then
// loads it back ("Test_Series/test_attempt_with_urls") and opens the new
// result screen with the platform's rank and analysis; back in the series,
// which lists the test as attempted now, its card opens the classic screen.
TEST_F(E2eStartup, ASubmittedAttemptOpensItsResultThroughTheResultDialog)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime()) << "the platform names no network-time server";
    signInToHome();
    ASSERT_TRUE(openTheSectionalMocks());
    ASSERT_TRUE(tapOnCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));
    enterTheSectionalMock(m_window.get(), [this](const QString& text) { return waitForText(text); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/5"), ts::TextMatch::Contains));
    QWidget* tile = nullptr;
    for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("QuestionOptionTile")))
        if (!tile && widget->isVisible())
            tile = widget;
    ASSERT_TRUE(tile) << "the question shows no options";
    QTest::mouseClick(tile, Qt::LeftButton);
    settle();

    ASSERT_TRUE(askToSubmitTheExam());
    settle();
    screenshot(QStringLiteral("78-submission-confirm"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("YES")));

    ASSERT_TRUE(waitForText(QStringLiteral("Your test has ended. Please click on View Result to proceed.")))
        << "the end request was not accepted";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("VIEW RESULT")));

    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"))) << "the new result screen does not open";
    // The first option of question 1 is wrong: -0.5 of the paper's 10 marks.
    EXPECT_TRUE(waitForText(QStringLiteral("-0.5 / 10.0"))) << "the result computed from the uploaded answers";
    EXPECT_TRUE(waitForText(QStringLiteral("95.42"))) << "the platform's percentile";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Save & Next"))) << "the exam is closed";
    EXPECT_TRUE(waitForText(QStringLiteral("Mark Distribution"))) << "the platform's analysis";
    settle();
    screenshot(QStringLiteral("79-submitted-result"));
    // Further down, the answer summary lists the incorrect question, whose
    // card opens its solution.
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Solutions"))) << "the result shows no answer summary";
    QWidget* summary = m_window->findChild<QWidget*>(QStringLiteral("AnswerSummary"));
    ASSERT_TRUE(summary);
    ASSERT_TRUE(ts::clickText(summary, QStringLiteral("Incorrect")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("See Full Solution"))) << "the incorrect question has no card";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("See Full Solution")));
    const bool solution = waitForText(QStringLiteral("Full Solution"));
    settle();
    screenshot(QStringLiteral("95-submitted-result-solution"));
    ASSERT_TRUE(solution) << "the solution page did not open";
    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats")));

    // The card of the attempted test under the other configuration value:
    // "View Result" loads the recorded attempt onto the classic screen.
    ASSERT_TRUE(drive("use-classic-test-result"));
    pressBack();
    ASSERT_TRUE(tapOnCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("View Result")))
        << "the series does not list the test as attempted";
    ASSERT_TRUE(waitForText(QStringLiteral("Results"))) << "the classic result screen does not open";
    EXPECT_TRUE(waitForText(QStringLiteral("Rank : 12 / 240")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Correct")));
    settle();
    screenshot(QStringLiteral("80-submitted-result-classic"));
}

// The stored attempt of a two-section test on both result screens, from its
// card in the series Home's tests tile lists: the result dialog loads the
// attempt and its answer file and computes the result, with the rank, the
// top scorers and the analysis from the platform.
TEST_F(E2eStartup, AComputedResultShowsOnTheNewAndTheClassicResultScreens)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const auto scrollTo = [this](const char* area, const QString& text) {
        auto* scroll = m_window->findChild<QScrollArea*>(QString::fromLatin1(area));
        QWidget* target = ts::findWidget(m_window.get(), text);
        // The target at the top of the area.
        if (scroll && target)
            scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint()).y());
        settle();
    };
    const QString test = QStringLiteral("Sectional Mock 2");

    ASSERT_TRUE(openTheSectionalMocks());
    const RoadTimer resultRoad("a series test's View Result to its result screen");
    ASSERT_TRUE(tapOnCard(test, QStringLiteral("View Result")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"), ts::TextMatch::Exact, kStartTimeout, &resultRoad));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /documents/tests/sectional_mock_2_answers -> 200")))
        << "the stored attempt's answer file was not loaded";
    EXPECT_TRUE(waitForText(QStringLiteral("12 / 240"))) << "the platform's rank";
    // Two right (+2 each), two wrong (-0.5 each), one left of the paper's 10
    // marks.
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("3.0 / 10.0")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("50.0 %")));
    EXPECT_TRUE(waitForText(QStringLiteral("Mark Distribution"))) << "the platform's analysis";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Asha Verma"))) << "the platform's top scorers";
    settle();
    screenshot(QStringLiteral("54-new-result"));
    scrollTo("newTestResultColumn", QStringLiteral("Section wise stats"));
    // The first section's two right answers took 35 and 30 seconds.
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("In 01:05 sec")));
    screenshot(QStringLiteral("55-new-result-sections"));

    ASSERT_TRUE(drive("use-classic-test-result"));
    pressBack();
    ASSERT_TRUE(tapOnCard(test, QStringLiteral("View Result")));
    ASSERT_TRUE(waitForText(QStringLiteral("Results")));
    EXPECT_TRUE(waitForText(QStringLiteral("Rank : 12 / 240")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Percentile : 95.42")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("View PDF")));
    settle();
    screenshot(QStringLiteral("56-classic-result"));
    scrollTo("overviewScroll", QStringLiteral("Section Stats"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Cutt off score")));
    screenshot(QStringLiteral("57-classic-result-sections"));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

} // namespace
