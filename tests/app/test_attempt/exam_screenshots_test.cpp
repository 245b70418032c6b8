// The exam screen, its side panel and section dialog, the instructions, the
// pre-test sheet with its errors and the password dialog, painted on the
// test display for a person to look at (LINDMAR_SCREENSHOT_DIR).

#include "app/blocs/test_terms/test_terms_bloc.h"
#include "app/screens/test_terms/test_terms.h"
#include "app/ui/pretest_data_collection_sheet.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_password_dialog.h"
#include "app/ui/test_title/end_drawer.h"
#include "app/web/web_library.h"
#include "tests/app/test_attempt/exam_screen_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/overlay/bottom_sheet_route.h"
#include "toolkit/overlay/dialog_route.h"

#include <QComboBox>

#include <algorithm>

namespace {

using namespace question_tools;
using namespace std::chrono_literals;

// The condition never holds, so waitFor() uses up the whole time; its false result is expected and
// dropped.
void settle(std::chrono::milliseconds time = 600ms)
{
    (void)ts::waitFor([] { return false; }, time);
}

class ExamScreenshots : public ExamScreenTest {
protected:
    // GoogleTest calls just the most derived TearDown(), so the fixture's own must be called from
    // here. It runs first, and the web profile's data is cleared after it.
    void TearDown() override
    {
        ExamScreenTest::TearDown();
        clearWebProfileData();
    }
};

TEST_F(ExamScreenshots, ChoiceAndMathsPagesSidePanelAndSectionDialog)
{
    TestAnswerPaper paper = twoSectionPaper("20+30");
    paper.testSections[0].sectionTitle = QStringLiteral("Quantitative Aptitude");
    paper.testSections[1].sectionTitle = QStringLiteral("English Language");
    // Question 2 gets formulas in both the inline \( \) and the display $$ form, in its text and
    // its options. The backslashes are doubled for C++; the page receives single ones.
    paper.testSections[0].questions[1] = question(2,
                                                  {option(1, "\\(\\frac{1}{3}\\)"), option(2, "\\(\\frac{1}{2}\\)"),
                                                   option(3, "$$\\sqrt{2}$$"), option(4, "\\(e^{i\\pi} + 1\\)")},
                                                  "1", "<p>The value of \\(\\int_0^1 x^2\\,dx\\) is</p>");
    // Question 1 is answered with its second option, 3 is marked and 2 is left alone, so the side
    // panel's picture has three different states.
    paper.testSections[0].questions[0].state = 2;
    paper.testSections[0].questions[0].options[1].selected = true;
    paper.testSections[0].questions[2].state = 3;
    openExam(paper);
    settle();
    captureWindow(QStringLiteral("exam_choice_page"));

    exam->tapNext();
    ASSERT_TRUE(reaches(2));
    (void)ts::waitFor(
        [&] {
            // A page is ready once its visible loaders know their height; hidden ones are skipped.
            // The empty check is needed because all_of() is true for an empty list, which would
            // end the wait before a loader exists. A timeout does not fail the test, it just
            // leaves a less complete picture.
            const QList<TestHtmlLoader*> loaders = window()->findChildren<TestHtmlLoader*>();
            return !loaders.isEmpty() && std::ranges::all_of(loaders, [](const TestHtmlLoader* loader) {
                return !loader->isVisible() || loader->knownHeight().has_value();
            });
        },
        60s);
    // A known height does not mean the formulas are painted yet, so some more time passes before
    // the capture.
    settle(2s);
    captureWindow(QStringLiteral("exam_maths_page"));

    exam->openEndDrawer();
    exam->endDrawer()->toggleSection(0);
    settle();
    captureWindow(QStringLiteral("exam_side_panel"));
    // Detached so the test can go on and capture the dialog while it is open; nobody answers it.
    tk::detach(exam->endDrawer()->confirmSubmitSection());
    settle();
    captureWindow(QStringLiteral("exam_submit_section_dialog"));
}

TEST_F(ExamScreenshots, InstructionsPage)
{
    // The fake server plays both parts: it gives out the terms record, and that record's terms_url
    // points back to the page it serves.
    const QString page = server.url(QStringLiteral("instructions")).toString();
    FakeReply instructions =
        FakeReply::text("<html><body style='font-family:sans-serif'><h3>General Instructions</h3><ol>"
                        "<li>Two sections, each timed.</li><li>2 marks for a right answer.</li></ol></body></html>");
    instructions.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    server.on("GET", "/instructions", instructions);
    server.on("GET", "/api/get/get_test_termsV2",
              FakeReply::json({{"status", 200},
                               {"msg", ""},
                               {"data", {{"id", "9"}, {"test_id", "501"}, {"terms", ""}, {"terms_url", page}}}}));
    start(new QWidget);
    TestTitleData test = examOf(twoSectionPaper("30+45"));
    test.marks = "10";
    (void)m_navigator->push(tk::pageRoute(new TestTerms(test, QStringLiteral("-1"))));
    // "30+45" is shown as one sum, 30 + 45 = 75.
    ASSERT_TRUE(shows(QStringLiteral("Duration: 75")));
    // The web page gives no signal that this test could wait for, so a fixed time is allowed for
    // loading and painting.
    settle(3s);
    captureWindow(QStringLiteral("test_instructions"));
}

TEST_F(ExamScreenshots, PretestSheetWithErrorsAndPasswordDialog)
{
    start(new QWidget);
    auto* sheet = new PretestDataCollectionSheet;
    (void)tk::showModalBottomSheet<PretestData>(
        m_navigator, sheet, {.isScrollControlled = true, .backgroundColor = Qt::white, .topCornerRadius = 20});
    // One field is filled before submitting, so the picture can show a chosen value beside the
    // errors.
    sheet->field(0)->setCurrentIndex(1);
    sheet->submit();
    settle();
    captureWindow(QStringLiteral("pretest_sheet_errors"));
    // The sheet is closed first, or it would lie behind the password dialog in the next picture.
    m_navigator->pop();

    (void)tk::showDialog<bool>(m_navigator, new TestPasswordDialog(QStringLiteral("x:y")), {.cornerRadius = 12});
    settle();
    captureWindow(QStringLiteral("test_password_dialog"));
}

} // namespace
