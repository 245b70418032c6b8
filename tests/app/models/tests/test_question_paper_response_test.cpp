/*
 * Checks a single question of a question paper in depth: the order and number of the keys written,
 * the defaults for keys that may be absent, and the failure of the whole question on one bad
 * member. The tests start from a question that lacks just the four keys that may be none, and they
 * add, remove or spoil keys in it. Lists of such questions are not covered here.
 */
#include "app/models/tests/test_question_paper_response.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One question item with every key but the optional ones, in the file's
// order.
tk::Json questionJson()
{
    // Keys keep the order in which they are added, and the first test compares that order with the
    // output. The lists below give 5 + 20 + 20 = 45 keys.
    tk::Json json = tk::Json::object();
    const auto add = [&json](const std::string& key) { json[key] = ""; };
    for (const char* key : {"id", "test_series_id", "test_id", "question_type", "question"}) {
        add(key);
    }
    for (const char* prefix : {"option_", "option_image_"}) {
        for (int number = 1; number <= 10; ++number) {
            add(prefix + std::to_string(number));
        }
    }
    for (const char* key : {"image_link_1",
                            "image_link_2",
                            "image_link_3",
                            "answer",
                            "solution_heading",
                            "solution_text",
                            "solution_image_1",
                            "solution_image_2",
                            "solution_video",
                            "difficulty_level",
                            "topic",
                            "exam",
                            "section_id",
                            "subject",
                            "concept",
                            "report_count",
                            "positive_marks",
                            "negative_marks",
                            "question_heading",
                            "directive"}) {
        add(key);
    }
    // These keys exist by now, so giving them a value does not move them. Different values let the
    // test notice fields that were mixed up.
    json["id"] = "q1";
    json["question_type"] = "2";
    json["option_1"] = "3";
    json["option_4"] = "4";
    json["answer"] = "1,4";
    json["section_id"] = "sec1";
    json["concept"] = "sums";
    json["negative_marks"] = "0.5";
    json["question_heading"] = "Arithmetic";
    return json;
}

TEST(TestQuestionPaperResponse, WritesAll49KeysWithTheUiTypeFirst)
{
    tk::Json answer = questionJson();
    // Added last in the input, yet expected first in the output, so the writer has to follow its
    // own order and not that of the document.
    answer["question_ui_type"] = tk::Json::array({1, "a"});
    answer["headers"] = "H";
    answer["test_title"] = "Mock 1";
    const TestQuestionPaperResponse question = TestQuestionPaperResponse::fromJson(answer);
    EXPECT_EQ(question.answer, QStringLiteral("1,4"));
    EXPECT_EQ(question.concept_, QStringLiteral("sums"));
    EXPECT_EQ(question.negativeMarks, QStringLiteral("0.5"));
    EXPECT_EQ(question.testSeriesTitle, std::nullopt);

    // Builds the expected document in writing order: the UI type, the 45 keys of the sample, then
    // the three texts that may be none, which makes 49.
    tk::Json expected = {{"question_ui_type", tk::Json::array({1, "a"})}};
    const tk::Json withoutOptionalKeys = questionJson();
    for (const auto& [key, value] : withoutOptionalKeys.items()) {
        expected[key] = value;
    }
    expected["headers"] = "H";
    // This key was not in the input. It is written as null instead of being left out, so the
    // number of keys does not depend on the question.
    expected["test_series_title"] = nullptr;
    expected["test_title"] = "Mock 1";
    EXPECT_EQ(expected.size(), 49U);
    EXPECT_EQ(tk::dumpJson(question.toJson()), tk::dumpJson(expected));
    // The null written for the missing title has to read back as none for the two to be equal.
    EXPECT_EQ(TestQuestionPaperResponse::fromJson(question.toJson()), question);
}

TEST(TestQuestionPaperResponse, SectionAndHeadingDefaultToEmptyAndTheOptionalKeysToNone)
{
    // Runs once with the two keys set to null and once with them removed, as both have to give the
    // same empty text. The four keys that may be none are absent from the sample in either run.
    for (const bool asNull : {true, false}) {
        tk::Json answer = questionJson();
        for (const char* key : {"section_id", "question_heading"}) {
            if (asNull) {
                answer[key] = nullptr;
            } else {
                answer.erase(key);
            }
        }
        const TestQuestionPaperResponse question = TestQuestionPaperResponse::fromJson(answer);
        EXPECT_EQ(question.sectionId, QString());
        EXPECT_EQ(question.questionHeading, QString());
        const tk::Json written = question.toJson();
        for (const char* key : {"question_ui_type", "headers", "test_series_title", "test_title"}) {
            EXPECT_TRUE(written[key].is_null()) << key;
        }
    }
}

TEST(TestQuestionPaperResponse, AMissingNullOrWronglyKindedMemberFailsTheWholeQuestion)
{
    // The rows spoil required keys as well as lenient ones. "section_id" may be null or absent but
    // not a number, and "headers" may be absent but not a boolean. A null "directive" fails here,
    // although a question of an answer paper reads it as none.
    const std::vector<std::pair<const char*, tk::Json>> spoilt = {
        {"directive", nullptr}, {"answer", 1}, {"section_id", 3}, {"headers", false}, {"option_image_10", nullptr},
    };
    for (const auto& [key, value] : spoilt) {
        tk::Json answer = questionJson();
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return TestQuestionPaperResponse::fromJson(answer); }), key) << key;
    }
    // Null and absent are separate cases: the table covers a null option image, and this covers an
    // option that is not there at all.
    tk::Json withoutOption7 = questionJson();
    withoutOption7.erase("option_7");
    EXPECT_EQ(ts::formatErrorPath([&] { return TestQuestionPaperResponse::fromJson(withoutOption7); }), "option_7");
}

} // namespace
