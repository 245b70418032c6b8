/*
 * Checks how TestHelper turns question paper items into options, numbered questions and sections,
 * adds up time texts, and answers lookups on a finished answer paper. Small builders make items
 * and sections with fixed defaults, and getTestAnswerSectionsList carries them into the structures
 * that the section, shuffle, lookup and unanswered tests examine. Question numbers run on across
 * sections, so a lookup can find the section from the number alone. The tests share builders but
 * no state, so they can run in any order.
 */
#include "app/helpers/test_helper.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A question item of `sectionId` with the given option texts.
TestQuestionPaperResponse paperItem(const char* id, const char* sectionId, std::vector<const char*> texts = {"A", "B"})
{
    TestQuestionPaperResponse item;
    item.id = QString::fromLatin1(id);
    item.sectionId = QString::fromLatin1(sectionId);
    item.testId = QStringLiteral("301");
    item.testSeriesId = QStringLiteral("7");
    item.answer = QStringLiteral("1");
    item.directive = QStringLiteral("Choose one.");
    // The pointers let the loop reach ten separate members by index, so texts[0] lands in option1.
    // With ten entries here, callers may pass at most ten texts.
    QString* options[] = {&item.option1, &item.option2, &item.option3, &item.option4, &item.option5,
                          &item.option6, &item.option7, &item.option8, &item.option9, &item.option10};
    for (std::size_t n = 0; n < texts.size(); ++n) {
        *options[n] = QString::fromUtf8(texts[n]);
    }
    return item;
}

SectionDetails paperSection(const char* id, const char* title)
{
    // The 5 matters to the section test, which expects -1 in the result and so shows that this
    // limit is not carried over.
    return {.sectionId = QString::fromLatin1(id), .sectionTitle = QString::fromLatin1(title), .maxQuestion = 5};
}

// Writes each question as id and number, such as "p2#1", so that one list comparison checks
// membership, order and numbering together.
QStringList idsOf(const QList<QuestionDetails>& questions)
{
    QStringList ids;
    for (const QuestionDetails& question : questions) {
        ids.push_back(question.questionId + u'#' + QString::number(question.questionNumber));
    }
    return ids;
}

// An option counts if it has an image or a text that is more than blanks, and the first slot with
// neither ends the list. With A, B, "", D the list stops at slot 3, so D is lost although it has
// text. A blank image name counts as no image.
TEST(TestHelper, OptionsRunUntilTheFirstWithNeitherTextNorImage)
{
    const struct {
        const char* name;
        std::vector<const char*> texts;
        std::vector<const char*> images;
        std::vector<qint64> numbers;
    } cases[] = {
        {"gap ends the list", {"A", "B", "", "D"}, {}, {1, 2}},
        {"image without text", {"", "B"}, {"a.png"}, {1, 2}},
        {"blank text without image", {"  ", "B"}, {}, {}},
        {"all ten", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"blank image", {"", "B"}, {" "}, {}},
    };
    for (const auto& c : cases) {
        TestQuestionPaperResponse item = paperItem("q", "s", c.texts);
        // Only the first image of a case is used, and it goes to option 1; the other slots must
        // stand on their text.
        if (!c.images.empty()) {
            item.optionImage1 = QString::fromLatin1(c.images[0]);
        }
        // The same item is read once as JSON and once as a typed record, and both overloads must
        // give equal lists.
        for (const tk::Json& form : {item.toJson()}) {
            const QList<Option> fromMap = TestHelper::getOptionsList(form);
            EXPECT_EQ(fromMap, TestHelper::getOptionsList(item)) << c.name;
            std::vector<qint64> numbers;
            for (const Option& option : fromMap) {
                numbers.push_back(option.optionNumber);
                EXPECT_EQ(option.optionval, QString()) << c.name;
                EXPECT_FALSE(option.selected || option.isSubjectiveAnswer) << c.name;
            }
            EXPECT_EQ(numbers, c.numbers) << c.name;
        }
    }
    // Texts stay as they came; a missing text reads as the empty text.
    const QList<Option> untrimmed = TestHelper::getOptionsList(
        tk::Json{{"option_1", " x "}, {"option_image_2", "b.png"}, {"option_1x", "ignored"}});
    // The lines below index the list, so a wrong size has to stop the test here. A size of 2 also
    // shows that the key "option_1x" added nothing.
    ASSERT_EQ(untrimmed.size(), 2);
    EXPECT_EQ(untrimmed[0].option, QStringLiteral(" x "));
    EXPECT_EQ(untrimmed[1].option, QString());
    EXPECT_EQ(untrimmed[1].optionImage, QStringLiteral("b.png"));
}

// The second argument is the number of the first question: starting at 5, three items become 5, 6
// and 7. Questions made this way start in state 1, with no time used.
TEST(TestHelper, QuestionListsAreNumberedOnNotAnsweredAndCarryTheItem)
{
    QList<TestQuestionPaperResponse> items = {paperItem("a", "s"), paperItem("b", "s"), paperItem("c", "s")};
    items[1].headers = QStringLiteral("H");
    const QList<QuestionDetails> questions = TestHelper::getQuestionDetailsList(items, 5);
    EXPECT_EQ(idsOf(questions), (QStringList{"a#5", "b#6", "c#7"}));
    for (const QuestionDetails& question : questions) {
        EXPECT_EQ(question.state, 1);
        EXPECT_EQ(question.timeConsumed, 0);
        // The items name section "s", yet the question's own sectionId stays unset.
        EXPECT_EQ(question.sectionId, std::nullopt);
        EXPECT_EQ(question.testId, QStringLiteral("301"));
        EXPECT_EQ(question.directive, QStringLiteral("Choose one."));
        EXPECT_EQ(question.options.size(), 2);
    }
    EXPECT_EQ(questions[1].headers, QStringLiteral("H"));
}

// Sections come out in the order of the section list, and inside each one the items keep their
// order in the file. Although p1 is first in the file, it belongs to S2, so S1 takes p2 and p3 as
// 1 and 2 and p1 becomes 3. Ids are compared with case, so "s1" gets nothing, and p4 and p5 drop
// out because no listed section has their id.
TEST(TestHelper, SectionsTakeTheirItemsInFileOrderAndNumberAcrossSections)
{
    const QList<SectionDetails> sections = {paperSection("S1", "One"), paperSection("S2", "Two"),
                                            paperSection("S3", "Empty"), paperSection("s1", "Lower case")};
    const QList<TestQuestionPaperResponse> primary = {paperItem("p1", "S2"), paperItem("p2", "S1"),
                                                      paperItem("p3", "S1"), paperItem("p4", "X"), paperItem("p5", "")};
    const QList<TestQuestionPaperResponse> second = {paperItem("t1", "S2"), paperItem("t2", "S1"),
                                                     paperItem("t3", "S1")};
    const QList<TestAnswerSection> paper = TestHelper::getTestAnswerSectionsList(primary, sections, false, 0, second);
    ASSERT_EQ(paper.size(), 4);
    EXPECT_EQ(idsOf(paper[0].questions), (QStringList{"p2#1", "p3#2"}));
    // A translated item carries the number of the question it translates, so t2 is 1 like p2,
    // although t1 comes earlier in its file.
    EXPECT_EQ(idsOf(paper[0].translation), (QStringList{"t2#1", "t3#2"}));
    EXPECT_EQ(idsOf(paper[1].questions), (QStringList{"p1#3"}));
    EXPECT_EQ(idsOf(paper[1].translation), (QStringList{"t1#3"}));
    // An empty section stays, and the numbering does not move on for it.
    EXPECT_TRUE(paper[2].questions.isEmpty() && paper[2].translation.isEmpty());
    EXPECT_TRUE(paper[3].questions.isEmpty());
    EXPECT_EQ(paper[1].maxQuestion, -1);
    EXPECT_FALSE(paper[1].sectionCompleted);
    EXPECT_EQ(paper[1].sectionTitle, QStringLiteral("Two"));

    // A section listed twice gets its items twice.
    const QList<TestAnswerSection> twice =
        TestHelper::getTestAnswerSectionsList(primary, {sections[1], sections[1]}, false, 0, {});
    // Taking an item does not use it up: p1 is number 1 in the first copy of the section and
    // number 2 in the second.
    EXPECT_EQ(idsOf(twice[1].questions), (QStringList{"p1#2"}));
}

// The entry at position i of shuffledOrder is the old index of the item that moves to i. For seed
// 42 and size 10 the list starts with 1, so the second item is shown first.
TEST(TestHelper, ShufflingIsFixedBySeedAndSizeAndKeepsLanguagesPaired)
{
    // The order a seed gives is the same on every platform and standard
    // library (checked against an independent Mersenne Twister).
    EXPECT_EQ(TestHelper::shuffledOrder(42, 10), (std::vector<qsizetype>{1, 3, 9, 7, 6, 0, 8, 4, 5, 2}));
    // These literal orders pin the algorithm. Drawing or swapping in another way would give the
    // same seed a different paper.
    EXPECT_EQ(TestHelper::shuffledOrder(9999, 5), (std::vector<qsizetype>{4, 3, 0, 1, 2}));
    EXPECT_EQ(TestHelper::shuffledOrder(0, 1), (std::vector<qsizetype>{0}));
    EXPECT_TRUE(TestHelper::shuffledOrder(0, 0).empty());

    QList<TestQuestionPaperResponse> primary;
    QList<TestQuestionPaperResponse> second;
    for (const char* section : {"A", "B"}) {
        for (int i = 0; i < 4; ++i) {
            const QByteArray id = QByteArray(section) + QByteArray::number(i);
            primary.push_back(paperItem(id.constData(), section));
            // The second language lacks the last question of section B.
            if (!(section == std::string_view("B") && i == 3)) {
                // The temporary array lives until the end of this statement and paperItem copies
                // its text into a QString, so no pointer outlives its data.
                second.push_back(paperItem(QByteArray(QByteArray("t") + id).constData(), section));
            }
        }
    }
    const QList<SectionDetails> sections = {paperSection("A", "A"), paperSection("B", "B")};
    const QList<TestAnswerSection> first = TestHelper::getTestAnswerSectionsList(primary, sections, true, 42, second);
    EXPECT_EQ(first, TestHelper::getTestAnswerSectionsList(primary, sections, true, 42, second));
    // Four items have only 24 orders, so two seeds can agree by chance. If the seeds or sizes
    // change, this line may need another pair.
    EXPECT_NE(first, TestHelper::getTestAnswerSectionsList(primary, sections, true, 43, second));

    const std::vector<qsizetype> order = TestHelper::shuffledOrder(42, 4);
    qint64 number = 1;
    for (const TestAnswerSection& section : first) {
        ASSERT_EQ(section.questions.size(), 4);
        // `twin` is a separate index into the translations, because section B has three of them
        // for four questions. It moves on only when a question has a twin, which keeps the pairs
        // aligned after the gap.
        qsizetype twin = 0;
        for (qsizetype i = 0; i < 4; ++i, ++number) {
            const QuestionDetails& question = section.questions[i];
            // Both sections of four get the same reordering.
            EXPECT_EQ(question.questionId, section.sectionId + QString::number(order[std::size_t(i)]));
            EXPECT_EQ(question.questionNumber, number);
            if (section.sectionId == u"B" && order[std::size_t(i)] == 3) {
                continue; // its twin is missing
            }
            ASSERT_LT(twin, section.translation.size());
            EXPECT_EQ(section.translation[twin].questionId, u't' + question.questionId);
            // The number comes from the question and not from the place in the translation list,
            // so the missing twin leaves its number unused.
            EXPECT_EQ(section.translation[twin].questionNumber, number);
            ++twin;
        }
        // Catches translations left over after every question has been looked at.
        EXPECT_EQ(twin, section.translation.size());
    }
}

// Parts are joined by "+" or by ",", but not by both. Empty parts around "+" add nothing, so
// "30++30" is 60 and "+" alone is 0, while an empty part after a comma fails. The last sum starts
// at the largest qint64, so adding 1 must fail and not wrap round.
TEST(TestHelper, TimeTextsFollowTheirGrammarOrFailWhole)
{
    const struct {
        const char* text;
        std::optional<qint64> minutes;
        bool restricted;
    } cases[] = {
        {"60", 60, false},
        {"30+30", 60, true},
        {"30++30", 60, true},
        {"30+", 30, true},
        {"+30", 30, true},
        {"30,30", 60, true},
        {"20,20,20", 60, true},
        {"-5", -5, false},
        {"30,", std::nullopt, true},
        {"", std::nullopt, false},
        {"30+2a", std::nullopt, true},
        {"10+20,30", std::nullopt, true},
        {" 60", std::nullopt, false},
        {"60 ", std::nullopt, false},
        {"0x3c", std::nullopt, false},
        {"inf", std::nullopt, false},
        {"1e2", std::nullopt, false},
        {"60.0", std::nullopt, false},
        {"٦٠", std::nullopt, false},
        {"9223372036854775807+1", std::nullopt, true},
        {"+", 0, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Either separator makes a text restricted, even if it cannot be parsed: "30," is
        // restricted although its total fails.
        EXPECT_EQ(TestHelper::isTestRestricted(text), c.restricted) << c.text;
        if (c.minutes) {
            EXPECT_EQ(TestHelper::getTotalTestTime(text), *c.minutes) << c.text;
            continue;
        }
        try {
            const qint64 minutes = TestHelper::getTotalTestTime(text);
            ADD_FAILURE() << c.text << " gave " << minutes;
        } catch (const tk::FormatError& error) {
            // The message must quote the whole text and not just the bad part: for "30+2a",
            // quoting "2a" alone would fail here.
            EXPECT_NE(std::string(error.what()).find('"' + std::string(c.text) + '"'), std::string::npos)
                << error.what();
        }
    }
}

// Sections A (questions 1–3) and B (4–5), and an empty one between them.
TestAnswerPaper lookupPaper()
{
    const QList<TestQuestionPaperResponse> items = {paperItem("a1", "A"), paperItem("a2", "A"), paperItem("a3", "A"),
                                                    paperItem("b1", "B"), paperItem("b2", "B")};
    TestAnswerPaper paper;
    // Section E keeps its place at index 1 without questions, so Beta is testSections[2] in the
    // tests below.
    paper.testSections = TestHelper::getTestAnswerSectionsList(
        items, {paperSection("A", "Alpha"), paperSection("E", "Empty"), paperSection("B", "Beta")}, false, 0, {});
    return paper;
}

TEST(TestHelper, SectionLookupsAtTheBoundaries)
{
    const TestAnswerPaper paper = lookupPaper();
    // `number` is the question being left. Going forward from 3 leaves Alpha and going back from 4
    // leaves Beta, and the outer ends, 5 forward and 1 backward, count as changes too. A number in
    // no section, such as 9, reports no change.
    const struct {
        qint64 number;
        bool forward;
        bool changed;
    } moves[] = {{3, true, true},  {4, false, true}, {4, true, false},  {5, true, true},
                 {1, false, true}, {1, true, false}, {2, false, false}, {9, true, false}};
    for (const auto& move : moves) {
        EXPECT_EQ(TestHelper::isSectionChanged(move.number, move.forward, paper), move.changed)
            << move.number << (move.forward ? " forward" : " backward");
    }
    // For an unknown number the id lookup gives an empty text, while the section lookup below
    // gives std::nullopt.
    EXPECT_EQ(TestHelper::getTestSectionIdFromCurrentQuestion(9, paper), QString());
    EXPECT_EQ(TestHelper::getTestSectionIdFromCurrentQuestion(0, paper), QString());
    EXPECT_EQ(TestHelper::getTestSectionIdFromCurrentQuestion(3, paper), QStringLiteral("A"));
    EXPECT_EQ(TestHelper::getTestSectionFromCurrentQuestion(4, paper)->sectionTitle, QStringLiteral("Beta"));
    EXPECT_EQ(TestHelper::getTestSectionFromCurrentQuestion(6, paper), std::nullopt);
}

TEST(TestHelper, UnansweredCountsLookAtSelectionsOnly)
{
    TestAnswerPaper paper = lookupPaper();
    // The empty section is left out of the result, not listed with a count of 0.
    EXPECT_EQ(TestHelper::unansweredQuestionsPerSection(paper),
              (QList<UnansweredSectionCount>{{QStringLiteral("Alpha"), 3}, {QStringLiteral("Beta"), 2}}));

    QList<TestAnswerSection> sections = paper.testSections;
    QList<QuestionDetails> alpha = sections[0].questions;
    for (QuestionDetails& question : alpha) {
        QList<Option> options = question.options;
        // Index 1 holds option number 2, which is the number isAnswered must report below.
        options[1] = options[1].copyWith(true);
        question = question.copyWith({.options = options, .state = 2});
    }
    QList<QuestionDetails> beta = sections[2].questions;
    for (QuestionDetails& question : beta) {
        question = question.copyWith({.state = 3}); // marked for review, nothing chosen
    }
    sections[0] = sections[0].copyWith(alpha);
    sections[2] = sections[2].copyWith(beta);
    paper = paper.copyWith({.testSections = sections});
    // Alpha disappears once each of its questions has a selection. Beta still counts 2, because
    // changing the state alone answers nothing.
    EXPECT_EQ(TestHelper::unansweredQuestionsPerSection(paper),
              (QList<UnansweredSectionCount>{{QStringLiteral("Beta"), 2}}));
    EXPECT_EQ(paper.testSections[0].questions[0].isAnswered()->optionNumber, 2);
    EXPECT_EQ(paper.testSections[2].questions[0].isAnswered(), std::nullopt);

    for (QuestionDetails& question : beta) {
        QList<Option> options = question.options;
        // A typed answer is an extra selected option at the end of the list. It repeats number 2
        // of an ordinary option, and its selection is enough to make the question answered.
        options.push_back(Option{.option = QStringLiteral("typed"),
                                 .optionNumber = 2,
                                 .optionval = QStringLiteral("typed"),
                                 .selected = true,
                                 .isSubjectiveAnswer = true});
        question = question.copyWith({.options = options});
    }
    sections[2] = sections[2].copyWith(beta);
    EXPECT_TRUE(TestHelper::unansweredQuestionsPerSection(paper.copyWith({.testSections = sections})).isEmpty());
}

} // namespace
