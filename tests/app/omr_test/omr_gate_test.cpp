// The OMR opening gate on the fake clock and the loopback fake: the window
// rules of every kind of test, resuming or asking the server, the limit's
// message, the quiet failures, a caller gone during a wait, and both callers.

#include "app/helpers/content_openers.h"
#include "app/ui/test_pdf_card.h"
#include "tests/app/omr_test/omr_screens_fixture.h"
#include "toolkit/async/uncaught_error.h"

#include <QScopeGuard>

namespace {

using namespace omr_screens;
using namespace std::chrono_literals;
using test_window::EqualEnds;

TEST(OmrWindow, EachKindOpensItsWindowAndNamesWhyNot)
{
    // Times are seconds from kNow, negative for the past. An empty refusal means that the test may
    // open.
    struct Window {
        qint64 startSeconds;
        qint64 endSeconds;
        EqualEnds equalEnds;
        QString refusal;
    };
    const QString notStarted = TestHelper::kNotStartedMessage;
    const QString ended = TestHelper::kEndedMessage;
    // The start is checked first: 60 to 30 is refused as not started, although its end lies before
    // it. An end before the start is otherwise ignored, so -60 to -120 opens while -120 to -60 has
    // ended. The two rules part only at equal ends in the future: 3600 to 3600 waits under
    // openFromStart and opens under alwaysOpen.
    const std::vector<Window> windows = {
        {-60, 60, EqualEnds::openFromStart, {}},
        {0, 0, EqualEnds::openFromStart, {}},
        {-3600, -3600, EqualEnds::openFromStart, {}} /* equal ends in the past never close */,
        {3600, 3600, EqualEnds::openFromStart, notStarted},
        {3600, 3600, EqualEnds::alwaysOpen, {}} /* the exam's rule */,
        {-60, -120, EqualEnds::openFromStart, {}} /* an end before the start: no end */,
        {60, 30, EqualEnds::openFromStart, notStarted},
        {60, 30, EqualEnds::alwaysOpen, notStarted},
        {60, 120, EqualEnds::openFromStart, notStarted},
        {-120, -60, EqualEnds::openFromStart, ended},
        {-120, -60, EqualEnds::alwaysOpen, ended},
    };
    for (const Window& window : windows)
        EXPECT_EQ(TestHelper::windowRefusal(kNow.addSecs(window.startSeconds), kNow.addSecs(window.endSeconds), kNow,
                                            window.equalEnds),
                  window.refusal)
            << window.startSeconds << " to " << window.endSeconds << (window.equalEnds == EqualEnds::alwaysOpen);
}

class OmrGate : public OmrScreensTest {};

TEST_F(OmrGate, AClosedWindowIsNamedAndOpensNothing)
{
    // The first case has equal ends in the future and is refused, so the gate follows the
    // openFromStart rule and not the exam's.
    const struct {
        qint64 startSeconds;
        qint64 endSeconds;
        QString message;
    } cases[] = {
        {3600, 3600, TestHelper::kNotStartedMessage},
        {60, 120, TestHelper::kNotStartedMessage},
        {-120, -60, TestHelper::kEndedMessage},
    };
    for (const auto& [startSeconds, endSeconds, message] : cases) {
        TestPDFData test = omrTest();
        test.dateTime = kNow.addSecs(startSeconds);
        test.enddatetime = kNow.addSecs(endSeconds);
        runGate(test);
        ASSERT_TRUE(gateEnds());
        EXPECT_EQ(snackBarText(), message) << startSeconds;
        // The cards are still the only page, so no instructions or exam page was left behind by
        // the refusal.
        EXPECT_EQ(routeNames(), QStringList{QStringLiteral("cards")});
    }
    // Checked once after all the cases: a closed window is settled on the device, before the
    // server is asked about attempts.
    EXPECT_TRUE(server.requestsTo(u"/api/test_omr/check_test_attempts").isEmpty());
}

TEST_F(OmrGate, AnUnfinishedAttemptResumesWithoutARequestEvenOnReattempt)
{
    const TestOmrModel stored = storedAttempt({"B", {}, "D"});
    // No attempt is passed in, so the gate has to find the unfinished one in the store. It takes
    // precedence even over the request to start again, given by the last argument.
    runGate(omrTest(), std::nullopt, true);
    ASSERT_TRUE(gateEnds());
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page) << routeNames().join(u',').toStdString();
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("cards"), QStringLiteral("OmrQuestionPaperScreen")}))
        << "the instructions gave way at once";
    EXPECT_TRUE(server.requestsTo(u"/api/test_omr/check_test_attempts").isEmpty());
    EXPECT_TRUE(server.requestsTo(u"/api/test_omr/reattempt_test").isEmpty());
    EXPECT_TRUE(server.requestsTo(u"/api/test_omr/start_test").isEmpty());
    // The page works on the stored marks, gaps included, and not on a new sheet.
    EXPECT_EQ(tk::read<OmrTestBloc>(page).openAttempt()->testAttempt, stored.testAttempt);
}

TEST_F(OmrGate, ADoneAttemptAsksTheServerAndStartsAfresh)
{
    TestOmrModel done = storedAttempt({"B", "C"});
    done.completeTest();
    // This time the finished attempt is handed to the gate, which turns the same call into a real
    // new start.
    runGate(omrTest(), done, true);
    ASSERT_TRUE(gateEnds());
    ASSERT_TRUE(examAt(1));
    const QList<ts::RecordedRequest> checks = server.requestsTo(u"/api/test_omr/check_test_attempts");
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.at(0).queryValue(u"test_id"), u"42");
    EXPECT_EQ(checks.at(0).queryValue(u"user_id"), kUserId);
    // The page can be up before this request has arrived, so it is waited for, while the check
    // above had to be over before the page opened.
    EXPECT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/test_omr/reattempt_test").size() == 1; }));
    const std::optional<TestOmrModel> fresh = LocalRepo().getTestOmrModelById(QStringLiteral("42"));
    ASSERT_TRUE(fresh);
    // The stored attempt has been replaced: it counts as unfinished again and the old B is gone.
    EXPECT_EQ(fresh->completed, u"0");
    EXPECT_EQ(fresh->testAttempt.rows->at(0).optionSelected, QString()) << "a fresh sheet";
}

TEST_F(OmrGate, TheLimitIsNamedAndFailuresStayQuietForCrashReporting)
{
    // Collects the errors that the gate reports instead of showing. The list grows through the
    // whole test, so each size checked below includes the earlier failures.
    QStringList reported;
    tk::setUncaughtErrorHandler(
        [&reported](std::exception_ptr error) { reported << QString::fromStdString(tk::describeError(error)); });
    // The handler refers to a local list, and a failed ASSERT leaves the test early. The guard
    // removes the handler on every way out.
    const auto restore = qScopeGuard([] { tk::setUncaughtErrorHandler({}); });

    // A 404 here is an answer, not a failure: the attempts are used up. The student is told and
    // nothing is reported.
    server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json({{"status", 404}}, 404));
    runGate(omrTest());
    ASSERT_TRUE(gateEnds());
    EXPECT_EQ(snackBarText(), TestHelper::kAttemptLimitMessage);
    EXPECT_TRUE(reported.isEmpty());

    // A server error is the reverse case: no message, one report.
    server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json({{"message", "down"}}, 500));
    runGate(omrTest());
    ASSERT_TRUE(gateEnds());
    EXPECT_EQ(snackBarText(), QString());
    EXPECT_EQ(reported.size(), 1);

    // With no record passed in, the gate has to fetch it first. A dropped connection there is
    // handled like the server error and brings the count to two.
    server.on("GET", "/api/get/test_pdf_by_id", FakeReply::drop());
    runGate(std::nullopt);
    ASSERT_TRUE(gateEnds());
    EXPECT_EQ(snackBarText(), QString());
    EXPECT_EQ(reported.size(), 2);

    // Without one of these three fields the record cannot be opened. It is refused without a
    // message and without a report, so the count stays at two.
    for (const char* missing : {"date_time", "enddatetime", "solution_url"}) {
        tk::Json json = omrTest().toJson();
        json.erase(missing);
        runGate(TestPDFData::fromJson(json));
        ASSERT_TRUE(gateEnds());
        EXPECT_EQ(snackBarText(), QString()) << missing;
    }
    EXPECT_EQ(reported.size(), 2) << "a record that cannot be opened is logged only";
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("cards")});
}

TEST_F(OmrGate, CourseContentFetchesTheRecordAndNothingOpensOnceTheCallerIsGone)
{
    server.on("GET", "/api/get/test_pdf_by_id",
              FakeReply::json({{"status", 200}, {"message", "Test found"}, {"data", omrTest().toJson()}}));
    startOnCards();
    bool done = false;
    // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
    // parameters across waits, while captures would vanish with the temporary lambda. The flag is
    // a reference, so it has to outlive the opening.
    tk::detach([](QWidget* context, bool& finishedOpening) -> QCoro::Task<> {
        co_await ContentOpeners::standard().omrTest(context, QStringLiteral("42"));
        finishedOpening = true;
    }(cards, done));
    ASSERT_TRUE(ts::waitFor([&] { return done; }));
    ASSERT_TRUE(examAt(1));
    const QList<ts::RecordedRequest> fetched = server.requestsTo(u"/api/get/test_pdf_by_id");
    // Only the id was known to the caller, so the record must have been asked for exactly once.
    ASSERT_EQ(fetched.size(), 1);
    EXPECT_EQ(fetched.at(0).queryValue(u"id"), u"42");
    EXPECT_EQ(fetched.at(0).queryValue(u"userid"), kUserId);

    // The record comes after the student has left the calling page.
    server.on("GET", "/api/get/test_pdf_by_id",
              FakeReply::json({{"status", 200}, {"data", omrTest().toJson()}}).delayedBy(300ms));
    // A page of its own plays the caller, so it can be closed without touching the cards or the
    // exam opened before.
    auto* caller = new QWidget;
    caller->setObjectName(QStringLiteral("content"));
    (void)m_navigator->push(tk::pageRoute(caller));
    done = false;
    tk::detach([](QWidget* context, bool& finishedOpening) -> QCoro::Task<> {
        co_await ContentOpeners::standard().omrTest(context, QStringLiteral("42"));
        finishedOpening = true;
    }(caller, done));
    // The second request must have reached the server before the page is closed. The delayed reply
    // then arrives with the caller already gone.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/get/test_pdf_by_id").size() == 2; }));
    m_navigator->pop();
    // Taken after the pop, this is the stack that must not change when the reply comes in.
    const QStringList left = routeNames();
    // The opening still has to end by itself, or whoever waits for it would wait forever.
    ASSERT_TRUE(ts::waitFor([&] { return done; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(routeNames(), left);
}

TEST_F(OmrGate, TheCardsAttemptAndReattemptGoThroughTheGate)
{
    startOnCards();
    // A card without an attempt offers "Attempt". Pressing it has to start the test on the server
    // just as the gate does.
    auto* card = new TestPdfCard({.test = omrTest(), .omrAttempt = std::nullopt, .logo = {}, .series = {}});
    (void)m_navigator->push(tk::pageRoute(card));
    ASSERT_TRUE(ts::clickText(card, QStringLiteral("Attempt")));
    ASSERT_TRUE(examAt(1));
    EXPECT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/test_omr/start_test").size() == 1; }));

    // Only the card is given this finished attempt, and the completed value of 1 is what makes it
    // offer "Reattempt".
    TestOmrModel done = TestOmrModel::fromPdfData(omrTest());
    done.completed = QStringLiteral("1");
    auto* finishedCard = new TestPdfCard({.test = omrTest(), .omrAttempt = done, .logo = {}, .series = {}});
    (void)m_navigator->push(tk::pageRoute(finishedCard));
    ASSERT_TRUE(ts::clickText(finishedCard, QStringLiteral("Reattempt")));
    EXPECT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/test_omr/reattempt_test").size() == 1; }));
}

} // namespace
