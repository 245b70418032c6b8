/*
 * Checks the paper bloc through a whole attempt: fetching the questions and their translation,
 * joining them with the section list, then changing the paper with answers, review marks and
 * times. startAttempt() brings the bloc to a paper or an error, change() applies one event and
 * waits for the journal, and a recorder attached after the start shows the states that follow. The
 * question lists and the shuffle seed are static, so they carry over between attempts within a
 * test. An attempt that must begin fresh takes a new test id or has its journal removed.
 */
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"

#include "app/helpers/test_helper.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_section_response.h"
#include "tests/app/blocs/test_series/test_series_fixture.h"
#include "tests/support/fixture_file.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// A state sequence in words, errors with their text.
Names paperStateNames(const std::vector<TestPaperState>& states)
{
    // A state type without a branch of its own reads as "initial", the generated paper's included.
    // The lambda names its return type because std::visit needs the same one from all
    // alternatives, while the branches give both literals and strings.
    Names names;
    for (const TestPaperState& state : states) {
        names.push_back(std::visit(
            [](const auto& each) -> std::string {
                using S = std::decay_t<decltype(each)>;
                if constexpr (std::is_same_v<S, TestPaperSubmission>)
                    return each.submitted ? "submitted" : "started";
                else if constexpr (std::is_same_v<S, TestQuestionsLoaded>)
                    return "questions " + std::to_string(each.questions.size());
                else if constexpr (std::is_same_v<S, TestPaperLoading>)
                    return "loading";
                else if constexpr (std::is_same_v<S, TestPaperLoaded>)
                    return each.timeOnly ? "paper (time)" : "paper";
                else if constexpr (std::is_same_v<S, TestPaperError>)
                    return "error: " + each.message.toStdString();
                else
                    return "initial";
            },
            state));
    }
    return names;
}

// The selected option numbers of a question, in order.
std::vector<qint64> selectedOptions(const QuestionDetails& question)
{
    std::vector<qint64> selected;
    for (const Option& option : question.options) {
        if (option.selected)
            selected.push_back(option.optionNumber);
    }
    return selected;
}

// What the question keeps of a typed answer: the typed option's text, or
// the text stored in the expected option it matched.
std::optional<QString> typedText(const QuestionDetails& question)
{
    // The first option that fits ends the search. A plain choice has no stored text, so it falls
    // through and the result is empty; without that check a picked option would pass for a typed
    // answer.
    for (const Option& option : question.options) {
        if (option.isSubjectiveAnswer)
            return option.option;
        if (option.selected && !option.optionval.value_or(QString()).isEmpty())
            return option.optionval;
    }
    return std::nullopt;
}

// A clear names no option number, since it applies to the whole question.
UpdateOptionEvent clear(qint64 number)
{
    return {.questionNumber = number, .selected = false, .kind = UpdateOptionEvent::kClear};
}

using TestPaperBlocTest = TestSeriesTest;

struct StartCase {
    const char* name;
    // Paths on the fake server; "" for no translation.
    const char* primary;
    const char* translation;
    // Replaces the section list's reply when set.
    std::optional<ts::FakeReply> sections;
    const char* time;
    // Compared by their beginnings, so "error: " stands for an error with whatever text the reader
    // gives.
    Names states;
    // Empty for a start that ends in an error, where there is no paper to ask.
    std::optional<bool> hasTranslation;
};

TEST_F(TestPaperBlocTest, AStartEndsInItsPaperOrInTestPaperErrorWithTheFailuresText)
{
    server.on("GET", QStringLiteral("/papers/missing"), ts::FakeReply::text("gone", 404));
    server.on("GET", QStringLiteral("/papers/garbled"), ts::FakeReply::jsonText("[{\"id\": \"q1\"", 200));
    server.on("GET", QStringLiteral("/papers/dropped"), ts::FakeReply::drop());
    tk::Json shortPaper = ts::fixtureJson(QStringLiteral("tests/question_paper_hi.json"));
    // The translation has five questions, so this leaves four against the paper's five.
    shortPaper.erase(shortPaper.size() - 1);
    server.on("GET", QStringLiteral("/papers/short"), ts::FakeReply::json(shortPaper));
    // Slow enough that a failed translation is known before it.
    server.on("GET", QStringLiteral("/papers/slow-en"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/question_paper_en.json"))).delayedBy(300ms));

    // "questions 5" makes startAttempt() ask for the assembled paper, which brings "loading" and
    // then the final state.
    const Names loaded = {"started", "questions 5", "loading", "paper"};
    // The states show how far a start got. A failed paper or translation file ends it before the
    // questions are announced, while a failed section list or an unreadable time shows after
    // "loading". A translation with the wrong number of questions is dropped and the paper still
    // loads.
    const std::vector<StartCase> cases = {
        {"two languages", "en", "hi", {}, "30", loaded, true},
        {"no second language", "en", "", {}, "60+30", loaded, false},
        {"a translation of another length", "en", "short", {}, "30", loaded, false},
        {"the paper file is missing", "missing", "hi", {}, "30", {"started", "error: Not Found"}, {}},
        {"the paper file does not read", "garbled", "", {}, "30", {"started", "error: "}, {}},
        {"the connection drops", "dropped", "", {}, "30", {"started", "error: Some error occured"}, {}},
        {"the translation is missing", "slow-en", "missing", {}, "30", {"started", "error: Not Found"}, {}},
        {"the section list fails",
         "en",
         "hi",
         ts::FakeReply::text("down", 500),
         "30",
         {"started", "questions 5", "loading", "error: Internal Server Error"},
         {}},
        {"the test's time does not read",
         "en",
         "hi",
         {},
         "thirty",
         {"started", "questions 5", "loading",
          "error: expected whole minutes, or minutes per section joined by \"+\" or \",\", got \"thirty\""},
         {}},
    };
    for (const StartCase& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.sections)
            server.on("GET", QStringLiteral("/api/Test_Series/test_section"), *each.sections);
        // A test of its own each, so that none resumes another's journal.
        const std::string id = std::string("5") + std::to_string(&each - cases.data());
        const std::vector<TestPaperState> states =
            startAttempt(demoTest("0", each.time, id.c_str()), paperUrl(each.primary),
                         *each.translation ? paperUrl(each.translation) : QString());
        // Nothing more comes of a failed start once the other fetch ends.
        (void)ts::waitFor([] { return false; }, 400ms);
        const Names names = paperStateNames(states);
        EXPECT_EQ(names.size(), each.states.size());
        for (std::size_t index = 0; index < std::min(names.size(), each.states.size()); ++index) {
            // Reader errors are compared on their start, the rest whole.
            EXPECT_EQ(names[index].substr(0, each.states[index].size()), each.states[index]);
        }
        if (each.hasTranslation) {
            EXPECT_EQ(paper().hasTranslation, each.hasTranslation);
        }
        // A case may have put a failing section list on the server, and it would stay there for
        // the next one.
        server.on("GET", QStringLiteral("/api/Test_Series/test_section"),
                  ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/test_section.json"))));
    }
}

TEST_F(TestPaperBlocTest, TheAssembledPaperCarriesTheTestRecordAndBothLanguages)
{
    (void)startAttempt(demoTest("0", "60+30"), paperUrl("en"), paperUrl("hi"));
    const TestAnswerPaper loaded = paper();
    EXPECT_FALSE(loaded.completed);
    EXPECT_EQ(loaded.currentSectionPosition, -1);
    EXPECT_EQ(loaded.id, QStringLiteral("301"));
    EXPECT_EQ(loaded.title, QStringLiteral("Demo mock"));
    EXPECT_EQ(loaded.time, QStringLiteral("60+30"));
    // The minutes of the sections are added up: 60 + 30 = 90.
    EXPECT_EQ(loaded.timeRemaining, 90);
    EXPECT_EQ(loaded.freeFlag, tk::Json("1"));
    // The expected sections are built here from the same fixture and the lists the bloc filled, so
    // the check is that the bloc hands the helper the right arguments, not that the helper
    // arranges them well.
    const QList<SectionDetails> sections =
        TestSectionResponse::fromJson(ts::fixtureJson(QStringLiteral("tests/test_section.json"))).data;
    EXPECT_EQ(loaded.testSections,
              TestHelper::getTestAnswerSectionsList(TestPaperBloc::globalQuestionsList, sections, false, -1,
                                                    TestPaperBloc::globalQuestionsListTranslated));
    EXPECT_EQ(TestPaperBloc::globalQuestionsList.size(), 5);
    EXPECT_EQ(TestPaperBloc::globalQuestionsListTranslated.size(), 5);
    // The section list was asked for the test's id.
    const QList<ts::RecordedRequest> asked = server.requestsTo(u"/api/Test_Series/test_section");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].queryValue(u"test_title_id"), QStringLiteral("301"));
}

TEST_F(TestPaperBlocTest, NoEarlierTestsTranslationGetsIn)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    // The first attempt has to have a translation, or the checks below would pass without anything
    // having been cleared.
    ASSERT_EQ(paper().hasTranslation, true);

    // The next test has no second language: the earlier one's list is gone.
    (void)startAttempt(demoTest("0", "30", "302"), paperUrl("en"), QString());
    EXPECT_EQ(paper().hasTranslation, false);
    EXPECT_TRUE(TestPaperBloc::globalQuestionsListTranslated.isEmpty());
    EXPECT_TRUE(paper().testSections[0].translation.isEmpty());

    // A translation that comes after the section list is still waited for.
    server.on("GET", QStringLiteral("/papers/slow-hi"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/question_paper_hi.json"))).delayedBy(400ms));
    (void)startAttempt(demoTest("0", "30", "303"), paperUrl("en"), paperUrl("slow-hi"));
    // The translation takes 400 ms and the other replies are not delayed, so a paper assembled too
    // early would have no second language.
    EXPECT_EQ(paper().hasTranslation, true);
    EXPECT_EQ(paper().testSections[1].translation[0].questionHeading, QStringLiteral("शब्दावली"));
}

TEST_F(TestPaperBlocTest, OnlyAShuffledTestDrawsANewSeed)
{
    (void)startAttempt(demoTest("0"), paperUrl("en"), QString());
    // -1 is the value SetUp() left, so this attempt has not drawn a seed.
    EXPECT_EQ(TestPaperBloc::seedForShuffling, -1);

    (void)startAttempt(demoTest("1", "30", "302"), paperUrl("en"), QString());
    const qint64 seed = TestPaperBloc::seedForShuffling;
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 9999);
    const QList<SectionDetails> sections =
        TestSectionResponse::fromJson(ts::fixtureJson(QStringLiteral("tests/test_section.json"))).data;
    // Building the sections again with the same seed must give the same order, which is what makes
    // a shuffled paper reproducible.
    EXPECT_EQ(paper().testSections,
              TestHelper::getTestAnswerSectionsList(TestPaperBloc::globalQuestionsList, sections, true, seed, {}));

    // Another test that is not shuffled keeps the seed and does not use it.
    (void)startAttempt(demoTest("0", "30", "303"), paperUrl("en"), QString());
    EXPECT_EQ(TestPaperBloc::seedForShuffling, seed);
    // The helper is given 0 instead of the stored seed; with shuffling off the seed must not
    // matter.
    EXPECT_EQ(paper().testSections,
              TestHelper::getTestAnswerSectionsList(TestPaperBloc::globalQuestionsList, sections, false, 0, {}));

    // Every shuffled load of a test without a journal draws again.
    std::vector<qint64> seeds;
    // Ids 40 to 47 keep the loads apart, so none of them resumes the journal of another.
    for (int load = 0; load < 8; ++load) {
        const std::string id = "4" + std::to_string(load);
        (void)startAttempt(demoTest("1", "30", id.c_str()), paperUrl("en"), QString());
        seeds.push_back(TestPaperBloc::seedForShuffling);
    }
    // unique() drops equal neighbours, hence the sort. What it returns begins where the distinct
    // values end, so the difference is their count: 5, 5, 7 gives 2. Some repeats are allowed, as
    // the seeds lie among 10000 values; eight equal ones would point to a seed that is not drawn
    // anew.
    std::ranges::sort(seeds);
    EXPECT_GT(std::ranges::unique(seeds).begin() - seeds.begin(), 1);
}

struct AnswerCase {
    const char* name;
    std::vector<TestPaperEvent> before;
    TestPaperEvent event;
    qint64 number;
    std::vector<qint64> selected;
    // In the cases below 1 follows a clear or an unselect, 2 an answer and 3 a review mark.
    qint64 state;
    // The options the question ends with, and the typed text it keeps.
    qsizetype optionCount;
    std::optional<QString> typed;
};

// q1: one answer; q2: several answers ("question_type" "2"); q3: typed,
// expected "42" in option 1; q5: typed, expected "children" in option 2
// (option 1 is a picture).
TEST_F(TestPaperBlocTest, EachAnswerEventChangesItsQuestionByTheRules)
{
    // The option counts tell the typed cases apart. For question 3, " 42.0 " equals the expected
    // 42, so option 1 is selected and the count stays 1, with the text kept as typed. "41" does
    // not match and is added as option 2, making the count 2; a later "42" removes it again. For
    // question 5, "kids" also selects a number 2, but that is the added option, as the count of 3
    // and the kept text show.
    const std::vector<AnswerCase> cases = {
        {"a choice", {}, chooseOption(1, 3), 1, {3}, 2, 4, {}},
        {"a one-answer question keeps one choice", {chooseOption(1, 1)}, chooseOption(1, 3), 1, {3}, 2, 4, {}},
        {"a several-answer question keeps the others", {chooseOption(2, 1)}, chooseOption(2, 3), 2, {1, 3}, 2, 4, {}},
        {"unselecting leaves it unanswered although others stay",
         {chooseOption(2, 1), chooseOption(2, 3)},
         chooseOption(2, 3, false),
         2,
         {1},
         1,
         4,
         {}},
        {"a clear unselects everything", {chooseOption(2, 1), chooseOption(2, 4)}, clear(2), 2, {}, 1, 4, {}},
        {"a review mark keeps the choice",
         {chooseOption(1, 2)},
         UpdateQuestionStateEvent{.questionNumber = 1},
         1,
         {2},
         3,
         4,
         {}},
        {"a review mark on an unanswered question", {}, UpdateQuestionStateEvent{.questionNumber = 4}, 4, {}, 3, 4, {}},
        {"a matching typed number", {}, typeAnswer(3, " 42.0 "), 3, {1}, 2, 1, QStringLiteral(" 42.0 ")},
        {"a wrong typed number is kept as a typed option", {}, typeAnswer(3, "41"), 3, {2}, 2, 2, QStringLiteral("41")},
        {"typing again replaces the typed option",
         {typeAnswer(3, "41")},
         typeAnswer(3, "40"),
         3,
         {2},
         2,
         2,
         QStringLiteral("40")},
        {"a typed answer that matches after a wrong one",
         {typeAnswer(3, "41")},
         typeAnswer(3, "42"),
         3,
         {1},
         2,
         1,
         QStringLiteral("42")},
        {"a clear removes the typed answer", {typeAnswer(3, "41")}, clear(3), 3, {}, 1, 1, {}},
        // The expected text sits in the option "answer" names, not the first.
        {"a word typed against the option the answer names",
         {},
         typeAnswer(5, "Children"),
         5,
         {2},
         2,
         2,
         QStringLiteral("Children")},
        {"a wrong word", {}, typeAnswer(5, "kids"), 5, {2}, 2, 3, QStringLiteral("kids")},
    };
    for (const AnswerCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts anew rather than resuming the one before.
        (void)LocalRepo().remove(journalKey(demoTest()));
        (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
        // Taken before the preparing events, since the untouched questions are compared with the
        // paper as it was first assembled.
        const TestAnswerPaper start = paper();
        for (const TestPaperEvent& event : each.before)
            change(event);
        // Attached after the preparing events, so that the one state expected below belongs to the
        // event under test.
        const tk::BlocRecorder<TestPaperState> recorder(*paperBloc);
        change(each.event);
        ASSERT_EQ(paperStateNames(recorder.states()), Names{"paper"});
        const TestAnswerPaper changed = paper();
        const QuestionDetails answered = question(changed, each.number);
        EXPECT_EQ(selectedOptions(answered), each.selected);
        EXPECT_EQ(answered.state, each.state);
        EXPECT_EQ(answered.options.size(), each.optionCount);
        const std::optional<QString> typed = typedText(answered);
        EXPECT_EQ(typed, each.typed);
        // Every other question is the one the paper started with.
        for (qint64 number = 1; number <= 5; ++number) {
            // A question counts as touched if the event or an earlier option change names it.
            // Other kinds of event in "before" are not looked at, so a case using one on another
            // question would need this extended.
            const bool touched =
                number == each.number || std::ranges::any_of(each.before, [number](const TestPaperEvent& event) {
                    const auto* option = std::get_if<UpdateOptionEvent>(&event);
                    return option && option->questionNumber == number;
                });
            if (!touched) {
                EXPECT_EQ(question(changed, number), question(start, number)) << "question " << number;
            }
        }
        // The second language is left as it is.
        EXPECT_EQ(changed.testSections[0].translation, start.testSections[0].translation);
    }
}

TEST_F(TestPaperBlocTest, AnEventForNoQuestionAnnouncesAnUnchangedCopy)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    const TestAnswerPaper before = paper();
    const tk::BlocRecorder<TestPaperState> recorder(*paperBloc);
    // The paper has five questions, so 99 matches none; the event is still announced once.
    change(chooseOption(99, 1));
    EXPECT_EQ(paperStateNames(recorder.states()), Names{"paper"});
    EXPECT_EQ(paper(), before);
}

TEST_F(TestPaperBlocTest, AStopwatchTickNeverUndoesAnAnswer)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    const tk::BlocRecorder<TestPaperState> recorder(*paperBloc);
    // The stopwatch's ticks interleave with the answers, as in the exam.
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 1, .seconds = 4});
    // Nothing is waited for between these events, so each has to build on the paper the one before
    // it left, not on a copy taken earlier.
    paperBloc->add(chooseOption(1, 2));
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 1, .seconds = 5});
    paperBloc->add(chooseOption(2, 4));
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 2, .seconds = 1});
    waitForJournal();
    EXPECT_EQ(paperStateNames(recorder.states()),
              (Names{"paper (time)", "paper", "paper (time)", "paper", "paper (time)"}));
    const TestAnswerPaper last = paper();
    EXPECT_EQ(selectedOptions(question(last, 1)), std::vector<qint64>{2});
    // A tick carries the total so far and replaces the old value: 4 and then 5 leave 5, not 9.
    EXPECT_EQ(question(last, 1).timeConsumed, 5);
    EXPECT_EQ(question(last, 1).state, 2);
    EXPECT_EQ(selectedOptions(question(last, 2)), std::vector<qint64>{4});
    EXPECT_EQ(question(last, 2).timeConsumed, 1);
}

TEST_F(TestPaperBlocTest, TheSubmissionMarkerAndTheRemainingTime)
{
    (void)startAttempt(demoTest(), paperUrl("en"), paperUrl("hi"));
    change(chooseOption(1, 2));
    const tk::BlocRecorder<TestPaperState> recorder(*paperBloc);
    paperBloc->add(UpdateTestsubmissionEvent{.submitted = true});
    change(UpdateTotalTimeRemainingEvent{.timeRemaining = 17});
    // The marker takes the paper's place as the state, yet the next change announces the paper
    // again with its answer intact. The bloc must therefore hold the paper apart from its current
    // state.
    EXPECT_EQ(paperStateNames(recorder.states()), (Names{"submitted", "paper"}));
    EXPECT_EQ(paper().timeRemaining, 17);
    EXPECT_EQ(selectedOptions(question(paper(), 1)), std::vector<qint64>{2});
}

TEST_F(TestPaperBlocTest, ChangesBeforeAnyPaperAreIgnored)
{
    // No state is expected, so there is nothing to wait for; the test lets a fixed 50 ms pass and
    // then looks.
    paperBloc->add(chooseOption(1, 1));
    paperBloc->add(UpdateTimeConsumedEvent{.questionNumber = 1, .seconds = 3});
    paperBloc->add(UpdateTotalTimeRemainingEvent{.timeRemaining = 3});
    (void)ts::waitFor([] { return false; }, 50ms);
    EXPECT_TRUE(std::holds_alternative<TestPaperInitial>(paperBloc->state()));
}

} // namespace
