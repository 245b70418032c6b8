// The child of submission_kill_test.sh: submits one attempt of test <id> to
// the demo platform at <origin> through the submission's journaled steps
// (the answer file, its upload, the end request) and then loads the result
// back as the result dialog does: the stored attempt, its answer file.
// Killed at any moment and started again on the same store, it goes on from
// the steps its journal kept; a failed step is tried again after a pause.
// Prints "result <test id> <answers>" once the uploaded answers read back
// equal to the submitted ones. Exit codes: 0 done, 2 answers changed on the
// way, 4 the result never loaded.

#include "app/api/reply_reader.h"
#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/test_submission.h"
#include "app/models/tests/test_result_response.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/os/package_info.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include "toolkit/async/completer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

[[noreturn]] void fail(int code, const QString& why)
{
    std::fprintf(stderr, "submission_kill_child: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(code);
}

TestTitleData trialTest(const QString& id)
{
    return TestTitleData::fromJson({{"id", id},
                                    {"title", "Trial mock"},
                                    {"test_series_id", "40"},
                                    {"time", "30"},
                                    {"questions", "5"},
                                    {"marks", "10"},
                                    {"is_completed", false},
                                    {"is_test_attempted", false},
                                    {"date_time", "2024-05-01T10:00:00"},
                                    {"enddatetime", "2024-05-02T10:00:00"}});
}

// The chosen options of every question, "1,3;2;..." in paper order.
QString answersOf(const TestAnswerPaper& paper)
{
    QStringList questions;
    for (const TestAnswerSection& section : paper.testSections)
        for (const QuestionDetails& question : section.questions) {
            QStringList chosen;
            for (const Option& option : question.options)
                if (option.selected)
                    chosen.append(QString::number(option.optionNumber));
            questions.append(chosen.join(QLatin1Char(',')));
        }
    return questions.join(QLatin1Char(';'));
}

// A paper of the demo question file with questions answered by their
// number: question n chooses option n % 4 + 1.
QCoro::Task<TestAnswerPaper> answeredPaper(QString origin, QString testId)
{
    const NetworkHelper api;
    QString paperUrl = origin + QStringLiteral("/documents/tests/question_paper_en");
    TestPaperBloc::globalQuestionsList = co_await api.getQuestionPaper(std::move(paperUrl));
    QList<QuestionDetails> questions = TestHelper::getQuestionDetailsList(TestPaperBloc::globalQuestionsList, 1);
    for (QuestionDetails& question : questions) {
        const qint64 pick = question.questionNumber % 4 + 1;
        for (Option& option : question.options)
            option.selected = option.optionNumber == pick;
        question.state = 2;
    }
    TestAnswerSection section;
    section.sectionId = QStringLiteral("s1");
    section.sectionTitle = QStringLiteral("Section 1");
    section.questions = questions;
    co_return TestAnswerPaper{.id = testId,
                              .marks = QStringLiteral("10"),
                              .questions = QString::number(questions.size()),
                              .testSections = {section},
                              .testSeriesId = QStringLiteral("40"),
                              .time = QStringLiteral("30"),
                              .timeRemaining = 1200,
                              .title = QStringLiteral("Trial mock")};
}

QCoro::Task<bool> submitOnce(AttemptJournal& journal, EndTestAttemptBloc& end, TestSubmissionRecord record)
{
    BucketFileUploadHelper::ShowMessage quiet;
    const QString url = co_await test_submission::createAndUploadJsonFile(std::move(quiet), journal, record);
    tk::Completer<bool> done;
    const tk::Subscription following = end.subscribe([&done](const EndTestAttemptState& state) {
        if (!std::holds_alternative<EndTestAttemptLoading>(state) && !done.isCompleted())
            done.complete(std::holds_alternative<EndTestAttemptLoaded>(state));
    });
    end.add(LoadEndTestAttempt{.body = test_submission::endRequestBody(record, url)});
    co_return co_await done.future();
}

QCoro::Task<> run(QString origin, QString testId)
{
    AttemptJournal journal([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    EndTestAttemptBloc end(NetworkHelper(), journal);
    const TestTitleData test = trialTest(testId);
    std::optional<TestAttemptJournal> stored = journal.begin(test);
    if (!stored) {
        const TestAnswerPaper paper = co_await answeredPaper(origin, testId);
        journal.recordAnswer(paper);
        journal.recordSubmission(test_submission::begin(QStringLiteral("0"), paper, QStringLiteral("40")));
        (void)co_await journal.commit();
        stored = TestAttemptJournal{.paper = paper, .submission = journal.submission()};
    }
    const QString submitted = answersOf(stored->paper);
    for (int attempt = 0;; ++attempt) {
        if (attempt == 30)
            fail(4, QStringLiteral("the submission did not go through"));
        bool accepted = false;
        if (const std::optional<TestSubmissionRecord> record = journal.submission()) {
            try {
                accepted = co_await submitOnce(journal, end, *record);
            } catch (...) {
                std::fprintf(stderr, "try failed: %s\n", tk::describeError(std::current_exception()).c_str());
            }
        } else {
            // The attempt record came before a kill; the journal went.
            accepted = true;
        }
        if (accepted)
            break;
        co_await QCoro::sleepFor(300ms);
    }
    for (int attempt = 0; attempt < 30; ++attempt) {
        try {
            tk::Json query = tk::Json::object();
            query["user_id"] = QStringLiteral("41");
            query["test_id"] = testId;
            const NetworkHelper api;
            const TestResultResponseData stored = co_await api.getTestResult(std::move(query));
            const TestAnswerPaper uploaded = co_await api.getTestAnswerUrl(stored.testAttempt.answerUrl);
            if (answersOf(uploaded) != submitted)
                fail(2, QStringLiteral("uploaded ") + answersOf(uploaded) + QStringLiteral(", submitted ") + submitted);
            std::printf("result %s %s\n", qPrintable(testId), qPrintable(submitted));
            std::fflush(stdout);
            std::_Exit(0);
        } catch (...) {
            std::fprintf(stderr, "result failed: %s\n", tk::describeError(std::current_exception()).c_str());
        }
        co_await QCoro::sleepFor(300ms);
    }
    fail(4, QStringLiteral("the result did not load"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        fail(1, QStringLiteral("usage: submission_kill_child <origin> <store file> <test id>"));
    os::PackageInfo::setSourceForTesting([] { return os::PackageInfo{.version = QStringLiteral("2.10.1")}; });
    FlavorConfig& config = FlavorConfig::create({});
    config.baseUrl = arguments[1] + QStringLiteral("/api/");
    config.baseUrlAlias = config.baseUrl;
    config.alias = QStringLiteral("lindmar");
    SharedStore::useFileForTesting(arguments[2]);
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
    // A stalled request gives up soon, as a trial has no minute to wait.
    api_reply::setTransferTimeoutForTesting(1500ms);
    tk::detach(run(arguments[1], arguments[3]));
    return application.exec();
}
