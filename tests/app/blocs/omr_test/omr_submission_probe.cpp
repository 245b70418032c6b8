// The probe of omr_submission_kill_test: runs the OMR attempt's controllers
// against the demo platform at <origin> on the app's store in
// $XDG_DATA_HOME, as the exam screens drive them.
//
//   omr_submission_probe <origin> start    starts test 7102, marks every
//       answer, lets the countdown store a tick and submits; once the answer
//       file's upload is in the submission's journal it prints
//       "held <answer url>" and waits to be killed.
//   omr_submission_probe <origin> resume   reads the stored attempt, which
//       must be unfinished, prints "resumable <answered> <seconds left>",
//       resumes and submits it, and prints "submitted" once the server took
//       it.
//
// Exit codes: 0 done, 1 usage, 2 a step failed, 3 the stored attempt is not
// resumable.

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/config/flavor_config.h"
#include "app/models/quizzes/omr_submission_record.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/os/package_info.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;

const QString kProbeTest = QStringLiteral("7102");

[[noreturn]] void probeFails(int code, const QString& why)
{
    std::fprintf(stderr, "omr_submission_probe: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(code);
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

struct Controllers {
    OmrQuestionTimes times;
    OmrTestBloc attempt{NetworkHelper(), times};
    OmrTestTimerBloc countdown{attempt, times};
};

// Completes with the attempt controller's first state that `done` accepts.
template<typename Done>
QCoro::Task<OmrTestState> firstState(OmrTestBloc& bloc, Done done)
{
    tk::Completer<OmrTestState> reached;
    const tk::Subscription following = bloc.subscribe([&](const OmrTestState& state) {
        if (!reached.isCompleted() && done(state))
            reached.complete(state);
    });
    if (done(bloc.state()))
        co_return bloc.state();
    OmrTestState state = co_await reached.future();
    co_return state;
}

QCoro::Task<> start(Controllers& controllers)
{
    const NetworkHelper api;
    tk::Json query = {{"id", kProbeTest}, {"userid", LocalRepo().getUserId()}};
    const TestPDFData test = co_await api.getOmrTestById(std::move(query));
    tk::Json check = {{"test_id", kProbeTest}, {"user_id", LocalRepo().getUserId()}};
    const bool allowed = co_await api.checkOMRTestAttempts(std::move(check));
    if (!allowed)
        probeFails(2, QStringLiteral("no attempt allowed"));
    const SharedTestOmrModel record = std::make_shared<TestOmrModel>(TestOmrModel::fromPdfData(test));
    controllers.attempt.add(StartTest{.record = record, .solutionUrl = record->solutionUrl.value_or(QString())});
    controllers.countdown.add(StartTimer{.resume = false, .record = record});
    const auto opened = [](const OmrTestState& state) {
        return std::holds_alternative<QuestionLoaded>(state) || std::holds_alternative<OmrTestError>(state);
    };
    const OmrTestState openedState = co_await firstState(controllers.attempt, opened);
    if (!std::holds_alternative<QuestionLoaded>(openedState))
        probeFails(2, QStringLiteral("the attempt did not start"));
    static const QString kLetters = QStringLiteral("ABCD");
    for (qsizetype position = 0; position < record->testAttempt.rows->size(); ++position)
        controllers.attempt.add(
            AttemptQuestion{.position = position, .record = record, .letter = kLetters.at(position % 4)});
    // A tick stores the attempt with its seconds left.
    co_await QCoro::sleepFor(1500ms);
    const auto* left = std::get_if<TimeUpdated>(&controllers.countdown.state());
    if (!left)
        probeFails(2, QStringLiteral("the countdown did not tick"));
    controllers.attempt.add(
        SubmitTest{.record = std::make_shared<TestOmrModel>(record->copyWith(QString::number(left->secondsLeft)))});
    controllers.countdown.add(StopTimer{});
    for (;;) {
        const std::optional<OmrSubmissionRecord> journal = LocalRepo().getOmrSubmission(kProbeTest);
        if (journal && journal->answerUrl) {
            say(QStringLiteral("held ") + *journal->answerUrl);
            break;
        }
        if (std::holds_alternative<OmrSubmissionFailed>(controllers.attempt.state()))
            probeFails(2, std::get<OmrSubmissionFailed>(controllers.attempt.state()).message);
        co_await QCoro::sleepFor(20ms);
    }
}

QCoro::Task<> resume(Controllers& controllers)
{
    const std::optional<TestOmrModel> stored = LocalRepo().getTestOmrModelById(kProbeTest);
    if (!stored || stored->completed != u"0")
        probeFails(3, QStringLiteral("no unfinished attempt is stored"));
    qsizetype answered = 0;
    for (const TestOmrAttemptModel& row : *stored->testAttempt.rows)
        answered += row.state == TestOmrAttemptState::attempted ? 1 : 0;
    say(QStringLiteral("resumable %1 %2").arg(answered).arg(stored->timeRemaining));
    const SharedTestOmrModel record = std::make_shared<TestOmrModel>(*stored);
    controllers.attempt.add(ResumeTest{.record = record});
    controllers.attempt.add(SubmitTest{.record = record});
    const auto settled = [](const OmrTestState& state) {
        return std::holds_alternative<OmrTestSubmitted>(state) || std::holds_alternative<OmrSubmissionFailed>(state);
    };
    const OmrTestState outcome = co_await firstState(controllers.attempt, settled);
    if (const auto* failed = std::get_if<OmrSubmissionFailed>(&outcome))
        probeFails(2, failed->message);
    say(QStringLiteral("submitted"));
    // Returns from the event loop, so the store saves what is pending.
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[2] != u"start" && arguments[2] != u"resume"))
        probeFails(1, QStringLiteral("usage: omr_submission_probe <origin> start|resume"));
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        probeFails(1, QStringLiteral("XDG_DATA_HOME names the data folder"));
    // The app's own store in that folder.
    QCoreApplication::setApplicationName(QStringLiteral("Lindmar"));
    os::PackageInfo::setSourceForTesting([] { return os::PackageInfo{.version = QStringLiteral("2.10.1")}; });
    FlavorConfig& config = FlavorConfig::create({});
    config.baseUrl = arguments[1] + QStringLiteral("/api/");
    config.baseUrlAlias = config.baseUrl;
    config.alias = QStringLiteral("lindmar");
    // The demo student's session, as a sign-in leaves it, unless the app has
    // signed in there.
    if (LocalRepo().getUserId().isEmpty()) {
        (void)LocalRepo::writeText(local_repo_keys::kAuthorization, QStringLiteral("omr-probe-session"));
        (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("58213"));
    }
    const auto controllers = std::make_unique<Controllers>();
    tk::detach(arguments[2] == u"start" ? start(*controllers) : resume(*controllers));
    return application.exec();
}
