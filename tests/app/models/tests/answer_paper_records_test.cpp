/*
 * Checks how the records of a test paper are read from JSON, written back, copied and printed. Two
 * helpers supply most of the input: a question with just its required keys, and a paper built on
 * that question in which every record is complete. The reading tests take such a document, spoil
 * or drop one place and read it again, so an outcome can be traced to that place. Failures are
 * compared by the path that ts::formatErrorPath hands back, where no path means that the read
 * succeeded. The later tests cover the rule for typed-answer questions, the copyWith methods and
 * the debug texts.
 */
#include "app/models/tests/option.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_answer_section.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

tk::Json recordsJson(const char* text)
{
    return tk::parseJson(QByteArray(text));
}

// An answer-paper question with every required key, in toJson order.
tk::Json answerQuestionJson()
{
    // Twenty keys in all. Tests that remove or replace one of them start from this document, so it
    // has to read without an error as it stands.
    return recordsJson(R"({"question_ui_type":null,"answer":"1","concept":"c","difficulty_level":"easy","exam":"SSC",)"
                       R"("image_link_1":"","image_link_2":"","image_link_3":"","negative_marks":"0.5",)"
                       R"("positive_marks":"2","question":"<p>6 x 7?</p>","question_id":"q1","question_number":1,)"
                       R"("question_type":"1","report_count":"0","state":1,"subject":"Maths",)"
                       R"("options":[{"option":"42","option_image":"","option_number":1,"optionval":"",)"
                       R"("selected":false}],"time_consumed":0,"topic":"Arithmetic"})");
}

// A paper with every key of every record present, so that writing it back
// gives the same document, key order included.
tk::Json fullAnswerPaperJson()
{
    // Assigning to a key that exists keeps its place, and a new key goes to the end. The order of
    // the statements below is therefore the order in which toJson has to write the keys, and
    // moving one of them breaks the round-trip test.
    tk::Json question = answerQuestionJson();
    question["question_ui_type"] = tk::Json::array({"mcq", 2});
    question["state"] = 2;
    question["options"][0]["selected"] = true;
    question["time_consumed"] = 41;
    question["question_heading"] = "Arithmetic";
    // Each value is made from its key, such as "v-directive" for "directive", so two fields that
    // were mixed up in reading or writing would show in the comparison.
    const char* optionalTexts[] = {"directive",        "test_series_id",   "test_id",           "solution_text",
                                   "solution_heading", "solution_image_1", "solution_image_2",  "solution_video",
                                   "section_id",       "headers",          "test_series_title", "test_title"};
    for (const char* key : optionalTexts) {
        question[key] = std::string("v-") + key;
    }
    // A copy of the finished question, so its first option is already selected. The option added
    // below is selected too, and the test on copies relies on that for options[1].
    tk::Json typed = question;
    typed["question_number"] = 2;
    typed["options"].push_back({{"option", "forty two"},
                                {"option_image", ""},
                                {"option_number", 2},
                                {"optionval", "forty two"},
                                {"selected", true}});
    // The tests reach into this section by index: questions[1] is the question with two options,
    // and translation[0] repeats the question with one.
    const tk::Json section = {{"max_question", -1},
                              {"section_completed", false},
                              {"section_id", "s1"},
                              {"section_image_link", ""},
                              {"section_title", "Quantitative Aptitude"},
                              {"cutoff_score", "2"},
                              {"is_optional", "0"},
                              {"part_title", "Part A"},
                              {"questions", tk::Json::array({question, typed})},
                              {"translation", tk::Json::array({question})}};
    return {{"completed", false},
            {"current_section_position", -1},
            {"exam_theme", "ssc"},
            {"free_flag", "1"},
            {"id", "301"},
            {"marks", "4"},
            {"questions", "2"},
            {"test_sections", tk::Json::array({section})},
            {"test_series_id", "7"},
            {"time", "30+30"},
            {"time_remaining", 60},
            {"title", "Mock 1"},
            {"has_translation", true}};
}

TEST(AnswerPaperRecords, AFullPaperRoundTripsKeyOrderIncluded)
{
    const tk::Json source = fullAnswerPaperJson();
    const QString text = QString::fromUtf8(tk::dumpJson(source));
    const TestAnswerPaper paper = TestAnswerPaper::fromRawJson(text);
    // Reading the text and reading the parsed document have to give the same paper.
    EXPECT_EQ(paper, TestAnswerPaper::fromJson(source));
    // The dumps are compared as text, so a key written in another place fails just as a wrong
    // value does.
    EXPECT_EQ(tk::dumpJson(paper.toJson()), tk::dumpJson(source));
    // The 20 required keys, the heading and the 12 optional texts: 20 + 1 + 12 = 33.
    EXPECT_EQ(paper.testSections[0].questions[0].toJson().size(), 33U);

    // The uploaded file adds two keys; they are not part of the paper.
    tk::Json uploaded = source;
    uploaded["test_sections_overview"] = tk::Json::array();
    uploaded["version"] = "2";
    EXPECT_EQ(TestAnswerPaper::fromJson(uploaded), paper);

    // Whether an option holds a typed answer is not written, so it reads
    // back false.
    TestAnswerPaper typedPaper = paper;
    // Non-const access detaches the shared Qt lists, so the mark is set in typedPaper alone. The
    // original keeps false, which is why the paper read back can equal it at the end.
    typedPaper.testSections[0].questions[1].options[1].isSubjectiveAnswer = true;
    const TestAnswerPaper readBack = TestAnswerPaper::fromJson(typedPaper.toJson());
    EXPECT_FALSE(readBack.testSections[0].questions[1].options[1].isSubjectiveAnswer);
    EXPECT_EQ(readBack, paper);
}

TEST(AnswerPaperRecords, AbsentNullAndEmptyReadAsTheirRulesSay)
{
    // One row replaces or removes a single key of an otherwise good question. Rows that name an
    // error path leave the last member empty, as there is no question to look at.
    struct Case {
        const char* key;
        tk::Json value; // null with `erase` set: the key is left out
        bool erase;
        std::optional<std::string> failsAt; // the error path, or none
        const char* check;                  // what the value reads as
    };
    // Absent and null read alike for time_consumed, question_heading and directive, but the
    // results differ: 0, an empty text and no value. Of the numbers tried here, only state also
    // accepts text, and that text must be a plain whole number: "2" gives 2 and "+3" gives 3,
    // while "2.0", " 2" and "0x2" fail instead of being rounded, trimmed or converted. For state,
    // null is as wrong as a missing key.
    const std::vector<Case> cases = {
        {"time_consumed", nullptr, true, std::nullopt, "time 0"},
        {"time_consumed", nullptr, false, std::nullopt, "time 0"},
        {"time_consumed", "5", false, "time_consumed", ""},
        {"question_heading", nullptr, true, std::nullopt, "heading empty"},
        {"question_heading", nullptr, false, std::nullopt, "heading empty"},
        {"question_heading", "", false, std::nullopt, "heading empty"},
        {"directive", nullptr, true, std::nullopt, "no directive"},
        {"directive", nullptr, false, std::nullopt, "no directive"},
        {"directive", "", false, std::nullopt, "empty directive"},
        {"directive", 3, false, "directive", ""},
        {"state", 2, false, std::nullopt, "state 2"},
        {"state", "2", false, std::nullopt, "state 2"},
        {"state", "+3", false, std::nullopt, "state 3"},
        {"state", "2.0", false, "state", ""},
        {"state", 2.5, false, "state", ""},
        {"state", " 2", false, "state", ""},
        {"state", "0x2", false, "state", ""},
        {"state", "", false, "state", ""},
        {"state", nullptr, false, "state", ""},
        {"state", nullptr, true, "state", ""},
        {"answer", nullptr, false, "answer", ""},
        {"answer", 1, false, "answer", ""},
        {"question_number", "1", false, "question_number", ""},
        {"options", tk::Json::array({1}), false, "options[0]", ""},
    };
    for (const Case& c : cases) {
        tk::Json json = answerQuestionJson();
        if (c.erase) {
            json.erase(c.key);
        } else {
            json[c.key] = c.value;
        }
        const std::string label =
            std::string(c.key) + " = " + (c.erase ? std::string("absent") : tk::dumpJson(c.value).toStdString());
        const std::optional<std::string> path = ts::formatErrorPath([&] { return QuestionDetails::fromJson(json); });
        // Both sides are optionals, so this one comparison catches a failure that did not come,
        // one that was not expected and one that names the wrong place.
        EXPECT_EQ(path, c.failsAt) << label;
        // The read below is not wrapped, so a document that is meant to fail would throw out of
        // the test there.
        if (c.failsAt) {
            continue;
        }
        const QuestionDetails question = QuestionDetails::fromJson(json);
        const std::string check = c.check;
        // The words in the table select the check. The last branch takes any word not named before
        // it as a state, 2 for "state 2" and 3 otherwise, so a new word needs its own branch ahead
        // of that one.
        if (check == "time 0") {
            EXPECT_EQ(question.timeConsumed, 0) << label;
        } else if (check == "heading empty") {
            // Qt treats a null QString and an empty one as equal, so this holds for either form.
            EXPECT_EQ(question.questionHeading, QString()) << label;
        } else if (check == "no directive") {
            EXPECT_EQ(question.directive, std::nullopt) << label;
            EXPECT_TRUE(question.toJson()["directive"].is_null()) << label;
        } else if (check == "empty directive") {
            // An optional equals QString() only if it holds a value, so this tells an empty
            // directive from one that is not there.
            EXPECT_EQ(question.directive, QString()) << label;
        } else {
            EXPECT_EQ(question.state, check == "state 2" ? 2 : 3) << label;
        }
    }

    // A section without "section_completed" reads false; an option without
    // a text or value reads none and writes null.
    tk::Json section = fullAnswerPaperJson()["test_sections"][0];
    section.erase("section_completed");
    EXPECT_FALSE(TestAnswerSection::fromJson(section).sectionCompleted);
    const Option option = Option::fromJson(recordsJson(R"({"option_image":"","option_number":1,"selected":false})"));
    EXPECT_EQ(option.option, std::nullopt);
    EXPECT_TRUE(option.toJson()["optionval"].is_null());
    // An empty text is a value of its own and must not turn into none.
    EXPECT_EQ(
        Option::fromJson(recordsJson(R"({"option":"","option_image":"","option_number":1,"selected":false})")).option,
        QString());
}

// One bad element anywhere fails the whole document, and the error says
// which key of which element.
TEST(AnswerPaperRecords, BadInputFailsAsAWholeNamingKeyAndIndex)
{
    tk::Json paperFile = tk::Json::array();
    // The item leaves out "section_id", "question_heading" and the other keys that may be missing,
    // so the first read below also shows that a list can do without them.
    tk::Json item = {{"id", "q"}};
    for (const char* key : {"test_series_id", "test_id", "question_type", "question"}) {
        item[key] = "";
    }
    for (const char* prefix : {"option_", "option_image_"}) {
        // Counts from 1 to 10 inclusive, which gives option_1 to option_10 and option_image_1 to
        // option_image_10.
        for (int n = 1; n <= 10; ++n) {
            item[prefix + std::to_string(n)] = "";
        }
    }
    for (const char* key :
         {"image_link_1", "image_link_2", "image_link_3", "answer", "solution_heading", "solution_text",
          "solution_image_1", "solution_image_2", "solution_video", "difficulty_level", "topic", "exam", "subject",
          "concept", "report_count", "positive_marks", "negative_marks", "directive"}) {
        item[key] = "";
    }
    // The four items are equal, so an index in an error path can only come from the element that
    // is spoilt below.
    for (int i = 0; i < 4; ++i) {
        paperFile.push_back(item);
    }
    EXPECT_EQ(TestQuestionPaperResponse::listFromJson(paperFile).size(), 4);
    // Indexes in a path count from 0, so the third item is [2], and the key follows after a dot.
    paperFile[2].erase("option_7");
    EXPECT_EQ(ts::formatErrorPath([&] { return TestQuestionPaperResponse::listFromJson(paperFile); }), "[2].option_7");
    // Here the element itself has the wrong kind, so the path stops at the index and names no key.
    paperFile[2] = "not a question";
    EXPECT_EQ(ts::formatErrorPath([&] { return TestQuestionPaperResponse::listFromJson(paperFile); }), "[2]");
    // An empty path is still a failure: it stands for the document as a whole, here an object in
    // place of a list. A successful read would give no path at all.
    EXPECT_EQ(ts::formatErrorPath([&] { return TestQuestionPaperResponse::listFromJson(tk::Json::object()); }), "");

    // The second section lacks "part_title". The empty "cutoff_score" and "part_title" in the
    // first one are accepted, as the error names only the second.
    tk::Json sections = recordsJson(R"({"status":200,"msg":"","message":"","data":[)"
                                    R"({"section_id":"s1","section_image_link":"","section_title":"A",)"
                                    R"("max_question":3,"cutoff_score":"","is_optional":"0","part_title":""},)"
                                    R"({"section_id":"s2","section_image_link":"","section_title":"B",)"
                                    R"("max_question":3,"cutoff_score":"","is_optional":"0"}]})");
    EXPECT_EQ(ts::formatErrorPath([&] { return TestSectionResponse::fromJson(sections); }), "data[1].part_title");
    // The missing key is put back before the next value is spoilt, so only one error is present at
    // a time and the expected path does not depend on the order of reading.
    sections["data"][1]["part_title"] = "";
    sections["data"][0]["max_question"] = "3";
    EXPECT_EQ(ts::formatErrorPath([&] { return TestSectionResponse::fromJson(sections); }), "data[0].max_question");

    tk::Json answers = fullAnswerPaperJson();
    // A state may be text only if that text is a whole number, so a word fails. The path has to
    // lead through the section and the question down to the key.
    answers["test_sections"][0]["questions"][1]["state"] = "answered";
    EXPECT_EQ(ts::formatErrorPath([&] { return TestAnswerPaper::fromJson(answers); }),
              "test_sections[0].questions[1].state");
    // Starting from a fresh paper drops the bad state set above, which could otherwise be reported
    // in place of the missing key.
    answers = fullAnswerPaperJson();
    answers["test_sections"][0]["translation"][0]["options"][0].erase("selected");
    EXPECT_EQ(ts::formatErrorPath([&] { return TestAnswerPaper::fromJson(answers); }),
              "test_sections[0].translation[0].options[0].selected");
    // The first five texts are not JSON. The last two are, but hold a text and a list where a
    // paper needs an object. Both kinds have to arrive as tk::FormatError, so a caller needs to
    // catch only one type.
    for (const char* text : {"", "{", "[1,", "{\"completed\":false,}", "nul", "\"paper\"", "[]"}) {
        EXPECT_THROW((void)TestAnswerPaper::fromRawJson(QString::fromUtf8(text)), tk::FormatError) << text;
    }
}

// A question counts as typed if exactly one option has a text that is more than blanks, and the
// answer names that option by its place in the list, counted from 1. Options marked as holding a
// typed answer are left out of the count.
TEST(AnswerPaperRecords, TypedAnswerQuestionsAreRecognised)
{
    // Every option made here gets the number 1, even if it stands second. The rows with the answer
    // "2" therefore show that the answer is matched with the place in the list and not with
    // optionNumber.
    const auto option = [](std::optional<QString> text, QString image = {}) {
        return Option{.option = std::move(text), .optionImage = std::move(image), .optionNumber = 1};
    };
    // Stands for an answer added behind the question's own option. Without the mark it would count
    // as a second text, and its row would come out like "two texts".
    Option typedAnswer = option(QStringLiteral("41"));
    typedAnswer.optionNumber = 2;
    typedAnswer.isSubjectiveAnswer = true;
    typedAnswer.selected = true;
    // In "image then text" the first option has only a picture, so the second holds the single
    // text and the answer "2" fits. In "answer names the blank one" the text is again second, but
    // the answer "1" points at the empty first option, so the result is false. With one option in
    // the list, "3", "0", "one" and "1,2" do not name a single existing place and give false
    // instead of an error.
    const struct {
        const char* name;
        QList<Option> options;
        const char* answer;
        bool typed;
    } cases[] = {
        {"one text, named", {option(QStringLiteral("42"))}, "1", true},
        {"image then text", {option(QString(), QStringLiteral("a.png")), option(QStringLiteral("42"))}, "2", true},
        {"blank then text", {option(QStringLiteral("  ")), option(QStringLiteral("42"))}, "2", true},
        {"two texts", {option(QStringLiteral("A")), option(QStringLiteral("B"))}, "1", false},
        {"two texts, other answer", {option(QStringLiteral("A")), option(QStringLiteral("B"))}, "2", false},
        {"no texts", {option(std::nullopt), option(QString(), QStringLiteral("b.png"))}, "1", false},
        {"typed answer added", {option(QStringLiteral("42")), typedAnswer}, "1", true},
        {"answer names the blank one", {option(QString()), option(QStringLiteral("42"))}, "1", false},
        {"answer beyond the options", {option(QStringLiteral("42"))}, "3", false},
        {"answer of two options", {option(QStringLiteral("42"))}, "1,2", false},
        {"answer not a number", {option(QStringLiteral("42"))}, "one", false},
        {"answer zero", {option(QStringLiteral("42"))}, "0", false},
    };
    for (const auto& c : cases) {
        // A new question for each row, with only the options and the answer set, so no other field
        // can sway the result.
        QuestionDetails question;
        question.options = c.options;
        question.answer = QString::fromLatin1(c.answer);
        EXPECT_EQ(question.isSubjectiveQuestion(), c.typed) << c.name;
    }
}

TEST(AnswerPaperRecords, CopiesReplaceOnlyWhatTheyAreGiven)
{
    const TestAnswerPaper paper = TestAnswerPaper::fromJson(fullAnswerPaperJson());
    const TestAnswerSection& section = paper.testSections[0];
    const QuestionDetails& question = section.questions[1];

    // An argument with nothing set leaves a question as it was. This does not hold for a section,
    // as shown further down.
    EXPECT_EQ(question.copyWith({}), question);
    const QuestionDetails changed = question.copyWith({.state = 3, .testId = QStringLiteral("t9"), .timeConsumed = 7});
    EXPECT_EQ(changed.state, 3);
    EXPECT_EQ(changed.testId, QStringLiteral("t9"));
    EXPECT_EQ(changed.timeConsumed, 7);
    EXPECT_EQ(changed.testSeriesId, question.testSeriesId);
    EXPECT_EQ(changed.questionNumber, question.questionNumber);
    // Lists that are not replaced are shared, not copied.
    EXPECT_TRUE(changed.options.constData() == question.options.constData());
    // A list that is given but empty does replace the old one, unlike a list that is not given.
    EXPECT_EQ(question.copyWith({.options = QList<Option>()}).options.size(), 0);

    Option typedAnswer = question.options[1];
    typedAnswer.isSubjectiveAnswer = true;
    // Without an argument, copyWith keeps the selection but drops the typed-answer mark. Code that
    // copies a typed answer has to set the mark again if it still needs it.
    EXPECT_FALSE(typedAnswer.copyWith().isSubjectiveAnswer);
    EXPECT_FALSE(typedAnswer.copyWith(false).selected);
    EXPECT_TRUE(typedAnswer.copyWith().selected);

    // Questions that are not passed leave the copy with none, while the translation and the title
    // carry over. To change something else in a section and keep its questions, pass the old ones
    // along.
    const TestAnswerSection emptied = section.copyWith({});
    EXPECT_TRUE(emptied.questions.isEmpty());
    EXPECT_EQ(emptied.translation, section.translation);
    EXPECT_EQ(emptied.sectionTitle, section.sectionTitle);

    // Only the remaining time changes. The sections are still the same storage, so such a copy
    // does not duplicate the questions.
    const TestAnswerPaper later = paper.copyWith({.timeRemaining = 12});
    EXPECT_EQ(later.timeRemaining, 12);
    EXPECT_TRUE(later.testSections.constData() == paper.testSections.constData());
    // As with the options of a question, an empty list counts as a replacement.
    EXPECT_EQ(paper.copyWith({.testSections = QList<TestAnswerSection>()}).testSections.size(), 0);
    EXPECT_EQ(later.title, paper.title);
}

TEST(AnswerPaperRecords, DebugTextsNameTheFields)
{
    const TestAnswerPaper paper = TestAnswerPaper::fromJson(fullAnswerPaperJson());
    const QuestionDetails& question = paper.testSections[0].questions[0];
    // The text begins with OptionModel although the type is Option. An empty value leaves nothing
    // between the colon and the comma.
    EXPECT_EQ(question.options[0].toString(),
              QStringLiteral("OptionModel(option: 42, optionImage: , optionNumber: 1, optionval: , selected: true)"));
    const QString questionText = question.toString();
    // The list held as JSON is printed without quotes: ["mcq", 2] becomes [mcq, 2].
    EXPECT_TRUE(questionText.startsWith(QStringLiteral("QuestionDetails(questionUiType: [mcq, 2], answer: 1, ")))
        << questionText.toStdString();
    EXPECT_TRUE(questionText.contains(QStringLiteral("options: [OptionModel(option: 42, ")));
    EXPECT_TRUE(questionText.endsWith(QStringLiteral(", directive: v-directive)"))) << questionText.toStdString();
    const QString paperText = paper.toString();
    EXPECT_TRUE(paperText.startsWith(QStringLiteral("TestAnswerPaper(completed: false, currentSectionPosition: -1, ")));
    EXPECT_TRUE(paperText.contains(QStringLiteral("testSections: [TestAnswerSection(maxQuestion: -1, ")));
    EXPECT_TRUE(paperText.endsWith(QStringLiteral("title: Mock 1, hasTranslation: true)")));

    // Only three fields are set, and the others print as empty. The checks look at both ends of
    // the text and at the step from the tenth option image to the first image link.
    TestQuestionPaperResponse item;
    item.id = QStringLiteral("q1");
    item.directive = QStringLiteral("Type it.");
    item.testTitle = QStringLiteral("Mock 1");
    const QString itemText = item.toString();
    EXPECT_TRUE(itemText.startsWith(QStringLiteral("TestQuestionPaperResponse(id: q1, testSeriesId: , ")));
    EXPECT_TRUE(itemText.contains(QStringLiteral(", optionImage10: , imageLink1: , ")));
    EXPECT_TRUE(itemText.endsWith(QStringLiteral(", directive: Type it.)"))) << itemText.toStdString();

    // This record is short enough to compare in full. The section inside it prints each of its
    // fields in turn, with those not set here left empty.
    const TestSectionResponse sections{.status = 200,
                                       .msg = QStringLiteral("ok"),
                                       .data = {SectionDetails{.sectionId = QStringLiteral("s1"), .maxQuestion = 3}},
                                       .message = QString()};
    EXPECT_EQ(sections.toString(),
              QStringLiteral("TestSectionResponse(status: 200, msg: ok, data: [SectionDetails(sectionId: s1, "
                             "sectionImageLink: , sectionTitle: , maxQuestion: 3, cutoffScore: , isOptional: , "
                             "partTitle: )], message: )"));
}

} // namespace
