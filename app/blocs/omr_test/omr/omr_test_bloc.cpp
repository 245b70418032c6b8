#include "app/blocs/omr_test/omr/omr_test_bloc.h"

#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/test_submission.h"
#include "app/models/quizzes/omr_submission_record.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/text/number_parse.h"
#include "toolkit/time/clock.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

qint64 omrQuestionCount(const TestOmrModel& record)
{
    const std::optional<qint64> count = tk::parseInteger(record.questions);
    if (!count)
        throw tk::FormatError("expected a whole number of questions", "questions");
    return *count;
}

tk::Json omrStartBody(const TestOmrModel& record)
{
    const std::optional<qint64> minutes = tk::parseInteger(record.time);
    if (!minutes)
        throw tk::FormatError("expected a whole number of minutes", "time");
    return {{"test_id", record.testSeriesId},
            {"user_id", LocalRepo().getUserId()},
            {"time_remaining", QString::number(*minutes * 60)},
            {"answer", QString()}};
}

tk::Json omrReattemptBody(const TestOmrModel& record)
{
    return {{"test_id", record.testSeriesId}, {"user_id", LocalRepo().getUserId()}};
}

// The positions at which the sheet's letter is the key's: answers and key
// entries pair by position, whatever a row's state, and a position the key
// has no entry for matches nothing.
qint64 omrMarks(const TestOmrModel& submitted, const std::optional<TestOmrSolutionModel>& key)
{
    if (!key || !key->data)
        return 0;
    const QList<TestOmrAttemptModel>& rows = *submitted.testAttempt.rows;
    const qsizetype paired = std::min(rows.size(), key->data->size());
    qint64 marks = 0;
    for (qsizetype index = 0; index < paired; ++index) {
        const std::optional<QString>& solution = key->data->at(index).solution;
        if (solution && *solution == rows[index].optionSelected)
            ++marks;
    }
    return marks;
}

// A sign-out since the submission began: nothing more is stored or sent for
// the account that left.
void requireOmrSession(const SessionFence& session)
{
    if (!session.holds())
        throw std::runtime_error("the session ended during the submission");
}

// The answer key stored for `submitted`, else fetched from the attempt's
// address and stored; none when the attempt has no address. A stored key
// that does not read is fetched again.
QCoro::Task<std::optional<TestOmrSolutionModel>> omrAnswerKey(NetworkHelper api, TestOmrModel submitted,
                                                              SessionFence session)
{
    try {
        if (std::optional<TestOmrSolutionModel> stored = LocalRepo().getOmrTestSolution(submitted.id))
            co_return stored;
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The stored OMR answer key does not read: ") + QString::fromUtf8(error.what()));
    }
    QString address = submitted.solutionUrl.value_or(QString());
    if (address.isEmpty())
        co_return std::nullopt;
    TestOmrSolutionModel key = co_await api.getOmrSolutionFromUrl(std::move(address));
    requireOmrSession(session);
    (void)co_await LocalRepo().setOmrTestSolution(key, submitted.id);
    co_return key;
}

// The steps of `submission` its journal has not done yet, each stored
// before the next: the upload, the answer key, the end request's body and
// the end request. Gives the submitted record once the server took it.
QCoro::Task<TestOmrModel> finishOmrSubmission(NetworkHelper api, OmrSubmissionRecord submission,
                                              BucketFileUploadHelper::ShowMessage showMessage, SessionFence session)
{
    TestOmrModel submitted = TestOmrModel::fromJson(submission.answerFile);
    if (!submission.answerUrl) {
        QString folder = test_submission::uploadFolder(submission.testSeriesId, submission.testId, submission.stamp);
        QString text = submission.answerFile;
        QString stamp = submission.stamp;
        QString url = co_await test_submission::uploadAnswerFile(std::move(showMessage), std::move(text),
                                                                 std::move(folder), std::move(stamp));
        requireOmrSession(session);
        submission.answerUrl = std::move(url);
        (void)co_await LocalRepo().setOmrSubmission(submission);
    }
    const std::optional<TestOmrSolutionModel> key = co_await omrAnswerKey(api, submitted, session);
    requireOmrSession(session);
    if (!submission.endBody) {
        const tk::Json body = {{"id", submitted.id},
                               {"time_remaining", submitted.timeRemaining},
                               {"answer", *submission.answerUrl},
                               {"marks", QString::number(omrMarks(submitted, key))}};
        submission.endBody = QString::fromUtf8(tk::dumpJson(body));
        (void)co_await LocalRepo().setOmrSubmission(submission);
        requireOmrSession(session);
    }
    tk::Json body = tk::parseJson(*submission.endBody);
    (void)co_await api.endOmrTest(std::move(body));
    co_return submitted;
}

QString omrFailureText(const std::exception_ptr& error)
{
    return QString::fromStdString(tk::describeError(error));
}

} // namespace

OmrTestBloc::OmrTestBloc(NetworkHelper networkHelper, const OmrQuestionTimes& times)
    : Bloc(OmrTestInitial{}), m_networkHelper(std::move(networkHelper)), m_times(times)
{
    on<StartTest>([this](StartTest event, Emit emit) {
        // The key is fetched from there at submission, also after a restart.
        if (!event.solutionUrl.isEmpty())
            event.record->solutionUrl = event.solutionUrl;
        return openAfresh(std::move(event.record), &NetworkHelper::startOmrTest, omrStartBody, std::move(emit));
    });
    on<ResumeTest>([this](ResumeTest event, Emit emit) -> QCoro::Task<> {
        open(event.record, emit);
        co_return;
    });
    on<ReattemptTest>([this](ReattemptTest event, Emit emit) {
        return openAfresh(std::move(event.record), &NetworkHelper::reattemptOmrTest, omrReattemptBody, std::move(emit));
    });
    on<ViewResult>([](ViewResult event, Emit emit) -> QCoro::Task<> {
        emit(QuestionLoaded{.record = event.record, .position = 0});
        co_return;
    });
    on<LoadQuestion>([](LoadQuestion event, Emit emit) -> QCoro::Task<> {
        emit(QuestionLoaded{.record = event.record, .position = event.position});
        co_return;
    });
    on<AttemptQuestion>([this](AttemptQuestion event, Emit emit) -> QCoro::Task<> {
        event.record->attemptQuestion(event.position, event.letter, m_times.secondsOn(event.position));
        // The mark shows once it is on the disk, so an answer seen marked
        // outlives a kill of the app. Meanwhile the question stays on screen
        // (its seconds count on), unless the student has moved on.
        LocalRepo::Persisted stored = LocalRepo().updateTestOmrModelById(*event.record);
        (void)co_await std::move(stored);
        const QuestionLoaded marked{.record = event.record, .position = event.position};
        if (emit.isDone() || state() != OmrTestState(marked))
            co_return;
        emit(LoadingOmr{});
        emit(marked);
    });
    on<MoveToNextQuestion>([](MoveToNextQuestion event, Emit emit) -> QCoro::Task<> {
        emit(LoadingOmr{});
        emit(QuestionLoaded{.record = event.record, .position = event.position + 1});
        co_return;
    });
    on<MoveToPreviousQuestion>([](MoveToPreviousQuestion event, Emit emit) -> QCoro::Task<> {
        emit(LoadingOmr{});
        emit(QuestionLoaded{.record = event.record, .position = event.position - 1});
        co_return;
    });
    on<ViewTestSummary>([](ViewTestSummary event, Emit emit) -> QCoro::Task<> {
        const QList<TestOmrAttemptModel>& rows = *event.record->testAttempt.rows;
        const qint64 answered = std::count_if(rows.begin(), rows.end(), [](const TestOmrAttemptModel& row) {
            return row.state == TestOmrAttemptState::attempted;
        });
        emit(TestSummaryLoaded{.position = event.position,
                               .record = event.record,
                               .answered = QString::number(answered),
                               .notAnswered = QString::number(omrQuestionCount(*event.record) - answered)});
        co_return;
    });
    on<SubmitTest>([this](SubmitTest event, Emit emit) { return submitTest(std::move(event), std::move(emit)); });
}

void OmrTestBloc::open(const SharedTestOmrModel& record, Emit& emit)
{
    m_openAttempt = record;
    emit(QuestionLoaded{.record = record, .position = 0});
}

QCoro::Task<> OmrTestBloc::openAfresh(SharedTestOmrModel record, OmrOpening request,
                                      tk::Json (*bodyOf)(const TestOmrModel&), Emit emit)
{
    m_openAttempt.reset();
    emit(LoadingOmr{});
    const NetworkHelper api = m_networkHelper;
    const SessionFence session;
    try {
        tk::Json body = bodyOf(*record);
        (void)co_await (api.*request)(std::move(body));
        if (emit.isDone() || !session.holds())
            co_return;
        record->initialize();
        // A submission of the attempt before this one is over; this one gets
        // its own.
        (void)LocalRepo().removeOmrSubmission(record->id);
        (void)LocalRepo().updateTestOmrModelById(*record);
        open(record, emit);
    } catch (...) {
        const QString message = omrFailureText(std::current_exception());
        dLog(QStringLiteral("The OMR attempt could not start: ") + message);
        if (!emit.isDone())
            emit(OmrTestError{.message = message});
    }
}

QCoro::Task<> OmrTestBloc::submitTest(SubmitTest event, Emit emit)
{
    // A second tap while one runs would begin a second submission.
    if (*m_submitting)
        co_return;
    *m_submitting = true;
    const auto submitted = qScopeGuard([flag = m_submitting] { *flag = false; });
    m_openAttempt.reset();
    emit(SubmittingTest{});
    const NetworkHelper api = m_networkHelper;
    const SessionFence session;
    const auto uploadMessage = std::make_shared<QString>();
    BucketFileUploadHelper::ShowMessage showMessage = [uploadMessage](const QString& text) { *uploadMessage = text; };
    try {
        std::optional<OmrSubmissionRecord> submission = LocalRepo().getOmrSubmission(event.record->id);
        if (!submission) {
            TestOmrModel answered = *event.record;
            answered.completeTest();
            submission = OmrSubmissionRecord{.testId = answered.id,
                                             .testSeriesId = answered.testSeriesId,
                                             .stamp = QString::number(tk::now().toMSecsSinceEpoch()),
                                             .answerFile = answered.toJson()};
            // Unfinished, with the submitted sheet and time, until the server
            // took it.
            (void)LocalRepo().updateTestOmrModelById(*event.record);
            (void)co_await LocalRepo().setOmrSubmission(*submission);
            requireOmrSession(session);
        }
        OmrSubmissionRecord begun = std::move(*submission);
        TestOmrModel accepted = co_await finishOmrSubmission(api, std::move(begun), std::move(showMessage), session);
        requireOmrSession(session);
        (void)LocalRepo().updateTestOmrModelById(accepted);
        (void)LocalRepo().removeOmrSubmission(accepted.id);
        event.record->completeTest();
        if (!emit.isDone())
            emit(OmrTestSubmitted{.record = std::make_shared<TestOmrModel>(std::move(accepted))});
    } catch (...) {
        // The upload's own message when it was the upload that failed.
        const QString message = uploadMessage->isEmpty() ? omrFailureText(std::current_exception()) : *uploadMessage;
        dLog(QStringLiteral("The OMR submission stopped: ") + omrFailureText(std::current_exception()));
        if (!emit.isDone())
            emit(OmrSubmissionFailed{.message = message});
    }
}
