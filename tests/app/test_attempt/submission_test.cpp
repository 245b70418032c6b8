// Ending an attempt on the loopback fake: the client score, the unanswered
// sheet, the end request's body, the test-maker record, the submission on
// the exam screen with its failures, retries and joins (each ends with
// exactly one end request), the result dialog's routes, and a submission a
// restart finishes at the gate.

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/test_submission.h"
#include "app/models/tests/end_test_attempt_request_resource.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "app/screens/test_series/test_results/test_result.h"
#include "app/ui/test_title/confirm_submission_dialog_box.h"
#include "app/ui/test_title/test_submission_button.h"
#include "app/ui/test_title/timer_section_widget.h"
#include "app/ui/test_title/unanswered_section_bottom_sheet.h"
#include "app/ui/test_title/view_result_dialog_box.h"
#include "tests/app/test_attempt/submission_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/format_error.h"
#include "tools/loopback-http/fake_sntp_server.h"

#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

namespace {

using namespace question_tools;
using namespace std::chrono_literals;

// One question, options 1 to 3, `chosen` selected.
TestAnswerPaper scoredPaper(const char* answer, QList<qint64> chosen, const char* positive = "2",
                            const char* negative = "0.5")
{
    // The three options carry the numbers 1 to 3, which are what both the answer text and `chosen`
    // refer to, so a case is decided by how those two sets of numbers overlap.
    QuestionDetails one = question(1, {option(1, "a"), option(2, "b"), option(3, "c")}, answer);
    // The flag is assigned on each option, not just on the chosen ones, so an empty `chosen`
    // surely gives an unanswered question.
    for (Option& each : one.options)
        each.selected = chosen.contains(each.optionNumber);
    // Marks travel as text in the paper. That lets a case pass a word such as "two" and see when
    // the score reads it.
    one.positiveMarks = QString::fromLatin1(positive);
    one.negativeMarks = QString::fromLatin1(negative);
    return paperOf({section("s1", {one})});
}

// `score` is the expected result with the default marks of scoredPaper: 2 for a right answer and
// 0.5 taken off for a wrong one.
struct ScoreCase {
    const char* answer;
    QList<qint64> chosen;
    double score;
};

class ClientScore : public ::testing::TestWithParam<ScoreCase> {};

// The scores 2, -0.5 and 0 are exact in binary, so comparing doubles with EXPECT_EQ needs no
// tolerance.
TEST_P(ClientScore, FollowsTheChosenOptions)
{
    EXPECT_EQ(TestHelper::calculateScore(scoredPaper(GetParam().answer, GetParam().chosen)), GetParam().score);
}

// With answer "1" and options 1 and 2 chosen, the last one chosen is 2, so the right choice before
// it does not help and the score is -0.5. Nothing chosen gives 0 and no penalty. In "1, 3" the
// second part keeps its space, " 3" is not equal to "3", and the question counts as wrong.
INSTANTIATE_TEST_SUITE_P(Answers, ClientScore,
                         ::testing::Values(
                             // One answer: the last chosen option decides.
                             ScoreCase{"2", {1, 2}, 2}, ScoreCase{"1", {1, 2}, -0.5}, ScoreCase{"1", {}, 0},
                             // Several answers: every one chosen earns the marks, extra choices do not matter.
                             ScoreCase{"1,3", {1, 3}, 2}, ScoreCase{"1,3", {1, 2, 3}, 2}, ScoreCase{"1,3", {1}, -0.5},
                             // The answer is not trimmed.
                             ScoreCase{"1, 3", {1, 3}, -0.5}));

TEST(ClientScoreRules, KeepsTheDoubleSumTypedAnswersAndMarksThatDoNotRead)
{
    // 0.3 + 0.3 + 0.3 in doubles gives 0.8999999999999999, one step below 0.9. A score that is
    // rounded, or taken whole from the marks, would fail here.
    EXPECT_EQ(TestHelper::calculateScore(scoredPaper("1,2,3", {1, 2, 3}, "0.9")), 0.8999999999999999);
    // A typed answer is never a chosen option.
    TestAnswerPaper typed = scoredPaper("2", {});
    // The replaced option matches the answer "2" by both text and number and is selected, so only
    // its isSubjectiveAnswer flag keeps it from counting. The expected 0 also means that it brings
    // no penalty.
    typed.testSections[0].questions[0].options[1] = {
        .option = QStringLiteral("2"), .optionNumber = 2, .selected = true, .isSubjectiveAnswer = true};
    EXPECT_EQ(TestHelper::calculateScore(typed), 0);
    // Nothing is chosen, so the score would be 0, yet the positive marks are read all the same and
    // the unreadable text throws.
    EXPECT_THROW((void)TestHelper::calculateScore(scoredPaper("1", {}, "two")), tk::FormatError);
    // "negative_marks" is read only when taken.
    EXPECT_EQ(TestHelper::calculateScore(scoredPaper("1", {1}, "2", "none")), 2);
    // The counterpart: option 2 is wrong for answer "1", so the penalty is needed and "none" now
    // has to be read.
    EXPECT_THROW((void)TestHelper::calculateScore(scoredPaper("1", {2}, "2", "none")), tk::FormatError);
}

TEST(UnansweredSheet, CountsEverySectionInItsSummary)
{
    // The number is the sum over the sections, 1 + 2 = 3, and not the count of sections, which is
    // 2.
    EXPECT_EQ(UnansweredSectionBottomSheet::summaryText({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}}),
              QStringLiteral("You have 3 unanswered questions. Please attempt all questions before submitting."));
    // A total of one takes the singular "question".
    EXPECT_EQ(UnansweredSectionBottomSheet::summaryText({{QStringLiteral("A"), 1}}),
              QStringLiteral("You have 1 unanswered question. Please attempt all questions before submitting."));
}

TEST(EndRequestBody, WritesItsKeysInOrderAndItsMarksInShortestForm)
{
    // The text has to read back to the same double. A whole number keeps its ".0", and
    // 0.8999999999999999 is not tidied to 0.9, so the score computed on the client reaches the
    // server unchanged.
    const struct {
        double marks;
        const char* text;
    } marks[] = {{4, "4.0"}, {-1.5, "-1.5"}, {0.99, "0.99"}, {0.8999999999999999, "0.8999999999999999"}};
    for (const auto& each : marks) {
        const tk::Json body =
            EndTestAttemptRequestResource{
                .id = QStringLiteral("501"), .answer = QStringLiteral("u"), .timeRemaining = 95, .marks = each.marks}
                .toJson();
        // The remaining time and the marks go out as JSON strings, not numbers. The whole body is
        // compared, so an "additional_attributes" key written without pre-test answers would fail
        // the case too.
        EXPECT_EQ(body, tk::Json({{"id", "501"}, {"answer", "u"}, {"time_remaining", "95"}, {"marks", each.text}}));
    }
    const tk::Json withAnswers =
        EndTestAttemptRequestResource{
            .id = QStringLiteral("501"),
            .answer = QStringLiteral("u"),
            .additionalAttributes =
                PretestData{QStringLiteral("Pune"), QStringLiteral("General"), QStringLiteral("Female")}}
            .toJson();
    // PretestData is filled by position, so this also pins its field order: district, category,
    // gender. Swapping two fields would still compile, since the values are all strings.
    EXPECT_EQ(withAnswers.at("additional_attributes"),
              tk::Json({{"district", "Pune"}, {"category", "General"}, {"gender", "Female"}}));
}

TEST(UploadFolder, RefusesIdsThatLeaveTheirFolder)
{
    (void)fixture::flavor();
    // Both kinds of slash are refused, and so is ".." anywhere in the id. "x..y" would not climb
    // out of a folder by itself, but the rule is on the two dots and not on the whole name.
    for (const char* id : {"a/b", "a\\b", "..", "x..y"})
        EXPECT_THROW(
            (void)test_submission::uploadFolder(QStringLiteral("7"), QString::fromLatin1(id), QStringLiteral("1")),
            std::invalid_argument)
            << id;
    // The three arguments become nested folders in the order given, and the path ends with a
    // slash, so a file name can be appended directly.
    EXPECT_TRUE(test_submission::uploadFolder(QStringLiteral("7"), QStringLiteral("501"), QStringLiteral("1"))
                    .endsWith(QStringLiteral("/7/501/1/")));
}

TEST_F(Submission, UploadsTheAnswerFileEndsTheAttemptOnceAndOpensTheResultDialog)
{
    submitFromExam();
    // A submission that fails shows here only as a wait that runs out, so the snack bar's text is
    // added to the failure to tell why.
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); })) << snackBarText().toStdString();
    EXPECT_TRUE(
        ts::showsText(window(), QStringLiteral("Your test has ended. Please click on View Result to proceed.")));
    // This must be an ASSERT, because constFirst() below needs a list that is not empty. Exactly
    // one request also rules out a doubled submission.
    ASSERT_EQ(endRequests(), 1);
    const tk::Json body = requestsTo("/api/Test_Series/end_test_attemptv4").constFirst().json();
    EXPECT_EQ(body.at("id"), "501");
    // The end request carries the address of the uploaded answer file, not the answers themselves,
    // so the upload has to be finished before this body can be built.
    EXPECT_EQ(body.at("answer"), server.url(QStringLiteral("files/answers/1.json")).toString().toStdString());
    EXPECT_EQ(body.at("marks"), "2.0");
    // The countdown's seconds, never the paper's minutes.
    EXPECT_GT(QString::fromStdString(body.at("time_remaining").get<std::string>()).toLongLong(), 30);
    EXPECT_FALSE(body.contains("additional_attributes")) << "no pre-test answers are stored";
    // The answer file: the paper, its section summaries and the version.
    const tk::Json file = requestsTo("/put/answers/1.json").constFirst().json();
    EXPECT_EQ(file.at("version"), "2");
    EXPECT_EQ(file.at("test_sections_overview").size(), 1U);
    // The choice made on the exam screen has to reach the file as a set flag. Without it the marks
    // above would be the only trace of the answer.
    EXPECT_TRUE(file.at("test_sections").at(0).at("questions").at(0).at("options").at(0).at("selected"));
    // The attempt is over: its journal is gone and its clock stopped.
    EXPECT_TRUE(ts::waitFor(
        [] { return !LocalRepo().getTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, "501")); }));
    EXPECT_FALSE(exam->timerBar()->isRunning());
    EXPECT_TRUE(LocalRepo().getAttemptedTests().isEmpty()) << "only the test-pass area keeps its tests";
}

// On the test-pass API the submitted test is kept as attempted and
// completed, once its answer file is up.
TEST_F(Submission, OnTheTestPassApiTheSubmittedTestIsKeptAsAttempted)
{
    // The test-pass root is pointed at the address the flavor already uses, so the same fake
    // server plays both APIs and the submission takes the test-pass path.
    qputenv("LINDMAR_TEST_PASS_API_ROOT", FlavorConfig::instance().baseUrl.value_or(QString()).toUtf8());
    // The variable belongs to the whole process. The guard removes it even when an ASSERT leaves
    // the test early, so the tests that follow are not switched to the test-pass API.
    const auto restore = qScopeGuard([] { qunsetenv("LINDMAR_TEST_PASS_API_ROOT"); });
    // As every test the server lists, it has its dates.
    openExam(paper, "0", [](TestTitleData& test) {
        test.dateTime = QDateTime(QDate(2026, 1, 1), QTime(10, 0));
        test.enddatetime = test.dateTime.addDays(30);
    });
    openDialog();
    tapYes();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); })) << snackBarText().toStdString();
    const QList<TestTitleData> attempted = LocalRepo().getAttemptedTests();
    // The list is indexed right below, so a wrong size has to end the test here.
    ASSERT_EQ(attempted.size(), 1);
    EXPECT_EQ(attempted[0].id, "501");
    EXPECT_TRUE(attempted[0].isCompleted);
    EXPECT_TRUE(attempted[0].isTestAttempted);
}

// The answers are stored under series "7" before the submission starts, since the body is built
// from what the store holds by then. The wait ends at the request itself, as the result dialog
// does not matter here.
TEST_F(Submission, SendsTheSeriesPreTestAnswers)
{
    (void)LocalRepo().savePretestData(
        QStringLiteral("7"), PretestData{QStringLiteral("Pune"), QStringLiteral("General"), QStringLiteral("Female")});
    submitFromExam();
    ASSERT_TRUE(ts::waitFor([this] { return endRequests() == 1; }));
    EXPECT_EQ(requestsTo("/api/Test_Series/end_test_attemptv4").constFirst().json().at("additional_attributes"),
              tk::Json({{"district", "Pune"}, {"category", "General"}, {"gender", "Female"}}));
}

TEST_F(Submission, CompulsoryQuestionsLeftShowTheSheetAndSendNothing)
{
    // The flag is set while the exam is being opened, so the screen has it from the start. It is
    // what makes YES look for unanswered questions before anything is sent.
    openExam(paper, "0", [](TestTitleData& test) { test.allQuestionCompulsory = "1"; });
    openDialog();
    tapYes();
    ASSERT_TRUE(shows(QStringLiteral("Unanswered Questions")));
    EXPECT_TRUE(ts::showsText(
        window(), QStringLiteral("You have 1 unanswered question. Please attempt all questions before submitting.")));
    EXPECT_FALSE(dialog()->button()->isSubmitting()) << "NO and YES are back under the sheet";
    // Asking for an upload address comes before the upload and the end request, so none asked for
    // means that the submission never began.
    EXPECT_TRUE(requestsTo("/api//post/generateTencentPresignedUrl").isEmpty());
    // The forced form never shows the sheet.
    exam->openSubmission(true);
    ASSERT_TRUE(ts::waitFor([this] { return endRequests() == 1; }));
}

// A reply lost after the server took the end request: the retry asks first
// and finds the attempt with our answer file, so nothing is sent again.
TEST_F(Submission, ARetryAfterALostReplyFindsTheAttemptInsteadOfSendingAgain)
{
    serveEnd(FakeReply::drop());
    submitFromExam();
    // The failure is awaited on the dialog itself. The error has to be visible before the checks
    // below, which describe the state left for the next try.
    ASSERT_TRUE(ts::waitFor([this] { return dialog()->findChild<QWidget*>("submitTestError")->isVisible(); }));
    EXPECT_FALSE(dialog()->button()->isSubmitting()) << "the normal form offers another try";
    EXPECT_EQ(endRequests(), 1) << "the client never sends the taken body again by itself";
    const QString url = server.url(QStringLiteral("files/answers/1.json")).toString();
    // The stored attempt is served only from here on, after the first try has failed. It names the
    // address this client uploaded to, which is how the retry can tell that the attempt is its
    // own.
    server.on(
        "GET", "/api/Test_Series/test_attempt_with_urls",
        FakeReply::json({{"status", 200},
                         {"msg", "ok"},
                         {"data", {{"test_attempt", storedAttemptJson(url)}, {"questions", "q"}, {"questions2", ""}}},
                         {"message", "ok"}}));
    tapYes();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    // Still the one request from the first try: the result dialog was reached through the lookup
    // alone.
    EXPECT_EQ(endRequests(), 1);
    EXPECT_EQ(uploads, 1) << "the journaled answer file is not uploaded again";
}

// A cut upload and a server error: each try shows the error and the next
// one goes on from the steps kept; only the accepted request counts.
TEST_F(Submission, FailuresClearTheButtonAndTheNextTryGoesOnFromTheJournal)
{
    // The reply is set for the whole prefix because the file name after it depends on the upload
    // address that was handed out.
    server.onPrefix("PUT", "/put/", FakeReply::drop());
    submitFromExam();
    ASSERT_TRUE(ts::waitFor([this] { return !dialog()->button()->isSubmitting(); }));
    // Without an uploaded file there is no address to put into the body, so a failed upload must
    // stop before the end request.
    EXPECT_EQ(endRequests(), 0);
    // A later reply for the same route replaces the earlier one. The second try therefore gets
    // past the upload and fails one step further on.
    server.onPrefix("PUT", "/put/", FakeReply::empty(200));
    serveEnd(FakeReply::json({{"message", "busy"}}, 503));
    tapYes();
    // Both conditions are needed. The server counts the request before the client has dealt with
    // the 503, and YES should be tapped again only once the button has cleared.
    ASSERT_TRUE(ts::waitFor([this] { return endRequests() == 1 && !dialog()->button()->isSubmitting(); }));
    serveEnd(FakeReply::json(endReply()));
    tapYes();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    EXPECT_EQ(endRequests(), 2) << "the 503 recorded nothing, so the body went again";
    const auto bodies = requestsTo("/api/Test_Series/end_test_attemptv4");
    // The remaining time is part of the body, so building it anew for the last try could give
    // different seconds and a second version of the same submission.
    EXPECT_EQ(bodies.at(0).json(), bodies.at(1).json()) << "the body is fixed at its first send";
    // One upload was cut and one went through. The third try reuses the address of the second and
    // uploads nothing.
    EXPECT_EQ(uploads, 2) << "the cut upload gave no address";
}

// The time running out while the student's dialog submits joins that
// submission; its failure is retried after a pause, without a second upload.
TEST_F(Submission, TheForcedFormJoinsTheRunningSubmissionAndRetriesWithBackOff)
{
    // The failure is set up before the submission starts, so the first end request is certain to
    // meet it.
    serveEnd(FakeReply::json({{"message", "busy"}}, 500));
    submitFromExam();
    // Called straight after YES, without waiting, so the time runs out while the first submission
    // is still on its way. The dialog turns into the forced form and must not start a second
    // submission beside it.
    exam->openSubmission(true);
    EXPECT_TRUE(dialog()->isForced());
    ASSERT_TRUE(ts::waitFor([this] { return endRequests() == 1; }));
    EXPECT_TRUE(shows(QStringLiteral("Time Out!")));
    // The good reply has to be in place before the clock moves, because moving it is what lets the
    // retry go out.
    serveEnd(FakeReply::json(endReply()));
    // The pause is measured on the test's own clock, so the retry comes without real waiting.
    // Advancing by exactly the first delay also shows that the retry is due no later than that.
    clock.advance(ConfirmSubmissionDialogBox::kFirstRetryDelay);
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    // The failed request and its retry. A submission started by the forced form itself would have
    // added a third.
    EXPECT_EQ(endRequests(), 2);
    EXPECT_EQ(uploads, 1);
}

TEST_F(Submission, TheResultDialogOpensTheNewScreenAndClosesTheExam)
{
    // The lookup gives the stored attempt and the address of the question paper. The rank comes
    // from a separate request, so both routes are set before VIEW RESULT is tapped.
    server.on("GET", "/api/Test_Series/test_attempt_with_urls",
              FakeReply::json({{"status", 200},
                               {"msg", "ok"},
                               {"data",
                                {{"test_attempt", storedAttemptJson(QStringLiteral("u"))},
                                 {"questions", server.url(QStringLiteral("papers/501")).toString().toStdString()},
                                 {"questions2", ""}}},
                               {"message", "ok"}}));
    server.on("GET", "/api/get/get_test_rankv2",
              FakeReply::json({{"status", 200}, {"message", 1}, {"data", {{"rank", "3"}, {"total", "9"}}}}));
    submitFromExam();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("VIEW RESULT")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<NewTestResult*>() != nullptr; }))
        << snackBarText().toStdString();
    // The new screen does not lie on top of the exam: the search covers the whole window, so a
    // submitted exam left underneath would be found.
    EXPECT_FALSE(window()->findChild<TestScreen*>()) << "the submitted exam is closed";
    EXPECT_FALSE(showsResultDialog());
}

TEST_F(Submission, ANoDataReplyClosesTheDialogAndTheExamWithItsMessage)
{
    // This test sets no lookup reply of its own and leaves the route as the fixture has it, which
    // ends in the no-data message.
    submitFromExam();
    ASSERT_TRUE(ts::waitFor([this] { return showsResultDialog(); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("VIEW RESULT")));
    // Only the closing of the dialog is awaited. The message and the closed exam are then checked
    // at once, so both have to be done by the time the dialog is gone.
    ASSERT_TRUE(ts::waitFor([this] { return !showsResultDialog(); }));
    EXPECT_EQ(snackBarText(), ViewResultDialogBox::kNoDataMessage);
    EXPECT_FALSE(window()->findChild<TestScreen*>());
}

// From a test card: the classic screen under "TEST_RESULT_NEW_UPDATED_UI"
// "0" takes the card's place; "show_result" "0" only says so.
TEST_F(Submission, ACardOpensTheClassicScreenInPlaceOfItsPage)
{
    ConfigurationModel classic;
    classic.testRemoteConfig.TEST_RESULT_NEW_UPDATED_UI = QStringLiteral("0");
    // The setting is put in place before viewResult is called, since it decides between TestResult
    // and NewTestResult.
    fixture::flavor().remoteAppConfig = classic;
    server.on("GET", "/api/Test_Series/test_attempt_with_urls",
              FakeReply::json(
                  {{"status", 200},
                   {"msg", "ok"},
                   {"data",
                    {{"test_attempt", storedAttemptJson(server.url(QStringLiteral("files/answer.json")).toString())},
                     {"questions", server.url(QStringLiteral("papers/501")).toString().toStdString()},
                     {"questions2", ""}}},
                   {"message", "ok"}}));
    // The unanswered paper itself serves as the answer file, so the stored attempt has something
    // real to load.
    server.on("GET", "/files/answer.json", FakeReply::json(paper.toJson()));
    server.on("GET", "/api/get/get_test_rankv2",
              FakeReply::json({{"status", 200}, {"message", 1}, {"data", {{"rank", "3"}, {"total", "9"}}}}));
    servePaperFile(paper);
    auto* cards = new QWidget;
    // The name identifies the card page among the routes, and the last check of the test looks for
    // it there.
    cards->setObjectName(QStringLiteral("cards"));
    start(cards);
    TestTitleData test = examOf(paper);
    test.showResult = "0";
    TestHelper::viewResult(cards, QStringLiteral("7"), QStringLiteral("-1"), test);
    // Checked without waiting: with "0" the message has to be there when the call returns, and the
    // card page stays usable for the second call.
    EXPECT_EQ(snackBarText(), QStringLiteral("Result not yet declared"));
    test.showResult = "1";
    TestHelper::viewResult(cards, QStringLiteral("7"), QStringLiteral("-1"), test);
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<TestResult*>() != nullptr; }))
        << routeNames().join(u' ').toStdString() << snackBarText().toStdString();
    EXPECT_FALSE(routeNames().contains(QStringLiteral("cards")));
}

// A kill after the end request was taken: the next opening finishes the
// submission from its journal before the attempt check, by asking.
TEST_F(Submission, TheGateFinishesASubmissionAKillLeftPending)
{
    const QString url = server.url(QStringLiteral("files/answers/1.json")).toString();
    // The record stands as a killed run would leave it: the answer address is known, so the upload
    // was done, and the end body is fixed, so its sending had begun. That pair makes the next
    // start ask the server before sending.
    TestSubmissionRecord record{.testId = QStringLiteral("501"),
                                .testSeriesId = QStringLiteral("7"),
                                .answerFile = QStringLiteral("{}"),
                                .timeRemaining = 95,
                                .score = 2,
                                .seriesId = QStringLiteral("7"),
                                .answerUrl = url};
    // The body is made by the same function the submission uses, and from the finished record, so
    // it is set last.
    record.endBody = QString::fromUtf8(tk::dumpJson(test_submission::endRequestBody(record, url)));
    (void)LocalRepo().setTestAttemptJournal(
        local_repo_keys::testAttemptJournal(kUserId, "501"),
        TestAttemptJournal{.paper = paper, .attempted = {}, .seed = -1, .submission = record});
    server.on(
        "GET", "/api/Test_Series/test_attempt_with_urls",
        FakeReply::json({{"status", 200},
                         {"msg", "ok"},
                         {"data", {{"test_attempt", storedAttemptJson(url)}, {"questions", ""}, {"questions2", ""}}},
                         {"message", "ok"}}));
    ts::FakeSntpServer sntp;
    // The gate is pointed at a time server on this machine before it starts, so the run does not
    // depend on the network.
    qputenv("LINDMAR_NTP_SERVER", sntp.address().toUtf8());
    auto* cards = new QWidget;
    start(cards);
    TestTitleData test = examOf(paper);
    test.attemptEnabled = "1";
    test.password = "";
    bool finished = false;
    // The values are passed as parameters and not captured. A coroutine keeps its parameters in
    // its own frame, but captures live in the lambda object, which is gone after this statement
    // while the gate is still running. `done` is a reference to `finished`, which is why the test
    // waits for it below.
    tk::detach([](QWidget* context, TestTitleData record, bool& done) -> QCoro::Task<> {
        co_await TestHelper::runStartGate(context, QStringLiteral("-1"), std::move(record));
        done = true;
    }(cards, test, finished));
    ASSERT_TRUE(ts::waitFor([&] { return finished; }));
    qunsetenv("LINDMAR_NTP_SERVER");
    EXPECT_EQ(endRequests(), 0) << "the server holds the attempt already";
    EXPECT_TRUE(requestsTo("/api/Test_Series/check_test_attempts").isEmpty()) << "finished before the attempt check";
    EXPECT_TRUE(ts::waitFor(
        [] { return !LocalRepo().getTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, "501")); }));
    // Either ending is accepted, because the test is about finishing the submission and not about
    // which result can be shown afterwards.
    EXPECT_TRUE(showsResultDialog() || snackBarText() == ViewResultDialogBox::kNoDataMessage);
}

} // namespace
