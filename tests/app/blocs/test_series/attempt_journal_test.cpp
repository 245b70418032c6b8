/*
 * Drives the answer journal through the paper and attempted-flag blocs and checks what reaches the
 * store's file. The fixture tests start an attempt, send events, wait for the journal and then
 * compare the live paper with a copy read by a reopened store, since the open store may hold
 * answers that its file lacks. Further cases break the store, damage the stored text, restart the
 * attempt or sign out, and check what can be resumed afterwards. The last two tests need no
 * attempt: they check the journal's keys and its JSON form.
 */
#include "app/blocs/test_series/attempt_journal/attempt_journal.h"

#include "app/models/tests/test_attempt_journal.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/blocs/test_series/test_series_fixture.h"
#include "tests/support/fixture_file.h"
#include "toolkit/json/format_error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using AttemptJournalTest = TestSeriesTest;

std::optional<qint64> chosenOption(const QuestionDetails& question)
{
    // isAnswered() gives the chosen option itself, not a flag; an unanswered question becomes
    // nullopt, which differs from every option number it is compared with.
    const std::optional<Option> chosen = question.isAnswered();
    return chosen ? std::optional<qint64>(chosen->optionNumber) : std::nullopt;
}

// The journal as the file holds it: read by a store opened afresh.
std::optional<TestAttemptJournal> journalInFile(const QString& key)
{
    SharedStore::closeForTesting();
    return LocalRepo().getTestAttemptJournal(key);
}

// The store's own connection to its file, to make it full or read-only as
// a full disk or a locked-down folder would.
QSqlDatabase storeConnection(const QString& path)
{
    // Qt's connection names are shared by the whole process, so the store's connection is picked
    // by the file it was opened on; `path` must be spelled as the store spelled it.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The false keeps this lookup from opening a connection that is closed.
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        if (connection.databaseName() == path)
            return connection;
    }
    // An ASSERT cannot be used in a function that returns a value. The invalid connection returned
    // here makes the query in runPragma fail as well.
    ADD_FAILURE() << "the store has no open connection";
    return {};
}

void runPragma(const QString& path, const QString& pragma)
{
    QSqlQuery query(storeConnection(path));
    ASSERT_TRUE(query.exec(pragma)) << pragma.toStdString();
}

TEST_F(AttemptJournalTest, EachAnswerIsInTheFileWhenItsHandlerHasEnded)
{
    (void)startAttempt(demoTest("1"), paperUrl("en"), paperUrl("hi"));
    // Starting alone must write a journal, with no answer given yet: the paper, its shuffle seed
    // and one false flag for each of the five questions.
    const std::optional<TestAttemptJournal> started = LocalRepo().getTestAttemptJournal(journalKey(demoTest()));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->paper, paper());
    EXPECT_EQ(started->seed, TestPaperBloc::seedForShuffling);
    EXPECT_EQ(started->attempted, QList<bool>(5, false));

    // The shuffled paper puts a random question first: answer the first one
    // that takes a choice.
    qint64 chosen = 1;
    // Typed questions have no choice to make. The loop has no upper bound, so the paper must hold
    // at least one question with choices.
    while (question(paper(), chosen).isSubjectiveQuestion())
        ++chosen;
    change(chooseOption(chosen, 2));
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = chosen, .attempted = true});
    waitForJournal();
    change(UpdateQuestionStateEvent{.questionNumber = 4});
    // No time passed: each was written as it was made, not by a timer.
    const TestAnswerPaper answered = paper();
    // `answered` was copied before this call, which closes the store.
    const std::optional<TestAttemptJournal> stored = journalInFile(journalKey(demoTest()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->paper, answered);
    EXPECT_EQ(chosenOption(question(stored->paper, chosen)), 2);
    EXPECT_EQ(question(stored->paper, 4).state, 3);
    QList<bool> attempted(5, false);
    // Question numbers start at 1 and the flags at index 0, so question 1 is flag 0.
    attempted[chosen - 1] = true;
    EXPECT_EQ(stored->attempted, attempted);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AttemptJournalTest, QuestionTimesGoWithTheNextAnswerOrAfterAFewSeconds)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    const QString key = journalKey(demoTest());
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 2, .seconds = 3});
    (void)ts::waitFor([] { return false; }, 50ms);
    // The time is recorded but not yet written: the test clock has not moved, and 50 ms of real
    // waiting does not count towards the interval.
    EXPECT_LT(journal->state().saved, journal->state().recorded);

    clock.advance(AttemptJournal::kTimesInterval);
    waitForJournal();
    EXPECT_EQ(question(journalInFile(key)->paper, 2).timeConsumed, 3);

    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 2, .seconds = 4});
    // No interval has passed since the second time was recorded, so it reaches the file with this
    // answer. The stored value is 4, not 3 + 4 = 7: an event carries the new total, not an
    // increment.
    change(chooseOption(2, 1));
    const TestAttemptJournal stored = *journalInFile(key);
    EXPECT_EQ(question(stored.paper, 2).timeConsumed, 4);
    EXPECT_EQ(chosenOption(question(stored.paper, 2)), 1);
}

// The number a shuffled paper gave the question item `id`.
qint64 numberOf(const TestAnswerPaper& paper, const QString& id)
{
    // Shuffling changes a question's number but not its id, so the id is what finds the same
    // question in every order.
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            if (question.questionId == id)
                return question.questionNumber;
        }
    }
    ADD_FAILURE() << "no question " << id.toStdString();
    // Numbers start at 1, so 0 belongs to no question.
    return 0;
}

TEST_F(AttemptJournalTest, ARestartedAttemptResumesItsPaperAndAnswers)
{
    (void)startAttempt(demoTest("1"), paperUrl("en"), paperUrl("hi"));
    const qint64 typed = numberOf(paper(), QStringLiteral("q5"));
    change(chooseOption(1, 3));
    change(typeAnswer(typed, QStringLiteral("kids")));
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = typed, .attempted = true});
    waitForJournal();
    // The paper is copied, because the restart replaces the bloc's own.
    const TestAnswerPaper before = paper();
    const qint64 seed = TestPaperBloc::seedForShuffling;

    restart();
    // Forgets the first start's requests, so the counts below are those of the resumed start
    // alone.
    server.clearRequests();
    (void)startAttempt(demoTest("1"), paperUrl("en"), paperUrl("hi"));
    EXPECT_EQ(paper(), before);
    EXPECT_EQ(TestPaperBloc::seedForShuffling, seed);
    QList<bool> attempted(5, false);
    attempted[typed - 1] = true;
    EXPECT_EQ(*std::get<IsQuestionAttemptedState>(attemptedBloc->state()).flags, attempted);
    // The files are fetched again for the answer file; the paper is the journal's.
    EXPECT_EQ(server.requestsTo(u"/papers/en").size(), 1);
    EXPECT_EQ(server.requestsTo(u"/papers/hi").size(), 1);
    EXPECT_EQ(TestPaperBloc::globalQuestionsList.size(), 5);
    // The sections came back with the journal's paper, so they are not asked for again.
    EXPECT_TRUE(server.requestsTo(u"/api/Test_Series/test_section").isEmpty());

    // The typed answer is still known as one: typing again replaces it.
    change(typeAnswer(typed, QStringLiteral("children")));
    // "children" took the place of "kids" as option 2; three options would mean it had been added
    // beside it.
    EXPECT_EQ(question(paper(), typed).options.size(), 2);
    EXPECT_EQ(chosenOption(question(paper(), typed)), 2);

    // Another user's attempt of the same test starts anew.
    restart();
    // The user id is part of the journal's key, so user 42 finds nothing under it although the
    // first user's journal is still stored.
    signIn(QStringLiteral("token"), QStringLiteral("42"));
    (void)startAttempt(demoTest("1"), paperUrl("en"), paperUrl("hi"));
    EXPECT_FALSE(question(paper(), 1).isAnswered());
}

TEST_F(AttemptJournalTest, AStartThatFailedLeavesNoJournalToResume)
{
    // The paper file still loads; the start fails one step later, at the sections.
    server.on("GET", QStringLiteral("/api/Test_Series/test_section"), ts::FakeReply::text("down", 503));
    const std::vector<TestPaperState> failed = startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    ASSERT_TRUE(std::holds_alternative<TestPaperError>(failed.back()));
    // The attempted list came with the paper file, before the failure.
    EXPECT_EQ(std::get<IsQuestionAttemptedState>(attemptedBloc->state()).flags->size(), 5);
    // A journal left here would be resumed by the next start, which would then skip the section
    // request that failed.
    EXPECT_FALSE(LocalRepo::hasKey(journalKey(demoTest())));

    server.on("GET", QStringLiteral("/api/Test_Series/test_section"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/test_section.json"))));
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    EXPECT_EQ(paper().testSections.size(), 2);
    EXPECT_TRUE(LocalRepo::hasKey(journalKey(demoTest())));
}

TEST_F(AttemptJournalTest, AJournalThatDoesNotReadBackIsSetAsideAndTheTestStartsAnew)
{
    const QString key = journalKey(demoTest());
    // The text breaks off inside a key name, as a half-written value would, so it does not parse
    // as JSON.
    const QString damaged = QStringLiteral(R"({"paper": {"completed": false}, "attem)");
    (void)LocalRepo::writeText(key, damaged);
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    EXPECT_EQ(messages, QStringList{AttemptJournal::kSetAsideMessage});
    EXPECT_FALSE(question(paper(), 1).isAnswered());
    // The damaged text is kept unchanged under a second key, which frees the first one for the new
    // attempt's answers, as the last check shows.
    EXPECT_EQ(LocalRepo::readText(local_repo_keys::unreadableTestAttemptJournal(key)), damaged);
    change(chooseOption(1, 1));
    EXPECT_EQ(chosenOption(question(journalInFile(key)->paper, 1)), 1);
}

struct BrokenStoreCase {
    const char* name;
    QString breakIt;
    QString repairIt;
};

TEST_F(AttemptJournalTest, AFullOrReadOnlyStoreShowsAMessageAndKeepsTheAnswer)
{
    const std::vector<BrokenStoreCase> cases = {
        // A file cannot be made smaller than it is: this caps it at its size.
        {"full", QStringLiteral("PRAGMA max_page_count = 1"), QStringLiteral("PRAGMA max_page_count = 1000000")},
        {"read-only", QStringLiteral("PRAGMA query_only = ON"), QStringLiteral("PRAGMA query_only = OFF")},
    };
    // The cases share one fixture, so each clears the messages and removes its journal at the end;
    // otherwise the second would resume the first one's answers.
    for (const BrokenStoreCase& each : cases) {
        SCOPED_TRACE(each.name);
        messages.clear();
        (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
        const QString key = journalKey(demoTest());
        // This has to follow startAttempt: the previous case closed the store, and the new attempt
        // must open a connection and write its first journal before writes are made to fail.
        runPragma(storePath(), each.breakIt);

        // Long enough to need pages the file does not have.
        const QString longAnswer(20000, QLatin1Char('x'));
        paperBloc->add(typeAnswer(3, longAnswer));
        ASSERT_TRUE(ts::waitFor([this] { return !messages.isEmpty(); }));
        EXPECT_EQ(messages, QStringList{AttemptJournal::kNotSavedMessage});
        EXPECT_TRUE(journal->state().notSaved);
        // Kept for the exam and in the store's memory.
        EXPECT_TRUE(question(paper(), 3).options.last().option == longAnswer);
        EXPECT_TRUE(question(LocalRepo().getTestAttemptJournal(key)->paper, 3).options.last().option == longAnswer);
        // A question time failing too does not show it again.
        paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 1, .seconds = 9});
        // Makes the question time due for writing, so a second write fails while the first failure
        // is already known.
        clock.advance(AttemptJournal::kTimesInterval);
        (void)ts::waitFor([] { return false; }, 50ms);
        EXPECT_EQ(messages.size(), 1);

        // The next answer carries the one that was not saved.
        runPragma(storePath(), each.repairIt);
        // A write holds the whole paper, not just the latest change, so this one brings along the
        // long answer to question 3 and the 9 seconds of question 1.
        change(chooseOption(4, 3));
        EXPECT_FALSE(journal->state().notSaved);
        EXPECT_EQ(journal->state().saved, journal->state().recorded);
        const TestAttemptJournal stored = *journalInFile(key);
        EXPECT_TRUE(question(stored.paper, 3).options.last().option == longAnswer);
        EXPECT_EQ(question(stored.paper, 1).timeConsumed, 9);
        EXPECT_EQ(chosenOption(question(stored.paper, 4)), 3);
        EXPECT_EQ(messages.size(), 1);
        (void)LocalRepo().remove(key);
    }
}

TEST_F(AttemptJournalTest, SigningOutKeepsEveryUsersJournals)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    change(chooseOption(1, 2));
    const QString mine = journalKey(demoTest());
    // A second user's journal, for an attempt without a test id; its text is copied from the first
    // user's so that it reads back as valid.
    const QString theirs = local_repo_keys::testAttemptJournal(QStringLiteral("77"), std::nullopt);
    const QString setAside = local_repo_keys::unreadableTestAttemptJournal(theirs);
    (void)LocalRepo::writeText(theirs, LocalRepo::readText(mine));
    (void)LocalRepo::writeText(setAside, QStringLiteral("{"));
    waitForJournal();

    EXPECT_TRUE(ts::runTask([]() -> QCoro::Task<bool> { co_return co_await LocalRepo().clearData(false); }()));
    // Reopening makes the checks below look at what sign-out left in the file.
    SharedStore::closeForTesting();
    EXPECT_FALSE(LocalRepo::hasKey(local_repo_keys::kAuthorization));
    // Text set aside as unreadable goes with the sign-out, unlike the journals that can still be
    // resumed.
    EXPECT_FALSE(LocalRepo::hasKey(setAside));
    EXPECT_EQ(chosenOption(question(LocalRepo().getTestAttemptJournal(mine)->paper, 1)), 2);
    EXPECT_TRUE(LocalRepo().getTestAttemptJournal(theirs));
}

TEST(AttemptJournalKeys, EachUserAndTestHasAKeyOfItsOwn)
{
    namespace keys = local_repo_keys;
    // Joined with a plain slash, both this pair and the next would give 1/2/3, and two users would
    // share a journal.
    const QString key = keys::testAttemptJournal(QStringLiteral("1/2"), QStringLiteral("3"));
    EXPECT_NE(key, keys::testAttemptJournal(QStringLiteral("1"), QStringLiteral("2/3")));
    // A null test id string and no test id at all are different attempts.
    EXPECT_NE(keys::testAttemptJournal(QStringLiteral("1"), QString()),
              keys::testAttemptJournal(QStringLiteral("1"), std::nullopt));
    EXPECT_NE(keys::testAttemptJournal(QStringLiteral("1"), QStringLiteral("")),
              keys::testAttemptJournal(QStringLiteral("1"), QStringLiteral("%2F")));
    // An id that would land on a journal cannot be used as a bare key.
    EXPECT_FALSE(keys::bareId(key));
    EXPECT_FALSE(keys::bareId(keys::unreadableTestAttemptJournal(key)));
}

TEST(TestAttemptJournalRecord, KeepsTypedAnswersAndRefusesWhatIsDamaged)
{
    const tk::Json option = {
        {"option", "42"}, {"option_image", ""}, {"option_number", 1}, {"optionval", ""}, {"selected", false}};
    tk::Json question = QuestionDetails{.questionNumber = 1, .state = 2}.toJson();
    // The same option twice, so once the second is marked as typed below, that mark is all that
    // tells them apart.
    question["options"] = tk::Json::array({option, option});
    tk::Json paper = TestAnswerPaper{}.toJson();
    paper["test_sections"] = tk::Json::array({TestAnswerSection{}.toJson()});
    paper["test_sections"][0]["questions"] = tk::Json::array({question});
    TestAttemptJournal journal{.paper = TestAnswerPaper::fromJson(paper), .attempted = {true, false}, .seed = 812};
    // Set on the object after parsing; the round trips below fail if toJson or fromJson drops it.
    journal.paper.testSections[0].questions[0].options[1].isSubjectiveAnswer = true;

    const tk::Json json = journal.toJson();
    EXPECT_EQ(TestAttemptJournal::fromJson(json), journal);
    // Going through text as well covers what the store really holds.
    EXPECT_EQ(TestAttemptJournal::fromJson(tk::parseJson(tk::dumpJson(json))), journal);

    // Gives the path of the field that was refused. Other exception types are not caught and fail
    // the test.
    const auto failurePath = [](tk::Json damaged) -> std::string {
        try {
            (void)TestAttemptJournal::fromJson(damaged);
        } catch (const tk::FormatError& error) {
            return error.path();
        }
        return "no failure";
    };
    // Each damaged copy starts from the good JSON, so the reported path can come from one fault
    // alone.
    tk::Json noSeed = json;
    noSeed.erase("seed");
    EXPECT_EQ(failurePath(noSeed), "seed");
    tk::Json badFlag = json;
    badFlag["attempted"][1] = "no";
    EXPECT_EQ(failurePath(badFlag), "attempted[1]");
    tk::Json badMark = json;
    // The number 1 is refused, not read as true. The path keeps the outer "paper" and every index,
    // so it leads to the exact option.
    badMark["paper"]["test_sections"][0]["questions"][0]["options"][0]["is_subjective_answer"] = 1;
    EXPECT_EQ(failurePath(badMark), "paper.test_sections[0].questions[0].options[0].is_subjective_answer");
}

} // namespace
