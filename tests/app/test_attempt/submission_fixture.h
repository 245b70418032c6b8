/*
 * Prepares the submission of an exam against the fake server, from the upload of the answers to
 * the reply that ends the attempt. SetUp() registers replies with which a submission succeeds, and
 * a test replaces single ones, for instance through serveEnd(), before it submits.
 * submitFromExam() then opens the exam, opens the dialog and taps YES, in that order, since each
 * step needs the one before. Afterwards the recorded requests and the dialogs in the window show
 * what happened.
 */
#pragma once

#include "app/ui/test_title/confirm_submission_dialog_box.h"
#include "app/ui/test_title/test_submission_button.h"
#include "app/ui/test_title/view_result_dialog_box.h"
#include "tests/app/test_attempt/exam_screen_fixture.h"

namespace question_tools {

// The exam of a two-question paper on the fake, question 1 answered right.
class Submission : public ExamScreenTest {
protected:
    void SetUp() override
    {
        ExamScreenTest::SetUp();
        // Only question 1 gets an answer and question 2 stays untouched, so a submission has one
        // of each. Tests can change paper until the exam is opened.
        paper = paperOf({section("s1", {question(1, fourOptions()), question(2, fourOptions())})});
        paper.marks = QStringLiteral("4");
        paper.testSections[0].questions[0].options[0].selected = true;
        paper.testSections[0].questions[0].state = 2;
        // Each call hands out a new name, so a repeated upload can be told from the first: the
        // first call gives put/answers/1.json to write to and files/answers/1.json to read from,
        // the second uses 2.json.
        server.on("POST", "/api//post/generateTencentPresignedUrl", [this](const ts::RecordedRequest&) {
            const QString name = QStringLiteral("answers/%1.json").arg(++uploads);
            return FakeReply::json({{"status", 200},
                                    {"data",
                                     {{"presignedUrl", server.url(QStringLiteral("put/") + name).toString()},
                                      {"actualUrl", server.url(QStringLiteral("files/") + name).toString()}}}});
        });
        server.onPrefix("PUT", "/put/", FakeReply::empty(200));
        serveEnd(FakeReply::json(endReply()));
        // By default the server has no stored attempt; a test that needs one registers
        // storedAttemptJson().
        server.on("GET", "/api/Test_Series/test_attempt_with_urls", FakeReply::json(tk::Json::object(), 404));
    }

    [[nodiscard]] tk::Json endReply(const QString& answerUrl = QString()) const
    {
        return {
            {"status", 200}, {"msg", "ok"}, {"data", {{"test_attempt", attemptJson(answerUrl)}}}, {"message", "ok"}};
    }
    [[nodiscard]] static tk::Json attemptJson(const QString& answerUrl)
    {
        // Numbers and flags are sent as strings.
        return {{"id", "9001"},
                {"test_id", "501"},
                {"user_id", "41"},
                {"is_completed", "1"},
                {"is_attempted", "1"},
                {"answer", ""},
                {"answer_url", answerUrl},
                {"time_remaining", "0"},
                {"marks", "2.0"},
                {"started_on", "2026-01-01 10:00:00"},
                {"updated_on", "2026-01-01 10:30:00"}};
    }
    // The attempt as "Test_Series/test_attempt_with_urls" keeps it.
    [[nodiscard]] static tk::Json storedAttemptJson(const QString& answerUrl)
    {
        tk::Json stored = attemptJson(answerUrl);
        stored["is_revaluated"] = "0";
        stored["deleted"] = "0";
        stored["updated_marks"] = "2.0";
        return stored;
    }
    void serveEnd(FakeReply reply) { server.on("POST", "/api/Test_Series/end_test_attemptv4", std::move(reply)); }

    // Compares the full path, so requests to longer paths with the same beginning aren't counted.
    [[nodiscard]] QList<ts::RecordedRequest> requestsTo(const char* path) const
    {
        QList<ts::RecordedRequest> found;
        for (const ts::RecordedRequest& each : server.requests())
            if (each.path == QLatin1String(path))
                found.append(each);
        return found;
    }
    [[nodiscard]] qsizetype endRequests() const { return requestsTo("/api/Test_Series/end_test_attemptv4").size(); }

    [[nodiscard]] ConfirmSubmissionDialogBox* dialog() const
    {
        return window()->findChild<ConfirmSubmissionDialogBox*>();
    }
    // Returns void because ASSERT_TRUE needs that. It waits until the dialog is visible, not just
    // created, so that tapYes() can follow directly.
    void openDialog(bool forced = false)
    {
        exam->openSubmission(forced);
        ASSERT_TRUE(ts::waitFor([this] { return dialog() != nullptr && dialog()->isVisible(); }));
    }
    void tapYes() const { dialog()->button()->tapYes(); }

    [[nodiscard]] bool showsResultDialog() const { return window()->findChild<ViewResultDialogBox*>() != nullptr; }

    // The exam opened, its dialog open and YES tapped.
    void submitFromExam()
    {
        openExam(paper);
        openDialog();
        tapYes();
    }

    TestAnswerPaper paper;
    int uploads = 0;
};

} // namespace question_tools
