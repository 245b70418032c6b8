// The submission dialog in its normal and forced forms, the unanswered
// sheet and the result dialog, painted on the test display for a person to
// look at (LINDMAR_SCREENSHOT_DIR).

#include "app/web/web_library.h"
#include "tests/app/test_attempt/submission_fixture.h"

namespace {

using namespace question_tools;
using namespace std::chrono_literals;

class SubmissionScreenshots : public Submission {
protected:
    void TearDown() override
    {
        Submission::TearDown();
        clearWebProfileData();
    }
    void settled(const char* name) const
    {
        (void)ts::waitFor([] { return false; }, 600ms);
        captureWindow(QString::fromLatin1(name));
    }
};

TEST_F(SubmissionScreenshots, ConfirmDialogUnansweredSheetForcedFormAndResultDialog)
{
    openExam(paper, "0", [](TestTitleData& test) { test.allQuestionCompulsory = "1"; });
    openDialog();
    ASSERT_TRUE(shows(ConfirmSubmissionDialogBox::kQuestion));
    settled("submission-confirm-dialog");

    tapYes();
    ASSERT_TRUE(shows(QStringLiteral("Unanswered Questions")));
    settled("submission-unanswered-sheet");
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Go Back & Attempt")));

    // The last time runs out: the forced form, its upload held back.
    server.on("POST", "/api//post/generateTencentPresignedUrl", FakeReply::noAnswer());
    exam->openSubmission(true);
    ASSERT_TRUE(shows(QStringLiteral("Time Out!")));
    settled("submission-forced-form");
}

TEST_F(SubmissionScreenshots, ResultDialogAfterTheSubmission)
{
    submitFromExam();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    settled("submission-result-dialog");
}

} // namespace
