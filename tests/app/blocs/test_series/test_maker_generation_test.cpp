/*
 * Drives the paper bloc against a fake server to check how generated questions become a numbered
 * paper. The helpers build the reply, and generate() sends the request and returns the state it
 * ends in. The tests read that state together with the static question list, which outlives an
 * attempt and so has to be set before one. One test goes on to load the generated sections and
 * answer a question in them.
 */
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"

#include "tests/app/blocs/test_series/test_series_fixture.h"
#include "tests/support/question_item_json.h"
#include "tests/support/wait.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TestMakerGenerationTest = TestSeriesTest;

const QString kGeneratePath = QStringLiteral("/api/Test_maker/generate_questions");

tk::Json generatedItemJson(const char* id, const char* section, const char* positive)
{
    tk::Json item = ts::questionItemJson(id);
    item["section_id"] = section;
    item["positive_marks"] = positive;
    return item;
}

// Three items of section 11, two of section 12 and one of no section, each
// worth 2.5 marks.
tk::Json generatedPaperJson()
{
    tk::Json questions = tk::Json::array();
    // The first pair is spelled out so that the list's type can be deduced, and the bare braces
    // convert to it. The sections alternate, so the bloc has to regroup the items: 11 gets a, c, e
    // and 12 gets b, f.
    for (const auto& [id, section] :
         {std::pair{"a", "11"}, {"b", "12"}, {"c", "11"}, {"d", "99"}, {"e", "11"}, {"f", "12"}}) {
        questions.push_back(generatedItemJson(id, section, "2.5"));
    }
    // One section id is a number and the other is text, yet both must match the items' text ids.
    // Fields left out, such as the limit of section 12, exercise the defaults.
    return {{"questions", std::move(questions)},
            {"sections", tk::parseJson(QByteArrayLiteral(
                             R"([{"section_id":11,"section_title":"Maths","max_question":2,"cutoff_score":1.5},)"
                             R"({"section_id":"12","section_title":"English","is_optional":"1"}])"))}};
}

// This status sits inside the JSON body and is separate from the HTTP status of the reply.
tk::Json generationReply(tk::Json data, int status = 200, const char* message = "Questions generated")
{
    return {{"status", status}, {"msg", ""}, {"data", std::move(data)}, {"message", message}};
}

// Starts an attempt anew (so that an outcome equal to the last one is
// announced again), with `earlier` left in the shared question list, and
// asks for a paper.
TestPaperState generate(TestPaperBloc& bloc, const tk::Json& body, const QList<TestQuestionPaperResponse>& earlier = {})
{
    // The marker has to be the current state before the request goes out, or the second wait could
    // end at once on an earlier call's outcome.
    bloc.add(UpdateTestsubmissionEvent{.submitted = false});
    EXPECT_TRUE(ts::waitFor([&bloc] { return std::holds_alternative<TestPaperSubmission>(bloc.state()); }));
    TestPaperBloc::globalQuestionsList = earlier;
    bloc.add(GenerateTestMakerQuestionsEvent{.body = body});
    EXPECT_TRUE(ts::waitFor([&bloc] {
        return std::holds_alternative<TestMakerQuestionsGenerated>(bloc.state()) ||
               std::holds_alternative<TestPaperError>(bloc.state());
    }));
    return bloc.state();
}

TEST_F(TestMakerGenerationTest, AGeneratedPaperIsNumberedAcrossItsSections)
{
    server.on("POST", kGeneratePath, ts::FakeReply::json(generationReply(generatedPaperJson())));
    const tk::Json body = {{"test_series_id", "7"}, {"total_time", "30"}, {"test_sections", tk::Json::array()}};
    const TestPaperState state = generate(*paperBloc, body);
    const auto* generated = std::get_if<TestMakerQuestionsGenerated>(&state);
    ASSERT_TRUE(generated);
    EXPECT_EQ(tk::parseJson(server.requestsTo(kGeneratePath).first().body), body);

    EXPECT_EQ(generated->message, QStringLiteral("Questions generated"));
    // Item d of section 99 is among the six, which gives 6 * 2.5 = 15 marks.
    EXPECT_EQ(generated->questions.size(), 6);
    EXPECT_EQ(TestPaperBloc::globalQuestionsList, generated->questions);
    // The item of no section counts in the total but is left out of the paper.
    EXPECT_DOUBLE_EQ(generated->totalMarks, 15);
    ASSERT_EQ(generated->sections.size(), 2);
    const TestAnswerSection& maths = generated->sections[0];
    const TestAnswerSection& english = generated->sections[1];
    EXPECT_EQ(maths.sectionId, QStringLiteral("11"));
    // The limit does not shorten the section: maths keeps three questions with a limit of 2.
    EXPECT_EQ(maths.maxQuestion, 2);
    EXPECT_EQ(maths.cutoffScore, QStringLiteral("1.5"));
    EXPECT_EQ(maths.isOptional, QStringLiteral("0"));
    // -1 stands for a limit the reply did not give, and "0" for a missing cutoff.
    EXPECT_EQ(english.maxQuestion, -1);
    EXPECT_EQ(english.cutoffScore, QStringLiteral("0"));
    EXPECT_EQ(english.sectionImageLink, QString());
    QList<qint64> numbers;
    for (const TestAnswerSection& section : generated->sections)
        for (const QuestionDetails& question : section.questions)
            numbers.append(question.questionNumber);
    // Numbering runs on from one section to the next: a, c, e become 1, 2, 3 and b, f become 4, 5.
    EXPECT_EQ(numbers, (QList<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(maths.questions[1].questionId, QStringLiteral("c"));

    // The time "20+10" is added up to the 30 minutes expected below, while the marks are handed in
    // as text and come back unchanged.
    const TestTitleData test = demoTest("0", "20+10", "custom");
    paperBloc->add(
        GetTestMakerJsonModelEvent{.test = test, .marks = QStringLiteral("15.0"), .sections = generated->sections});
    ASSERT_TRUE(ts::waitFor([this] { return std::holds_alternative<TestPaperLoaded>(paperBloc->state()); }));
    const TestAnswerPaper loaded = paper();
    EXPECT_EQ(loaded.marks, QStringLiteral("15.0"));
    EXPECT_EQ(loaded.timeRemaining, 30);
    EXPECT_EQ(loaded.currentSectionPosition, -1);
    EXPECT_EQ(loaded.hasTranslation, false);
    EXPECT_EQ(loaded.testSections, generated->sections);

    // Answers change the generated paper like any other.
    change(chooseOption(4, 1));
    // Number 4 is b, the first English question, reached by its running number.
    EXPECT_TRUE(question(paper(), 4).options[0].selected);
}

TEST_F(TestMakerGenerationTest, AFailedGenerationEndsInTestPaperErrorWithItsText)
{
    tk::Json textLimit = generatedPaperJson();
    // Text is refused for the limit, although it is accepted for a section id.
    textLimit["sections"][0]["max_question"] = "2";
    tk::Json badItem = generatedPaperJson();
    badItem["questions"][0]["answer"] = 1;
    const struct {
        const char* name;
        ts::FakeReply reply;
        const char* text;
        // Set where the rest of the message comes from a reader or the network; the text must then
        // be followed by some detail.
        bool prefixOnly;
    } cases[] = {
        {"a status that is not 200", ts::FakeReply::json(generationReply(generatedPaperJson(), 500, "No questions")),
         "No questions", false},
        {"no data", ts::FakeReply::json({{"status", 200}, {"msg", ""}, {"message", "Nothing found"}}), "Nothing found",
         false},
        {"a limit given as text", ts::FakeReply::json(generationReply(textLimit)),
         "Failed to generate questions: ", true},
        {"an item that does not read", ts::FakeReply::json(generationReply(badItem)),
         "Failed to generate questions: ", true},
        {"a reply that is not JSON", ts::FakeReply::jsonText("{\"status\":", 200),
         "Failed to generate questions: ", true},
        {"a server error", ts::FakeReply::text("down", 500), "Failed to generate questions: ", true},
        {"a dropped connection", ts::FakeReply::drop(), "Failed to generate questions: ", true},
    };
    // One known item makes an untouched list differ from a cleared one.
    const QList<TestQuestionPaperResponse> earlier = {
        TestQuestionPaperResponse::fromJson(generatedItemJson("old", "11", "1"))};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("POST", kGeneratePath, each.reply);
        const TestPaperState state = generate(*paperBloc, tk::Json::object(), earlier);
        const auto* error = std::get_if<TestPaperError>(&state);
        ASSERT_TRUE(error);
        if (each.prefixOnly) {
            EXPECT_TRUE(error->message.startsWith(QString::fromLatin1(each.text))) << error->message.toStdString();
            EXPECT_GT(error->message.size(), QString::fromLatin1(each.text).size());
        } else {
            EXPECT_EQ(error->message, QString::fromLatin1(each.text));
        }
        // Nothing of a failed reply gets into the shared list.
        EXPECT_EQ(TestPaperBloc::globalQuestionsList, earlier);
    }
}

TEST_F(TestMakerGenerationTest, AReplyWithoutQuestionsOrSectionsIsAnEmptyPaper)
{
    server.on("POST", kGeneratePath, ts::FakeReply::json(generationReply(generatedPaperJson())));
    TestPaperState state = generate(*paperBloc, tk::Json::object());
    ASSERT_TRUE(std::holds_alternative<TestMakerQuestionsGenerated>(state));
    // These six questions are left in the shared list below, so an empty list afterwards proves
    // that a successful reply replaces it.
    const QList<TestQuestionPaperResponse> earlier = std::get<TestMakerQuestionsGenerated>(state).questions;

    tk::Json sectionsOnly = generatedPaperJson();
    sectionsOnly.erase("questions");
    server.on("POST", kGeneratePath, ts::FakeReply::json(generationReply(sectionsOnly, 200, "Only sections")));
    state = generate(*paperBloc, tk::Json::object(), earlier);
    const auto* generated = std::get_if<TestMakerQuestionsGenerated>(&state);
    ASSERT_TRUE(generated);
    EXPECT_TRUE(generated->questions.isEmpty());
    EXPECT_TRUE(TestPaperBloc::globalQuestionsList.isEmpty());
    ASSERT_EQ(generated->sections.size(), 2);
    EXPECT_TRUE(generated->sections[0].questions.isEmpty());
    EXPECT_DOUBLE_EQ(generated->totalMarks, 0);

    // An empty data object counts as success, unlike the reply with no data at all, which is an
    // error.
    server.on("POST", kGeneratePath, ts::FakeReply::json(generationReply(tk::Json::object(), 200, "Empty")));
    state = generate(*paperBloc, tk::Json::object(), earlier);
    // The pointer is taken again because assigning to state replaced the object it pointed into.
    generated = std::get_if<TestMakerQuestionsGenerated>(&state);
    ASSERT_TRUE(generated);
    EXPECT_TRUE(generated->sections.isEmpty());
}

} // namespace
