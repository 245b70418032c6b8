/*
 * Decides whether a student gets into an OMR test and in which state the terms page opens. The
 * test record comes from the caller or is fetched, then the test window is checked. An unfinished
 * stored attempt resumes straight away, while everything else needs the server's attempt check
 * before a fresh record is built. The function suspends at its requests, so the widget it works
 * for is held weakly and tested again after each successful one.
 */
#include "app/helpers/test_helper.h"

#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/screens/omr_test/omr_test_terms.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QPointer>

#include <exception>

namespace {

// The instructions address as the test record holds it: none when null.
std::optional<QString> omrGateTermsUrl(const TestPDFData& test)
{
    if (!test.termsUrl.is_string())
        return std::nullopt;
    return test.termsUrl.get<QString>();
}

// A failed request ends the opening without a word to the student; crash
// reporting gets the error.
void reportOmrGateFailure(const char* step)
{
    dLog(QStringLiteral("[TestHelper] the OMR test could not be opened: ") + QString::fromLatin1(step));
    // Works only inside a catch block: elsewhere std::current_exception() is null and there is no
    // error to report.
    tk::reportUncaught(std::current_exception());
}

} // namespace

QCoro::Task<> TestHelper::validateAndOpenOMRTest(const QWidget* context, QString testId,
                                                 std::optional<TestPDFData> testPdf,
                                                 std::optional<TestOmrModel> omrTestHistory, bool reattempt)
{
    // The widget can be destroyed while a request is pending; the pointer then turns null, where
    // the raw context would dangle.
    const QPointer<const QWidget> screen(context);
    if (!testPdf) {
        // Built member by member: GCC's coroutines reject a braced JSON here.
        tk::Json query = tk::Json::object();
        // The keys here are "id" and "userid", while the attempt check below takes "test_id" and
        // "user_id".
        query["id"] = testId;
        query["userid"] = LocalRepo().getUserId();
        try {
            testPdf = co_await NetworkHelper().getOmrTestById(std::move(query));
        } catch (...) {
            reportOmrGateFailure("the test record did not come");
            co_return;
        }
        if (!screen)
            co_return;
    }
    // Refers into testPdf, so testPdf must not be moved from or reset below this line.
    const TestPDFData& test = *testPdf;
    // The dereferenced dates and the get<QString>() below rely on this check.
    if (!test.dateTime || !test.enddatetime || !test.solutionUrl.is_string()) {
        dLog(QStringLiteral("[TestHelper] the OMR test ") + testId +
             QStringLiteral(" lacks its dates or its answer-key address; it is not opened"));
        co_return;
    }
    const QString solutionUrl = test.solutionUrl.get<QString>();

    if (const QString refusal =
            windowRefusal(*test.dateTime, *test.enddatetime, tk::now(), test_window::EqualEnds::openFromStart);
        !refusal.isEmpty()) {
        UIHelper::showMessage(screen, refusal);
        co_return;
    }

    if (!omrTestHistory)
        omrTestHistory = LocalRepo().getTestOmrModelById(testId);
    // Any value but "1" counts as unfinished. Such an attempt resumes without the attempt check,
    // so no request is made for it.
    if (omrTestHistory && omrTestHistory->completed != u"1") {
        moveTo(screen, new OMRTestTerms({.resume = true,
                                         .reattempt = reattempt,
                                         .termsUrl = omrGateTermsUrl(test),
                                         .record = *omrTestHistory,
                                         .solutionUrl = solutionUrl}));
        co_return;
    }

    tk::Json query = tk::Json::object();
    query["test_id"] = testId;
    query["user_id"] = LocalRepo().getUserId();
    bool allowed = false;
    try {
        allowed = co_await NetworkHelper().checkOMRTestAttempts(std::move(query));
    } catch (...) {
        reportOmrGateFailure("the attempt check failed");
        co_return;
    }
    if (!screen)
        co_return;
    if (!allowed) {
        UIHelper::showMessage(screen, kAttemptLimitMessage);
        co_return;
    }
    TestOmrModel fresh;
    try {
        // Built only once an attempt is allowed; a record that cannot be converted throws and ends
        // the opening here.
        fresh = TestOmrModel::fromPdfData(test);
    } catch (...) {
        reportOmrGateFailure("the test record does not make an attempt");
        co_return;
    }
    moveTo(screen, new OMRTestTerms({.resume = false,
                                     .reattempt = reattempt,
                                     .termsUrl = omrGateTermsUrl(test),
                                     .record = std::move(fresh),
                                     .solutionUrl = solutionUrl}));
}
