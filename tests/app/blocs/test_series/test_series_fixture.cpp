/*
 * Gives the test-series tests a signed-in user, canned papers on a fake server and helpers that
 * play the exam screen. The journal is built first and the two blocs on top of it, and they are
 * taken down in the reverse direction. startAttempt() runs a start to its paper or error, and
 * change() sends one event and waits until the journal is saved. The bloc's lists and seed are
 * static and outlive it, so SetUp() and restart() reset them.
 */
#include "tests/app/blocs/test_series/test_series_fixture.h"

#include "app/storage/local_repo_keys.h"
#include "tests/support/fixture_file.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/text/dart_text.h"

#include <gtest/gtest.h>

UpdateOptionEvent chooseOption(qint64 number, qint64 option, bool selected)
{
    return {.questionNumber = number, .optionNumber = option, .selected = selected, .kind = UpdateOptionEvent::kChoose};
}

// The typed option is numbered 2 whatever the question, so a wrong answer shows up as selected
// option 2. Its flag marks it as typed.
UpdateOptionEvent typeAnswer(qint64 number, const QString& text)
{
    return {
        .questionNumber = number,
        .selected = true,
        .kind = UpdateOptionEvent::kChoose,
        .typedAnswer = Option{
            .option = text, .optionNumber = 2, .optionval = QString(), .selected = true, .isSubjectiveAnswer = true}};
}

void TestSeriesTest::SetUp()
{
    ApiTest::SetUp();
    // journalKey() repeats the user id 41; the two have to stay equal.
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    server.on("GET", QStringLiteral("/papers/en"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/question_paper_en.json"))));
    server.on("GET", QStringLiteral("/papers/hi"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/question_paper_hi.json"))));
    server.on("GET", QStringLiteral("/api/Test_Series/test_section"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/test_section.json"))));
    TestPaperBloc::globalQuestionsList.clear();
    TestPaperBloc::globalQuestionsListTranslated.clear();
    TestPaperBloc::seedForShuffling = -1;
    makeControllers();
}

void TestSeriesTest::TearDown()
{
    attemptedBloc.reset();
    paperBloc.reset();
    journal.reset();
    ApiTest::TearDown();
}

void TestSeriesTest::makeControllers()
{
    journal = std::make_unique<AttemptJournal>([this](const QString& text) { messages.append(text); });
    paperBloc = std::make_unique<TestPaperBloc>(NetworkHelper(), *journal);
    attemptedBloc = std::make_unique<IsAttemptedBloc>(*journal);
}

void TestSeriesTest::restart()
{
    // Records still being saved could be lost with the journal, so the wait comes first. After it
    // the store is closed and the statics are emptied, which leaves the new controllers to work
    // from what was stored.
    waitForJournal();
    attemptedBloc.reset();
    paperBloc.reset();
    journal.reset();
    SharedStore::closeForTesting();
    TestPaperBloc::globalQuestionsList.clear();
    TestPaperBloc::globalQuestionsListTranslated.clear();
    TestPaperBloc::seedForShuffling = -1;
    makeControllers();
}

TestTitleData TestSeriesTest::demoTest(const char* shuffle, const char* time, const char* id)
{
    return TestTitleData::fromJson({{"id", id},
                                    {"title", "Demo mock"},
                                    {"test_series_id", "7"},
                                    {"free_flag", "1"},
                                    {"time", time},
                                    {"questions", "5"},
                                    {"marks", "10"},
                                    {"exam_theme", "1"},
                                    {"shuffle_questions", shuffle},
                                    {"is_completed", false},
                                    {"is_test_attempted", false},
                                    {"date_time", "2024-05-01T10:00:00"},
                                    {"enddatetime", "2024-05-02T10:00:00"}});
}

QString TestSeriesTest::paperUrl(const char* name) const
{
    return server.url(QStringLiteral("/papers/") + QLatin1String(name)).toString();
}

QString TestSeriesTest::journalKey(const TestTitleData& test)
{
    return local_repo_keys::testAttemptJournal(QStringLiteral("41"), tk::dartText(test.id));
}

std::vector<TestPaperState> TestSeriesTest::startAttempt(const TestTitleData& test, const QString& primaryUrl,
                                                         const QString& translationUrl)
{
    const tk::BlocRecorder<TestPaperState> recorder(*paperBloc);
    // Stands in for the screen: once the questions arrive it asks for the paper and tells the
    // attempted list how many there are. It holds test by reference, so the subscription must not
    // outlive this call.
    const tk::Subscription screen = paperBloc->subscribe([this, &test](const TestPaperState& state) {
        if (const auto* loaded = std::get_if<TestQuestionsLoaded>(&state)) {
            paperBloc->add(GetJsonModelEvent{.test = test});
            attemptedBloc->add(InitiateListEvent{.count = loaded->questions.size()});
        }
    });
    // Moves the bloc off the last attempt's paper or error, which the wait below would otherwise
    // accept.
    paperBloc->add(UpdateTestsubmissionEvent{.submitted = false});
    paperBloc->add(UpdateQuestionDetailsEvent{.url = primaryUrl});
    paperBloc->add(UpdateTranslationQuestionDetailsEvent{.url = translationUrl});
    EXPECT_TRUE(ts::waitFor([this] {
        return std::holds_alternative<TestPaperLoaded>(paperBloc->state()) ||
               std::holds_alternative<TestPaperError>(paperBloc->state());
    }));
    waitForJournal();
    return recorder.states();
}

void TestSeriesTest::change(const TestPaperEvent& event)
{
    paperBloc->add(event);
    waitForJournal();
}

void TestSeriesTest::waitForJournal()
{
    // With 3 recorded and 2 saved it waits for the third save; with nothing outstanding it returns
    // at once.
    EXPECT_TRUE(ts::waitFor([this] { return journal->state().saved >= journal->state().recorded; }));
}

TestAnswerPaper TestSeriesTest::paper() const
{
    const auto* loaded = std::get_if<TestPaperLoaded>(&paperBloc->state());
    // Records a failure and returns an empty paper, so that the calling test goes on instead of
    // reading through a null pointer.
    if (!loaded) {
        ADD_FAILURE() << "no paper loaded";
        return {};
    }
    return loaded->paper.get();
}

// Numbers run across the sections, so the search is not limited to one. An unknown number records
// a failure and gives an empty question.
QuestionDetails TestSeriesTest::question(const TestAnswerPaper& paper, qint64 number)
{
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            if (question.questionNumber == number)
                return question;
        }
    }
    ADD_FAILURE() << "no question " << number;
    return {};
}
