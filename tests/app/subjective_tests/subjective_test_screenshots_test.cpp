/*
 * Saves pictures of the subjective test page in its main states: the paper tab, the three answer
 * forms, the submitted page, the results and the errors. Each test sets the server's answers,
 * opens a record and calls captureTab(), which switches the tab, checks for a text that proves the
 * right content is up, and only then saves the window. Question pages also wait for their maths to
 * be laid out. When one test opens a second record, closePage() has to come first, so that the new
 * page is not mistaken for the old one.
 */
#include "app/ui/lines_text_box.h"
#include "app/ui/test_html_loader.h"
#include "tests/app/subjective_tests/subjective_test_fixture.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace subjective_fixture;
using namespace std::chrono_literals;

class SubjectiveTestScreenshotsTest : public SubjectiveTestFixture {
protected:
    // Shows `tab` of the page and saves the window as `name`.
    void captureTab(const QString& tab, const QString& text, const QString& name)
    {
        // An empty `tab` stays on what is already showing, as needed for a page just opened or a
        // form just filled.
        if (!tab.isEmpty())
            ASSERT_TRUE(ts::clickText(page(), tab));
        // A failure returns before the capture, so no picture of the wrong content is saved under
        // this name. The pause after it gives the window time to settle.
        ASSERT_TRUE(shows(text)) << text.toStdString();
        (void)ts::waitFor([] { return false; }, 300ms);
        captureWindow(name);
    }
    // Whether every question's maths has been laid out at its measured height.
    bool mathsSettled() const
    {
        const QList<TestHtmlLoader*> loaders = page()->findChildren<TestHtmlLoader*>();
        return std::all_of(loaders.begin(), loaders.end(), [](TestHtmlLoader* loader) {
            const std::optional<double> measured = loader->knownHeight();
            // Heights are whole pixels rounded up, so a measured 40.2 needs a loader 41 high. The
            // first test also guards the reads of a height not yet known. A page without loaders
            // counts as settled, since all_of() is true for an empty list.
            return measured && !loader->isSpinnerShown() && loader->height() == int(std::ceil(*measured));
        });
    }
    void closePage()
    {
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([&] { return page() == nullptr; }));
    }
};

// The two section marks, 20 and 18, add up to the 38 that resultJson() gives as marks obtained, so
// the card's figures agree.
tk::Json markedResult(tk::Json qna = tk::Json())
{
    tk::Json extra = {{"section_1_name", "Theory"},
                      {"section_1_marks", "20"},
                      {"section_2_name", "Numericals"},
                      {"section_2_marks", "18"},
                      {"remark", "Clear working; label every ray diagram."},
                      {"result_pdf_link", "https://cdn.example.com/marked.pdf"},
                      {"solution_pdf_link", "https://cdn.example.com/solution.pdf"},
                      {"solutions_video", "https://cdn.example.com/solution.mp4"}};
    // The default argument is a null value and leaves the key out altogether; an empty list would
    // still be added.
    if (!qna.is_null())
        extra["QNA"] = std::move(qna);
    return resultJson(extra);
}

// Captures the typed form with its neighbouring tabs, then the PDF form with a file chosen.
TEST_F(SubjectiveTestScreenshotsTest, TheTabsAndBothAnswerForms)
{
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("text")));
    captureTab({}, QStringLiteral("View and download"), QStringLiteral("subjective-paper-tab"));
    captureTab(QStringLiteral("Upload Assignment"), QStringLiteral("Type your solution here..."),
               QStringLiteral("subjective-text-form"));
    captureTab(QStringLiteral("View Result"), QStringLiteral("No content available"),
               QStringLiteral("subjective-result-none"));
    closePage();

    QTemporaryDir folder;
    // The file is never written: the form shows the name from the path, and nothing is submitted
    // here.
    os::ImagePicker::setSharedForTesting(
        std::make_unique<PdfPicker>(folder.filePath(QStringLiteral("answer sheet.pdf"))));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    ASSERT_TRUE(ts::clickText(page(), QStringLiteral("Upload Assignment")));
    ASSERT_TRUE(ts::clickText(page(), QStringLiteral("Select File")));
    // The pick finishes some time after the click, so the file's name is the sign that the form is
    // ready to be saved.
    captureTab({}, QStringLiteral("answer sheet.pdf"), QStringLiteral("subjective-pdf-form"));
}

TEST_F(SubjectiveTestScreenshotsTest, TheSubmittedPageAndTheResultCard)
{
    // Has to be served before the page opens, because that is when the attempt is loaded.
    server.on("GET", kAttemptRoute, FakeReply::json(markedResult()));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    captureTab(QStringLiteral("Upload Assignment"), QStringLiteral("Paper submitted Successfully"),
               QStringLiteral("subjective-submitted"));
    captureTab(QStringLiteral("View Result"), QStringLiteral("Marks Obtained"), QStringLiteral("subjective-result"));
}

TEST_F(SubjectiveTestScreenshotsTest, TheQnaFormAndItsResult)
{
    tk::Json test = subjectiveTestJson("qna");
    // Raw strings keep the backslashes of the maths notation as they are, without doubling them.
    test["QNA"] = {
        {{"id", "1"}, {"question_text", "<p>What is the magnification of a real image twice the object?</p>"}},
        {{"id", "2"}, {"question_text", R"(<p>Using \(\frac{1}{v} - \frac{1}{u} = \frac{1}{f}\), find \(v\).</p>)"}}};
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    // Fills the first answer and leaves the second empty, so one picture shows both looks of the
    // field.
    page()->findChildren<LinesTextBox*>(QStringLiteral("qnaAnswer")).front()->setPlainText(QStringLiteral("-2"));
    // Maths is laid out some time after the page opens, so up to ten seconds are allowed. A
    // capture before that could show spinners or cut-off questions.
    ASSERT_TRUE(ts::waitFor([&] { return mathsSettled(); }, 10s));
    // The countdown follows the fake clock, which this test does not advance, so the picture shows
    // the full 90 minutes on each run.
    captureTab({}, QStringLiteral("01:30:00"), QStringLiteral("subjective-qna-form"));
    closePage();

    // The same record is opened again; with an attempt now on the server, the page shows the
    // result in place of the form.
    server.on("GET", kAttemptRoute,
              FakeReply::json(markedResult({{{"question_id", "1"},
                                             {"answer", "-2, inverted"},
                                             {"remarks", "Well reasoned."},
                                             {"question", "<p>What is the magnification?</p>"}},
                                            {{"question_id", "2"},
                                             {"answer", "v = 60 cm"},
                                             {"remarks", ""},
                                             {"question", R"(<p>Find \(v\).</p>)"}}})));
    ASSERT_NO_FATAL_FAILURE(openShown(test));
    captureTab({}, QStringLiteral("Questions : "), QStringLiteral("subjective-qna-result"));
}

// One failing attempt load is shown in two ways: inside a tab for the PDF form, and on the page
// itself for questions.
TEST_F(SubjectiveTestScreenshotsTest, TheErrors)
{
    server.on("GET", kAttemptRoute, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("pdf")));
    captureTab(QStringLiteral("Upload Assignment"), QStringLiteral("Oops! An unexpected error occured"),
               QStringLiteral("subjective-upload-error"));
    closePage();
    ASSERT_NO_FATAL_FAILURE(openShown(subjectiveTestJson("qna")));
    // The text differs by a letter from the one on the tab above, so the two captures cannot share
    // it.
    captureTab({}, QStringLiteral("Oops! An unexpected error occurred"), QStringLiteral("subjective-qna-error"));
}

} // namespace
