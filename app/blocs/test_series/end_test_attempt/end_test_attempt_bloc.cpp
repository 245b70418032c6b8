#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"

#include "app/api/custom_network_exception.h"
#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/helpers/logging_helper.h"
#include "app/models/tests/test_result_response.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <utility>

namespace {

TestAttempt attemptOf(const TestResultAttempt& stored)
{
    return {.id = stored.id,
            .testId = stored.testId,
            .userId = stored.userId,
            .isCompleted = stored.isCompleted,
            .isAttempted = stored.isAttempted,
            .answer = stored.answer,
            .answerUrl = stored.answerUrl,
            .timeRemaining = stored.timeRemaining,
            .marks = stored.marks,
            .startedOn = stored.startedOn,
            .updatedOn = stored.updatedOn};
}

QString bodyText(const tk::Json& body, const char* key)
{
    const tk::Json& value = tk::memberOrNull(body, key);
    return value.is_string() ? value.get<QString>() : QString();
}

// Clears the sending flag however the handler ends. It shares the flag, as
// the handler may end after its controller was closed and deleted.
struct SendingFlag {
    explicit SendingFlag(std::shared_ptr<bool> flag) : m_flag(std::move(flag)) { *m_flag = true; }
    ~SendingFlag() { *m_flag = false; }
    SendingFlag(const SendingFlag&) = delete;
    SendingFlag& operator=(const SendingFlag&) = delete;
    std::shared_ptr<bool> m_flag;
};

} // namespace

EndTestAttemptBloc::EndTestAttemptBloc(NetworkHelper networkHelper, AttemptJournal& journal)
    : Bloc(EndTestAttemptInitial{}), m_networkHelper(std::move(networkHelper)), m_journal(journal)
{
    on<LoadEndTestAttempt>(
        [this](LoadEndTestAttempt event, Emit emit) { return loadEndTestAttempt(std::move(event), std::move(emit)); });
    on<LoadTestMakerEndTestAttempt>([this](LoadTestMakerEndTestAttempt event, Emit emit) {
        return loadTestMakerEndTestAttempt(std::move(event), std::move(emit));
    });
}

QCoro::Task<> EndTestAttemptBloc::loadEndTestAttempt(LoadEndTestAttempt event, Emit emit)
{
    // The running request announces its end; a second would be a second
    // attempt.
    if (*m_sending)
        co_return;
    const SendingFlag sending(m_sending);
    emit(EndTestAttemptLoading{});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    bool resent = false;
    const tk::Json body = co_await fixedBody(std::move(event.body), &resent);
    if (emit.isDone())
        co_return;
    std::optional<TestAttempt> attempt;
    try {
        if (resent)
            attempt = co_await acceptedAttempt(body);
        if (emit.isDone())
            co_return;
        if (!attempt) {
            tk::Json sent = body;
            attempt = co_await api.getEndTestAttemptResponse(std::move(sent));
        }
    } catch (...) {
        dLog(QStringLiteral("getEndTestAttemptResponse - ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        if (!emit.isDone())
            emit(EndTestAttemptError{});
        co_return;
    }
    if (emit.isDone())
        co_return;
    if (attempt->id.isEmpty()) {
        emit(EndTestAttemptInitial{});
        co_return;
    }
    emit(EndTestAttemptLoaded{.attempt = std::move(*attempt)});
    // Not waited for by the result: a journal a kill left behind (or that
    // could not be removed) is finished again, by asking, the next time the
    // test is opened.
    (void)co_await m_journal.discard();
}

QCoro::Task<tk::Json> EndTestAttemptBloc::fixedBody(tk::Json body, bool* resent)
{
    std::optional<TestSubmissionRecord> submission = m_journal.submission();
    if (!submission)
        co_return body;
    if (submission->endBody) {
        *resent = true;
        co_return tk::parseJson(*submission->endBody);
    }
    submission->endBody = QString::fromUtf8(tk::dumpJson(body));
    m_journal.recordSubmission(*submission);
    // Sent even when the write failed: the journal still holds the body in
    // memory, and a restart rebuilds the same one from the submitted paper.
    (void)co_await m_journal.commit();
    co_return body;
}

QCoro::Task<std::optional<TestAttempt>> EndTestAttemptBloc::acceptedAttempt(tk::Json body) const
{
    const NetworkHelper api = m_networkHelper;
    tk::Json query = tk::Json::object();
    query["user_id"] = LocalRepo().getUserId();
    query["test_id"] = bodyText(body, "id");
    TestResultResponseData stored;
    try {
        stored = co_await api.getTestResult(std::move(query));
    } catch (const BadRequestException&) {
        // The server answered that it holds no attempt.
        co_return std::nullopt;
    } catch (const FetchDataException& error) {
        // So does a 4xx answer; a lost or failed one says nothing.
        if (!error.response() || error.response()->statusCode < 400 || error.response()->statusCode >= 500)
            throw;
        co_return std::nullopt;
    }
    if (stored.testAttempt.id.isEmpty() || stored.testAttempt.answerUrl != bodyText(body, "answer"))
        co_return std::nullopt;
    co_return attemptOf(stored.testAttempt);
}

QCoro::Task<> EndTestAttemptBloc::loadTestMakerEndTestAttempt(LoadTestMakerEndTestAttempt event, Emit emit)
{
    emit(EndTestAttemptLoading{});
    try {
        const QDateTime now = tk::now();
        emit(EndTestAttemptLoaded{
            .attempt = {.id = event.paper.id,
                        .testId = event.paper.testSeriesId,
                        .userId = QString(),
                        .isCompleted = event.paper.completed ? QStringLiteral("true") : QStringLiteral("false"),
                        .isAttempted = QStringLiteral("true"),
                        .answer = QString::fromUtf8(tk::dumpJson(event.paper.toJson())),
                        .answerUrl = QString(),
                        .timeRemaining = event.timeRemaining,
                        .marks = tk::dartText(event.score),
                        .startedOn = now,
                        .updatedOn = now}});
    } catch (...) {
        emit(EndTestAttemptError{});
    }
    co_return;
}
