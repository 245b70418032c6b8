// The OMR attempt's controller and countdown on the fake server and the fake
// clock: the start, reattempt and end requests, the answer file's upload,
// the answer key fetched at submission, the marks, failed steps retried, and
// the countdown's seconds left, stores and per-question seconds.

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/models/quizzes/omr_submission_record.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

tk::Json omrKeyFile(const QStringList& solutions)
{
    tk::Json entries = tk::Json::array();
    for (qsizetype index = 0; index < solutions.size(); ++index) {
        tk::Json entry = {{"question_no", index + 1}};
        entry["solution"] = solutions[index].isNull() ? tk::Json() : tk::Json(solutions[index]);
        entries.push_back(entry);
    }
    return entries;
}

QStringList letters(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* letter : list)
        result.append(letter ? QString::fromUtf8(letter) : QString());
    return result;
}

class OmrAttempt : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig::instance().alias = QStringLiteral("alpha");
        signIn(QStringLiteral("token-1"), QStringLiteral("41"));
        clock.setNow(QDateTime::fromMSecsSinceEpoch(5000));
        for (const char* path :
             {"/api/test_omr/start_test", "/api/test_omr/reattempt_test", "/api/test_omr/end_test_attemptv4"})
            server.on("POST", QString::fromLatin1(path), FakeReply::json({{"status", 200}, {"message", "ok"}}));
        server.on("POST", "/api//post/generateTencentPresignedUrl", [this](const ts::RecordedRequest&) {
            const QString name = QStringLiteral("answer-%1.json").arg(++presigned);
            return FakeReply::json({{"status", 200},
                                    {"data",
                                     {{"presignedUrl", server.url(QStringLiteral("put/") + name).toString()},
                                      {"actualUrl", server.url(QStringLiteral("files/") + name).toString()}}}});
        });
        server.onPrefix("PUT", "/put/", FakeReply::empty(200));
        serveKey(QStringLiteral("/api/files/omr-42.json"), letters({"A", "B", "D"}));
    }

    void serveKey(const QString& path, const QStringList& solutions)
    {
        server.on("GET", path, FakeReply::json(omrKeyFile(solutions)));
    }
    [[nodiscard]] QString keyUrl(const QString& id = QStringLiteral("42")) const
    {
        return apiRoot() + QStringLiteral("files/omr-") + id + QStringLiteral(".json");
    }

    // A fresh attempt at a catalogue test of `questions` questions and `time`
    // minutes, its key at keyUrl(id).
    [[nodiscard]] SharedTestOmrModel attempt(const QString& id = QStringLiteral("42"),
                                             const QString& questions = QStringLiteral("3"),
                                             const QString& time = QStringLiteral("60")) const
    {
        const TestPDFData test = TestPDFData::fromJson({{"id", id},
                                                        {"title", "OMR Mock"},
                                                        {"test_series_id", "7"},
                                                        {"time", time},
                                                        {"questions", questions},
                                                        {"marks", "12"},
                                                        {"save_flag", "0"},
                                                        {"pdf_url", "https://cdn.example.com/omr.pdf"},
                                                        {"type", "omr"},
                                                        {"solution_url", keyUrl(id)}});
        return std::make_shared<TestOmrModel>(TestOmrModel::fromPdfData(test));
    }
    // `record`, its sheet fresh and marked with `marks` in order (null: left).
    static SharedTestOmrModel answered(SharedTestOmrModel record, const QStringList& marks)
    {
        record->initialize();
        for (qsizetype index = 0; index < marks.size(); ++index)
            if (!marks[index].isNull())
                record->attemptQuestion(index, marks[index], 0);
        return record;
    }

    // What the screens submit: a copy with the seconds left, sharing the sheet.
    static SharedTestOmrModel copyOf(const SharedTestOmrModel& record, const char* secondsLeft)
    {
        return std::make_shared<TestOmrModel>(record->copyWith(QString::fromUtf8(secondsLeft)));
    }

    template<typename State>
    [[nodiscard]] bool attemptReaches()
    {
        return ts::waitFor([this] { return std::holds_alternative<State>(bloc.state()); });
    }
    // Submits and waits for the outcome; true when the server took it.
    bool submit(const SharedTestOmrModel& record)
    {
        bloc.add(SubmitTest{.record = record});
        const bool settled = ts::waitFor([this] {
            return std::holds_alternative<OmrTestSubmitted>(bloc.state()) ||
                   std::holds_alternative<OmrSubmissionFailed>(bloc.state());
        });
        return settled && std::holds_alternative<OmrTestSubmitted>(bloc.state());
    }

    [[nodiscard]] QList<ts::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = "POST") const
    {
        QList<ts::RecordedRequest> found;
        for (const ts::RecordedRequest& each : server.requests())
            if (each.path == path && each.method == method)
                found.append(each);
        return found;
    }
    [[nodiscard]] QList<ts::RecordedRequest> endRequests() const
    {
        return requestsTo(QStringLiteral("/api/test_omr/end_test_attemptv4"));
    }
    [[nodiscard]] std::optional<TestOmrModel> stored(const QString& id = QStringLiteral("42")) const
    {
        return LocalRepo().getTestOmrModelById(id);
    }

    int presigned = 0;
    OmrQuestionTimes times;
    OmrTestBloc bloc{NetworkHelper(), times};
    OmrTestTimerBloc timer{bloc, times};
};

TEST_F(OmrAttempt, AStartSendsTheSeriesAndTheWholeTimeAndOpensAFreshSheetWithoutTheKey)
{
    const SharedTestOmrModel record = attempt(QStringLiteral("42"), QStringLiteral("3"), QStringLiteral("45"));
    bloc.add(StartTest{.record = record, .solutionUrl = keyUrl()});
    ASSERT_TRUE(attemptReaches<QuestionLoaded>());
    EXPECT_EQ(bloc.state(), OmrTestState(QuestionLoaded{.record = record, .position = 0}));
    EXPECT_EQ(bloc.openAttempt(), record);

    const QList<ts::RecordedRequest> starts = requestsTo(QStringLiteral("/api/test_omr/start_test"));
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].json().dump(), R"({"test_id":"7","user_id":"41","time_remaining":"2700","answer":""})");
    ASSERT_EQ(stored()->testAttempt.rows->size(), 3);
    EXPECT_EQ(stored()->testAttempt.rows->at(2), (TestOmrAttemptModel{.questionNo = QStringLiteral("3")}));
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/files/omr-42.json"), "GET").isEmpty()) << "the key came early";
    EXPECT_EQ(LocalRepo().getOmrTestSolution(QStringLiteral("42")), std::nullopt);

    // A reattempt sends the series and the user and opens a fresh sheet.
    record->attemptQuestion(0, QStringLiteral("B"), 3);
    bloc.add(ReattemptTest{.record = record});
    ASSERT_TRUE(ts::waitFor([&] { return record->testAttempt.rows->at(0).optionSelected.isEmpty(); }));
    const QList<ts::RecordedRequest> again = requestsTo(QStringLiteral("/api/test_omr/reattempt_test"));
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].json().dump(), R"({"test_id":"7","user_id":"41"})");
    EXPECT_EQ(*stored()->testAttempt.rows, *record->testAttempt.rows);
}

TEST_F(OmrAttempt, AFailedStartOrReattemptReportsItsErrorAndStopsTheCountdown)
{
    for (const char* path : {"/api/test_omr/start_test", "/api/test_omr/reattempt_test"}) {
        server.on("POST", QString::fromLatin1(path), FakeReply::json({{"message", "Not allowed"}}, 500));
        const SharedTestOmrModel record = attempt();
        timer.add(StartTimer{.resume = false, .record = record});
        if (QByteArrayView(path).contains("start"))
            bloc.add(StartTest{.record = record, .solutionUrl = keyUrl()});
        else
            bloc.add(ReattemptTest{.record = record});
        ASSERT_TRUE(attemptReaches<OmrTestError>()) << path;
        EXPECT_EQ(std::get<OmrTestError>(bloc.state()).message, QStringLiteral("Not allowed")) << path;
        EXPECT_EQ(timer.state(), OmrTestTimerState(TimeReset{})) << path;
        clock.advance(3s);
        EXPECT_EQ(timer.state(), OmrTestTimerState(TimeReset{})) << path;
        EXPECT_EQ(stored(), std::nullopt) << path << ": a record the server never started was stored";
        EXPECT_EQ(bloc.openAttempt(), nullptr);
    }
}

TEST_F(OmrAttempt, ASubmissionUploadsTheAnswerFileFetchesTheKeyAndEndsOnceWithItsMarks)
{
    const SharedTestOmrModel record = attempt();
    bloc.add(StartTest{.record = record, .solutionUrl = keyUrl()});
    ASSERT_TRUE(attemptReaches<QuestionLoaded>());
    bloc.add(AttemptQuestion{.position = 0, .record = record, .letter = QStringLiteral("A")});
    bloc.add(AttemptQuestion{.position = 2, .record = record, .letter = QStringLiteral("C")});

    ASSERT_TRUE(submit(copyOf(record, "1234")));

    const QList<ts::RecordedRequest> presigns = requestsTo(QStringLiteral("/api//post/generateTencentPresignedUrl"));
    ASSERT_EQ(presigns.size(), 1);
    EXPECT_EQ(presigns[0].json()["filePath"], "alpha/7/42/5000/5000.json");
    const QList<ts::RecordedRequest> puts = requestsTo(QStringLiteral("/put/answer-1.json"), "PUT");
    ASSERT_EQ(puts.size(), 1);
    const TestOmrModel uploaded = TestOmrModel::fromJson(QString::fromUtf8(puts[0].body));
    EXPECT_EQ(uploaded.completed, QStringLiteral("1"));
    EXPECT_EQ(uploaded.timeRemaining, QStringLiteral("1234"));
    EXPECT_EQ(*uploaded.testAttempt.rows, *record->testAttempt.rows);
    EXPECT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/answers"))
                    .entryList({QStringLiteral("5000-*")}, QDir::Files)
                    .isEmpty())
        << "the answer file stayed on the device";

    const QList<ts::RecordedRequest> keys = requestsTo(QStringLiteral("/api/files/omr-42.json"), "GET");
    ASSERT_EQ(keys.size(), 1);
    EXPECT_TRUE(keys[0].header("Authorization").isNull());
    EXPECT_EQ(keys[0].header("User-ID"), QByteArray("41")) << "the API's own server gets its headers";
    const QList<ts::RecordedRequest> ends = endRequests();
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].json().dump(), QStringLiteral(R"({"id":"42","time_remaining":"1234","answer":"%1","marks":"1"})")
                                         .arg(server.url(QStringLiteral("files/answer-1.json")).toString())
                                         .toStdString());

    EXPECT_EQ(stored()->completed, QStringLiteral("1"));
    EXPECT_EQ(stored()->timeRemaining, QStringLiteral("1234"));
    EXPECT_EQ(std::get<OmrTestSubmitted>(bloc.state()).record->completed, QStringLiteral("1"));
    EXPECT_EQ(LocalRepo().getOmrTestSolution(QStringLiteral("42"))->data->size(), 3);
    EXPECT_EQ(LocalRepo().getOmrSubmission(QStringLiteral("42")), std::nullopt);
}

TEST_F(OmrAttempt, AKeyOnAnotherHostIsFetchedWithoutThePlatformsHeaders)
{
    ts::FakeHttpServer other;
    other.on("GET", "/keys/omr-42.json", FakeReply::json(omrKeyFile(letters({"A"}))));
    const SharedTestOmrModel record = answered(attempt(), letters({"A"}));
    record->solutionUrl = other.url(QStringLiteral("keys/omr-42.json")).toString();

    ASSERT_TRUE(submit(record));
    ASSERT_EQ(other.requests().size(), 1);
    for (const char* header : {"Authorization", "User-ID"})
        EXPECT_TRUE(other.requests()[0].header(header).isNull()) << header;
    EXPECT_EQ(endRequests()[0].json()["marks"], "1");
}

// Answers pair with the key by position, whatever their state; a position the
// key has no entry for, a missing key and a null solution match nothing.
TEST_F(OmrAttempt, TheMarksCountTheLettersEqualToTheKeyAtTheirPosition)
{
    struct MarksCase {
        const char* name;
        QStringList sheet;
        std::optional<QStringList> key;
        const char* marks;
    };
    const std::vector<MarksCase> cases = {
        {"one of three", letters({"A", nullptr, "C"}), letters({"A", "B", "D"}), "1"},
        {"a fifth option", letters({"E", "B"}), letters({"E", "C"}), "1"},
        {"a sheet longer than the key", letters({"A", "B", "C", "D"}), letters({"A", "B"}), "2"},
        {"a null solution", letters({nullptr, "B"}), letters({nullptr, "B"}), "1"},
        {"no key", letters({"A", "B"}), std::nullopt, "0"},
    };
    int number = 100;
    for (const MarksCase& c : cases) {
        const QString id = QString::number(++number);
        const SharedTestOmrModel record = answered(attempt(id, QString::number(c.sheet.size())), c.sheet);
        if (c.key)
            serveKey(QStringLiteral("/api/files/omr-") + id + QStringLiteral(".json"), *c.key);
        else
            record->solutionUrl.reset();
        ASSERT_TRUE(submit(record)) << c.name;
        EXPECT_EQ(endRequests().back().json()["marks"], c.marks) << c.name;
    }
}

// Each failed step shows its message and leaves the attempt unfinished with
// the submitted sheet and time; the retry goes on from the steps done: one
// answer file, and an end request with the same body.
TEST_F(OmrAttempt, AFailedStepKeepsTheAttemptUnfinishedAndTheRetryGoesOnFromIt)
{
    struct FailureCase {
        const char* name;
        QString method;
        QString path;
        const char* message;
        int puts;
        int ends;
    };
    const std::vector<FailureCase> cases = {
        {"upload", "PUT", "/put/", "Encountered unexpected error. ", 2, 1},
        {"key", "GET", "/api/files/omr-", "Missing", 1, 1},
        {"end", "POST", "/api/test_omr/end_test_attemptv4", "Missing", 1, 2},
    };
    int number = 200;
    for (const FailureCase& c : cases) {
        server.clearRequests();
        const QString id = QString::number(++number);
        serveKey(QStringLiteral("/api/files/omr-") + id + QStringLiteral(".json"), letters({"A", "B"}));
        const FakeReply failure = FakeReply::json({{"message", "Missing"}}, 500);
        const auto failNext = [&] {
            if (c.method == u"PUT")
                server.onPrefix("PUT", c.path, failure);
            else if (c.method == u"GET")
                server.on("GET", c.path + id + QStringLiteral(".json"), failure);
            else
                server.on("POST", c.path, failure);
        };
        failNext();
        const SharedTestOmrModel record = answered(attempt(id, QStringLiteral("2")), letters({"A", "C"}));
        const SharedTestOmrModel submitted = copyOf(record, "600");

        ASSERT_FALSE(submit(submitted)) << c.name;
        EXPECT_EQ(std::get<OmrSubmissionFailed>(bloc.state()).message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(stored(id)->completed, QStringLiteral("0")) << c.name;
        EXPECT_EQ(stored(id)->timeRemaining, QStringLiteral("600")) << c.name;
        EXPECT_EQ(*stored(id)->testAttempt.rows, *record->testAttempt.rows) << c.name;
        ASSERT_TRUE(LocalRepo().getOmrSubmission(id).has_value()) << c.name;

        // The student changes an answer meanwhile: what was submitted goes.
        record->attemptQuestion(1, QStringLiteral("B"), 9);
        serveKey(QStringLiteral("/api/files/omr-") + id + QStringLiteral(".json"), letters({"A", "B"}));
        server.onPrefix("PUT", "/put/", FakeReply::empty(200));
        server.on("POST", "/api/test_omr/end_test_attemptv4", FakeReply::json({{"status", 200}}));
        ASSERT_TRUE(submit(copyOf(record, "590"))) << c.name;

        qsizetype puts = 0;
        for (const ts::RecordedRequest& each : server.requests())
            puts += each.method == "PUT" ? 1 : 0;
        EXPECT_EQ(puts, c.puts) << c.name;
        const QList<ts::RecordedRequest> ends = endRequests();
        ASSERT_EQ(ends.size(), c.ends) << c.name;
        EXPECT_EQ(ends.back().json()["time_remaining"], "600") << c.name;
        EXPECT_EQ(ends.back().json()["marks"], "1") << c.name;
        EXPECT_EQ(ends.front().body, ends.back().body) << c.name;
        EXPECT_EQ(stored(id)->completed, QStringLiteral("1")) << c.name;
        EXPECT_EQ(stored(id)->testAttempt.rows->at(1).optionSelected, QStringLiteral("C")) << c.name;
    }
}

// The countdown's seconds left are its budget less the monotonic time spent.
TEST_F(OmrAttempt, TheCountdownRunsFromTheWholeTimeOrTheStoredSecondsLeft)
{
    struct CountdownCase {
        const char* name;
        bool resume;
        QString timeRemaining;
        qint64 first;
        qint64 lasts;
    };
    const std::vector<CountdownCase> cases = {
        {"fresh", false, QString(), 179, 180},
        {"fresh with a stored time", false, QStringLiteral("125"), 179, 180},
        {"resumed", true, QStringLiteral("125"), 124, 125},
        {"resumed without a stored time", true, QString(), 179, 180},
    };
    for (const CountdownCase& c : cases) {
        // Three minutes.
        const SharedTestOmrModel record =
            answered(attempt(QStringLiteral("42"), QStringLiteral("3"), QStringLiteral("3")), {});
        record->timeRemaining = c.timeRemaining;
        bloc.add(ResumeTest{.record = record});
        const tk::BlocRecorder<OmrTestTimerState> seen(timer);
        timer.add(StartTimer{.resume = c.resume, .record = record});
        clock.advance(1s);
        EXPECT_EQ(timer.state(), OmrTestTimerState(TimeUpdated{.secondsLeft = c.first})) << c.name;
        EXPECT_EQ(stored()->timeRemaining, QString::number(c.first)) << c.name;
        EXPECT_EQ(record->timeRemaining, c.timeRemaining) << c.name << ": the shared record keeps its own";
        clock.advance(std::chrono::seconds(c.lasts - 2));
        EXPECT_EQ(timer.state(), OmrTestTimerState(TimeUpdated{.secondsLeft = 1})) << c.name;
        EXPECT_EQ(qsizetype(seen.states().size()), c.lasts - 1) << c.name << ": one TimeUpdated a second";
        clock.advance(1s);
        EXPECT_EQ(timer.state(), OmrTestTimerState(TimeOver{})) << c.name;
        EXPECT_EQ(stored()->timeRemaining, QStringLiteral("1")) << c.name;
        clock.advance(5s);
        EXPECT_EQ(qsizetype(seen.states().size()), c.lasts) << c.name << ": the countdown went on";
    }
}

TEST_F(OmrAttempt, EachTickStoresTheSecondsLeftAndCountsTheQuestionOnScreen)
{
    const SharedTestOmrModel record = answered(attempt(QStringLiteral("42"), QStringLiteral("10")), {});
    (*record->testAttempt.rows)[9].state = TestOmrAttemptState::markedForReview;
    bloc.add(ResumeTest{.record = record});
    timer.add(StartTimer{.resume = false, .record = record});
    for (const qint64 left : {3599, 3598, 3597}) {
        clock.advance(1s);
        EXPECT_EQ(stored()->timeRemaining, QString::number(left));
    }
    bloc.add(MoveToNextQuestion{.record = record, .position = 0});
    clock.advance(2s);
    bloc.add(MoveToPreviousQuestion{.position = 1, .record = record});
    clock.advance(1s);
    EXPECT_EQ(times.secondsOn(0), 4) << "over both visits";
    EXPECT_EQ(times.secondsOn(1), 2);

    bloc.add(AttemptQuestion{.position = 0, .record = record, .letter = QStringLiteral("B")});
    EXPECT_EQ(record->testAttempt.rows->at(0).timeConsumed, 4);
    EXPECT_EQ(stored()->testAttempt.rows->at(0).optionSelected, QStringLiteral("B"));
    clock.advance(2s);
    bloc.add(AttemptQuestion{.position = 0, .record = record, .letter = QStringLiteral("B")});
    EXPECT_EQ(record->testAttempt.rows->at(0).timeConsumed, 6) << "the time of the second tap";
    EXPECT_EQ(stored()->timeRemaining, QString()) << "the answer stores the shared record as it is";
    clock.advance(1s);
    EXPECT_EQ(stored()->timeRemaining, QStringLiteral("3591"));
    EXPECT_EQ(stored()->testAttempt.rows->at(0).timeConsumed, 6) << "the tick's copy shares the answers";

    bloc.add(ViewTestSummary{.record = record, .position = 0});
    EXPECT_EQ(
        bloc.state(),
        OmrTestState(TestSummaryLoaded{
            .position = 0, .record = record, .answered = QStringLiteral("1"), .notAnswered = QStringLiteral("9")}));
}

// A machine asleep, or an event loop stalled, gives no extra time: the late
// tick shows what is left of the budget by the monotonic clock.
TEST_F(OmrAttempt, ASuspendedMachineAndALateTickGiveNoExtraSeconds)
{
    const SharedTestOmrModel record = answered(attempt(), {});
    bloc.add(ResumeTest{.record = record});
    timer.add(StartTimer{.resume = false, .record = record});
    clock.advance(10s);
    EXPECT_EQ(timer.state(), OmrTestTimerState(TimeUpdated{.secondsLeft = 3590}));
    clock.suspend(100s);
    EXPECT_EQ(timer.state(), OmrTestTimerState(TimeUpdated{.secondsLeft = 3590}));
    clock.advance(1s);
    EXPECT_EQ(timer.state(), OmrTestTimerState(TimeUpdated{.secondsLeft = 3489}));
    EXPECT_EQ(stored()->timeRemaining, QStringLiteral("3489"));
    EXPECT_EQ(times.secondsOn(0), 111) << "the question was on screen all along";
}

TEST_F(OmrAttempt, TheEndOfTimeIsSubmittedWithNothingLeft)
{
    const SharedTestOmrModel record = attempt(QStringLiteral("42"), QStringLiteral("3"), QStringLiteral("1"));
    bloc.add(StartTest{.record = record, .solutionUrl = keyUrl()});
    ASSERT_TRUE(attemptReaches<QuestionLoaded>());
    timer.add(StartTimer{.resume = false, .record = record});
    bool submitted = false;
    const tk::Subscription atZero = timer.subscribe([&](const OmrTestTimerState& state) {
        // As the exam screen does.
        if (std::holds_alternative<TimeOver>(state)) {
            bloc.add(SubmitTest{.record = copyOf(record, "0")});
            submitted = true;
        }
    });
    clock.advance(60s);
    ASSERT_TRUE(submitted);
    ASSERT_TRUE(attemptReaches<OmrTestSubmitted>());
    EXPECT_EQ(endRequests().front().json()["time_remaining"], "0");
    EXPECT_EQ(stored()->timeRemaining, QStringLiteral("0"));
    clock.advance(3s);
    EXPECT_EQ(stored()->completed, QStringLiteral("1")) << "a tick after the end stored the attempt again";
}

} // namespace
