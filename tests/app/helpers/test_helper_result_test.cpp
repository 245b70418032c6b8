/*
 * Checks how TestHelper scores a finished test. Small builders turn a spec into a question item,
 * an item into an answered question, and questions into sections and a paper; prepareTestData then
 * returns the totals and fills the helper's maps, keyed by section title, and its solution lists.
 * Its last two arguments are the question items of the first and the second language, from which
 * it takes missing texts and the listed options. The paper is passed by reference and written to,
 * so tests that need it twice work on copies.
 */
#include "app/helpers/test_helper.h"

#include "app/models/tests/test_answer_paper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/question_item_json.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Marks and answer are texts, as in the JSON, so a test can put in values that are no number.
// Tests name only the fields they care about, and designated initializers have to follow the order
// declared here.
struct ItemSpec {
    const char* id = "q";
    const char* answer = "1";
    const char* positive = "4";
    const char* negative = "1";
    std::vector<const char*> options = {"A", "B", "C", "D"};
    const char* question = "<p>Q</p>";
};

// Goes through fromJson and does not fill the object directly, so items take the same way as
// parsed ones. Marks such as "x" get through this step; they fail later, in prepareTestData.
TestQuestionPaperResponse resultItem(const ItemSpec& spec)
{
    tk::Json json = ts::questionItemJson(spec.id, spec.options);
    json["question"] = spec.question;
    json["answer"] = spec.answer;
    json["positive_marks"] = spec.positive;
    json["negative_marks"] = spec.negative;
    return TestQuestionPaperResponse::fromJson(json);
}

// The answer-paper question of `item` with the options numbered `chosen`
// selected.
QuestionDetails answered(const TestQuestionPaperResponse& item, std::initializer_list<qint64> chosen,
                         qint64 seconds = 0)
{
    QuestionDetails question = TestHelper::getQuestionDetailsList({item}, 1).first();
    for (Option& option : question.options) {
        // Sets the flag on each option, by its number and not its place in the list. A number in
        // `chosen` that no option has selects nothing.
        option.selected = std::find(chosen.begin(), chosen.end(), option.optionNumber) != chosen.end();
    }
    question.timeConsumed = seconds;
    return question;
}

TestAnswerSection resultSection(const char* title, QList<QuestionDetails> questions, QList<QuestionDetails> twins = {})
{
    // The title is also the key under which the helper's maps file the section, so two sections
    // with one title meet there. The id is the title in lower case: "Maths" gives "maths".
    return {.maxQuestion = -1,
            .sectionId = QString::fromLatin1(title).toLower(),
            .sectionTitle = QString::fromLatin1(title),
            .cutoffScore = QStringLiteral("3"),
            .questions = std::move(questions),
            .translation = std::move(twins)};
}

// `marks` is the paper's own total and ends up in overview.total; it is not derived from the
// questions.
TestAnswerPaper resultPaper(QList<TestAnswerSection> sections, const char* marks = "10")
{
    return {.marks = QString::fromLatin1(marks), .testSections = std::move(sections), .time = QStringLiteral("30")};
}

TEST(TestHelperResult, ClassifiesEachQuestionByTheMarkingRule)
{
    // The enumerators index the `maps` and `times` arrays below, so their order has to match the
    // order there.
    enum Class { correct, incorrect, unattempted };
    // Without partial marking the chosen set has to equal the answer set, in any order; a part of
    // it costs the negative mark. With it, a choice made up only of right options earns its share:
    // one of two gives 4 * 1 / 2 = 2. A single option outside the answer turns the question
    // incorrect, at -1. Nothing chosen scores 0 either way.
    const struct {
        const char* name;
        const char* partialMarking;
        const char* answer;
        std::initializer_list<qint64> chosen;
        Class expected;
        double score;
    } cases[] = {
        {"the answer set in another order", "0", "3,1", {1, 3}, correct, 4},
        {"part of the answer set", "0", "3,1", {3}, incorrect, -1},
        {"part of the answer set, partial marking", "1", "3,1", {3}, correct, 2},
        {"one choice outside the answer, partial marking", "1", "1,3", {1, 2}, incorrect, -1},
        {"nothing chosen, partial marking", "1", "1,3", {}, unattempted, 0},
        {"nothing chosen", "0", "1", {}, unattempted, 0},
        {"a blank after the comma, partial marking", "1", "1, 2", {1, 2}, incorrect, -1},
        {"a blank after the comma read as an integer", "0", "1, 2", {1, 2}, correct, 4},
        {"partial marking only for exactly \"1\"", "true", "3,1", {3}, incorrect, -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestHelper helper;
        TestAnswerPaper paper =
            resultPaper({resultSection("Maths", {answered(resultItem({.answer = each.answer}), each.chosen, 30)})});
        // The two empty lists mean no question items at all; this works because the question's
        // text is not empty and so needs no lookup.
        const OverviewEntity overview = helper.prepareTestData(QString::fromLatin1(each.partialMarking), paper, {}, {});
        EXPECT_DOUBLE_EQ(overview.score, each.score);
        EXPECT_EQ(overview.correct, each.expected == correct ? 1 : 0);
        EXPECT_EQ(overview.incorrect, each.expected == incorrect ? 1 : 0);
        EXPECT_EQ(overview.unattempted, each.expected == unattempted ? 1 : 0);
        const TestHelper::QuestionsByTitle* maps[] = {&helper.correctQuestionsMap, &helper.incorrectQuestionsMap,
                                                      &helper.unattemptedQuestionsMap};
        // Checks that the question itself was filed under its class, not just counted there.
        EXPECT_EQ(maps[each.expected]->find(QStringLiteral("Maths"))->size(), 1);
        const qint64 times[] = {overview.correctAnswerTimeConsumed, overview.wrongAnswerTimeConsumed,
                                overview.unAttemptedAnswerTimeConsumed};
        // All 30 seconds go to the time of the expected class, and the total repeats them.
        EXPECT_EQ(times[each.expected], 30);
        EXPECT_EQ(overview.totalTimeConsumed, 30);
    }
}

TEST(TestHelperResult, RoundsTheRunningScoreAfterEveryQuestionButNotTheSections)
{
    // Each question has one of three right options, so it earns 1/3. The test's score is rounded
    // to two places at every step: 0.33, then 0.6633 to 0.66, then 0.9933 to 0.99. The section
    // adds the unrounded thirds and reaches 1.0.
    const TestQuestionPaperResponse third = resultItem({.answer = "1,2,3", .positive = "1"});
    TestAnswerPaper paper =
        resultPaper({resultSection("Maths", {answered(third, {1}), answered(third, {2}), answered(third, {3})})});
    TestHelper helper;
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("1"), paper, {}, {});
    EXPECT_DOUBLE_EQ(overview.score, 0.99);
    EXPECT_DOUBLE_EQ(overview.sectionOverviewEntityList.first().score, 1.0);
}

TEST(TestHelperResult, SumsTotalsAndTimesPerSectionAndForTheTest)
{
    const TestQuestionPaperResponse half = resultItem({.answer = "2", .positive = "2.5", .negative = "0.5"});
    // Maths has one question of each class, scoring 2.5 - 0.5 + 0 = 2.0; the unattempted English
    // one adds only its 5 seconds.
    TestAnswerPaper paper =
        resultPaper({resultSection("Maths", {answered(half, {2}, 10), answered(half, {1}, 20), answered(half, {}, 40)}),
                     resultSection("English", {answered(half, {}, 5)})},
                    "12.5");
    TestHelper helper;
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, {}, {});

    EXPECT_DOUBLE_EQ(overview.score, 2.0);
    // Taken from the paper's "12.5", fraction included, whatever the section totals add up to.
    EXPECT_DOUBLE_EQ(overview.total, 12.5);
    EXPECT_EQ(overview.correctAnswerTimeConsumed, 10);
    EXPECT_EQ(overview.wrongAnswerTimeConsumed, 20);
    EXPECT_EQ(overview.unAttemptedAnswerTimeConsumed, 45);
    // 10 correct, 20 wrong and 40 + 5 unattempted seconds.
    EXPECT_EQ(overview.totalTimeConsumed, 75);
    ASSERT_EQ(overview.sectionOverviewEntityList.size(), 2);
    const SectionOverviewEntity& maths = overview.sectionOverviewEntityList[0];
    // The section total of 6 is three questions at 2 each: the fraction of 2.5 is dropped per
    // question, before adding, as the sum 7.5 would otherwise give 7.
    EXPECT_EQ(maths.toJson(), tk::parseJson(QByteArrayLiteral(
                                  R"({"sectionName":"Maths","sectionId":"maths","score":2.0,"correct":1,)"
                                  R"("incorrect":1,"unattempted":1,"total":6,"correctAnswerTimeConsumed":10,)"
                                  R"("wrongAnswerTimeConsumed":20,"unAttemptedAnswerTimeConsumed":40,)"
                                  R"("totalTimeConsumed":70,"cutoff_score":"3"})")));
    EXPECT_EQ(overview.sectionOverviewEntityList[1].total, 2);
    EXPECT_EQ(*helper.sectionQuestionCountMap.find(QStringLiteral("Maths")), 3);

    const tk::Json written = overview.toJson();
    // Collected into a vector so that the comparison covers the order of the keys as well as their
    // names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"score", "correct", "incorrect", "unattempted", "total",
                                              "correctAnswerTimeConsumed", "wrongAnswerTimeConsumed",
                                              "unAttemptedAnswerTimeConsumed", "totalTimeConsumed",
                                              "sectionOverviewEntityList"}));
    EXPECT_TRUE(overview.toString().startsWith(QStringLiteral("OverviewEntity(score: ")));
    OverviewEntity other = overview;
    EXPECT_EQ(qHash(other), qHash(overview));
    // Changes a field deep inside the copy, which shows that equality looks into the section list
    // and not only at the totals.
    other.sectionOverviewEntityList[1].cutoffScore = QStringLiteral("4");
    EXPECT_NE(other, overview);
}

TEST(TestHelperResult, APaperWithoutSectionsScoresNothing)
{
    TestAnswerPaper paper = resultPaper({}, "25");
    TestHelper helper;
    // An item is passed in, yet solutionList stays empty: without a section nothing is collected.
    // Only the paper's marks reach the result.
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, {resultItem({})}, {});
    EXPECT_EQ(overview, (OverviewEntity{.total = 25}));
    EXPECT_TRUE(helper.correctQuestionsMap.isEmpty());
    EXPECT_TRUE(helper.solutionList.isEmpty());
}

TEST(TestHelperResult, SectionsWithOneTitleShareTheirMapEntries)
{
    const TestQuestionPaperResponse item = resultItem({});
    TestAnswerPaper paper =
        resultPaper({resultSection("Maths", {answered(item, {1}), answered(item, {1})}),
                     resultSection("English", {answered(item, {2})}), resultSection("Maths", {answered(item, {})})});
    TestHelper helper;
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, {}, {});
    // The overview keeps one entry for each section, three here, while the maps hold one for each
    // title, two here.
    EXPECT_EQ(overview.sectionOverviewEntityList.size(), 3);
    EXPECT_EQ(overview.correct, 2);
    ASSERT_EQ(helper.correctQuestionsMap.size(), 2);
    EXPECT_EQ(helper.correctQuestionsMap.entries()[0].first, QStringLiteral("Maths"));
    // The second Maths section replaced the entry of the first, so its two correct questions are
    // gone from the map although overview.correct still counts them. The entry keeps its first
    // place in the order.
    EXPECT_TRUE(helper.correctQuestionsMap.entries()[0].second.isEmpty());
    EXPECT_EQ(helper.unattemptedQuestionsMap.find(QStringLiteral("Maths"))->size(), 1);
    // The count is that of the last Maths section, 1, not the sum 3.
    EXPECT_EQ(*helper.sectionQuestionCountMap.find(QStringLiteral("Maths")), 1);
}

TEST(TestHelperResult, TwinsFollowTheirQuestionsOnlyWithASecondLanguagePaper)
{
    const TestQuestionPaperResponse english = resultItem({.id = "q1", .answer = "2", .question = ""});
    const TestQuestionPaperResponse hindi = resultItem({.id = "q1", .answer = "2", .question = "<p>H</p>"});
    // The twin has no option chosen; it is filed by the class of the question it belongs to, here
    // correct. Its text is cleared so that the test can see where the text gets filled from.
    QuestionDetails twin = answered(hindi, {});
    twin.question.clear();
    const TestAnswerPaper paper = resultPaper({resultSection("Maths", {answered(english, {2})}, {twin})});

    TestHelper withoutSecond;
    TestAnswerPaper first = paper;
    (void)withoutSecond.prepareTestData(QStringLiteral("0"), first, {english}, {});
    // The title still has an entry, but an empty one: the paper's twins are passed over when no
    // second-language items come in.
    EXPECT_TRUE(withoutSecond.correctTranslationQuestionsMap.find(QStringLiteral("Maths"))->isEmpty());

    TestHelper withSecond;
    TestAnswerPaper second = paper;
    (void)withSecond.prepareTestData(QStringLiteral("0"), second, {english}, {hindi});
    const QList<QuestionDetails>& twins = *withSecond.correctTranslationQuestionsMap.find(QStringLiteral("Maths"));
    ASSERT_EQ(twins.size(), 1);
    // The text came from the second-language item, not from the first-language one with the same
    // id.
    EXPECT_EQ(twins.first().question, QStringLiteral("<p>H</p>"));
    EXPECT_EQ(withSecond.translationSolutionList.size(), 1);
}

TEST(TestHelperResult, ATypedAnswerIsNeverAListedChoiceAlsoAfterAFileRoundTrip)
{
    // Option 1 is a picture, option 2 the expected text: a typed-answer
    // question whose wrong typed answer is appended as option number 2.
    ItemSpec spec{.answer = "2", .options = {"", "42"}};
    TestQuestionPaperResponse item = resultItem(spec);
    item.optionImage1 = QStringLiteral("figure.png");
    // The listed option 2 stays unselected; the selected one is the appended "17", which also
    // carries number 2. Comparing numbers alone would find the answer "2" and count the question
    // as correct.
    QuestionDetails wrong = answered(item, {});
    wrong.options.append(Option{.option = QStringLiteral("17"),
                                .optionNumber = 2,
                                .optionval = QStringLiteral("17"),
                                .selected = true,
                                .isSubjectiveAnswer = true});
    // Here the listed option 2 itself is selected and holds the typed text, so this question is
    // the correct one of the pair.
    QuestionDetails right = answered(item, {2});
    right.options[1].optionval = QStringLiteral("42");

    const TestAnswerPaper typed = resultPaper({resultSection("Maths", {wrong, right})});
    const TestAnswerPaper readBack = TestAnswerPaper::fromRawJson(QString::fromUtf8(tk::dumpJson(typed.toJson())));
    // The round trip through JSON loses the flag, so the scoring cannot rely on it. If the flag
    // survived, the second pass of the loop would prove nothing new.
    ASSERT_FALSE(readBack.testSections[0].questions[0].options[2].isSubjectiveAnswer);
    // Takes each paper by value because prepareTestData writes to the one it gets.
    for (TestAnswerPaper paper : {typed, readBack}) {
        TestHelper helper;
        const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, {item}, {});
        EXPECT_EQ(overview.correct, 1);
        EXPECT_EQ(overview.incorrect, 1);
        // One right and one wrong answer: 4 - 1 = 3.
        EXPECT_DOUBLE_EQ(overview.score, 3);
    }
}

TEST(TestHelperResult, ScoresByOptionNumberWhereNumbersSkip)
{
    // A test-maker item without option 3: its options are numbered 1, 2, 4.
    const TestQuestionPaperResponse item = resultItem({.answer = "4", .options = {"A", "B", "", "D"}});
    QuestionDetails question = TestHelper::convertToQuestionDetails(item, 1);
    // Index 2 is option number 4, "D", since the empty third option has no entry in the list.
    // Taking the number from the place would give 3 and miss the answer "4".
    question.options[2].selected = true;
    TestAnswerPaper paper = resultPaper({resultSection("Maths", {question})});

    TestHelper helper;
    EXPECT_EQ(helper.prepareTestData(QStringLiteral("0"), paper, {item}, {}).correct, 1);
    TestHelper rebuilt;
    // The items are rebuilt from the paper and not passed in from outside, and partial marking is
    // on: the skipped number has to survive both.
    EXPECT_EQ(
        rebuilt.prepareTestData(QStringLiteral("1"), paper, TestHelper::getTestMakerQuestionsFromAnswerPaper(paper), {})
            .correct,
        1);
}

TEST(TestHelperResult, EachQuestionScoresByItsOwnMarksAndTheFirstItemOfItsId)
{
    const TestQuestionPaperResponse four = resultItem({.id = "q1", .answer = "2", .positive = "4", .negative = "1"});
    const TestQuestionPaperResponse two = resultItem({.id = "q2", .answer = "2", .positive = "2", .negative = "0.5"});
    // A later item with the id of `four` but another option 2: the first
    // item of an id tells the listed options.
    const TestQuestionPaperResponse later = resultItem({.id = "q1", .answer = "2", .options = {"A", "X", "C", "D"}});
    // Questions with different marks alternate, so marks kept over from the question before would
    // show up in the score. Those of q1 have "B" as option 2; matched against the later item's
    // "X", the two right choices would not count.
    TestAnswerPaper paper =
        resultPaper({resultSection("Maths", {answered(four, {2}), answered(two, {1}), answered(two, {2}),
                                             answered(four, {3}), answered(four, {2})})});
    TestHelper helper;
    const OverviewEntity overview = helper.prepareTestData(QStringLiteral("0"), paper, {four, two, later}, {});
    EXPECT_EQ(overview.correct, 3);
    EXPECT_DOUBLE_EQ(overview.score, 4 - 0.5 + 2 - 1 + 4);
    // Positive marks of all five questions, whatever their class: 4 + 2 + 2 + 4 + 4.
    EXPECT_EQ(overview.sectionOverviewEntityList.first().total, 16);

    // Marks that are no number fail also after good ones.
    TestAnswerPaper badLater = resultPaper(
        {resultSection("Maths", {answered(four, {2}), answered(resultItem({.id = "q3", .positive = "x"}), {})})});
    // The question with the bad marks is unattempted and scores 0, but its positive marks are
    // still read for the section total.
    EXPECT_THROW((void)TestHelper().prepareTestData(QStringLiteral("0"), badLater, {}, {}), tk::FormatError);
}

TEST(TestHelperResult, FillsEmptyQuestionTextsFromTheSolutions)
{
    // The item's text is the default "<p>Q</p>", which is what a filled question has to show.
    const TestQuestionPaperResponse item = resultItem({.id = "q9"});
    QuestionDetails blank = answered(item, {1});
    blank.question.clear();
    QuestionDetails spaces = answered(item, {1});
    spaces.question = QStringLiteral("  ");
    TestAnswerPaper paper = resultPaper({resultSection("Maths", {blank, spaces})});
    TestHelper helper;
    (void)helper.prepareTestData(QStringLiteral("0"), paper, {item}, {});
    // The text is written into the caller's own paper, not only into the helper's maps.
    EXPECT_EQ(paper.testSections[0].questions[0].question, QStringLiteral("<p>Q</p>"));
    // Blanks count as a text, so the second question is not filled.
    EXPECT_EQ(helper.correctQuestionsMap.find(QStringLiteral("Maths"))->at(1).question, QStringLiteral("  "));
    EXPECT_EQ(helper.solutionList.first().toMap(),
              tk::parseJson(QByteArrayLiteral(
                  R"({"id":"q9","question":"<p>Q</p>","solutionHeading":"","solutionText":"","solutionVideo":"",)"
                  R"("solution_image_1":"","solution_image_2":""})")));
}

TEST(TestHelperResult, BadValuesFailTheComputation)
{
    const auto onePaper = [](const ItemSpec& spec, std::initializer_list<qint64> chosen, const char* marks = "10") {
        return resultPaper({resultSection("Maths", {answered(resultItem(spec), chosen)})}, marks);
    };
    // The only item passed in below has the id "q", so the empty text of q7 finds nothing to be
    // filled from.
    QuestionDetails textless = answered(resultItem({.id = "q7"}), {1});
    textless.question.clear();
    // Each row spoils one value. The positive marks are spoiled on an unattempted question, as
    // they are read for every class; the negative marks need a wrong choice, option 2 against the
    // answer 1, to be read at all.
    const struct {
        const char* name;
        TestAnswerPaper paper;
    } cases[] = {
        {"marks that are no number", onePaper({}, {1}, "ten")},
        {"positive marks that are no number", onePaper({.positive = "four"}, {})},
        {"negative marks of an incorrect question", onePaper({.negative = "-"}, {2})},
        {"an answer part that is no integer", onePaper({.answer = "a"}, {1})},
        {"an empty text without its solution", resultPaper({resultSection("Maths", {textless})})},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestHelper helper;
        // The rows are const, and prepareTestData needs a paper it can write to.
        TestAnswerPaper paper = each.paper;
        EXPECT_THROW((void)helper.prepareTestData(QStringLiteral("0"), paper, {resultItem({})}, {}), tk::FormatError);
    }
    // The negative marks of a correct question are never read.
    TestAnswerPaper correct = onePaper({.negative = "-"}, {1});
    EXPECT_NO_THROW((void)TestHelper().prepareTestData(QStringLiteral("0"), correct, {}, {}));
}

TEST(TestHelperResult, SecondsToMinutes)
{
    // Seconds alone stay a bare number, "7" and not "07". From minutes on each part has two
    // digits, and hours appear only when there are any: 3725 is 1 * 3600 + 2 * 60 + 5, so
    // "01:02:05". 3605 keeps its zero minutes as "00".
    const std::pair<qint64, const char*> cases[] = {
        {7, "7"}, {0, "0"}, {65, "01:05"}, {600, "10:00"}, {3605, "01:00:05"}, {3725, "01:02:05"}, {36000, "10:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TestHelper::secondsToMinutes(seconds), QString::fromLatin1(text)) << seconds;
}

} // namespace
