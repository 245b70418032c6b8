/*
 * Checks the records that describe the outcome of a test: the stored attempt, the rank, a top
 * scorer and the file of solutions. The first test reads good documents and looks at what is kept,
 * what is filled in and what is written back. The second spoils one value at a time in a copy of
 * such a document and expects the whole read to fail. A table pairs each spoilt document with the
 * reader that has to refuse it.
 */
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_attempt.h"
#include "app/models/tests/test_result_rank_response.h"
#include "app/models/tests/test_result_response.h"
#include "app/models/tests/test_solution_response.h"
#include "app/models/tests/top_scorers_model.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

tk::Json resultJson(const char* text)
{
    return tk::parseJson(QByteArray(text));
}

// Fifteen keys, of which "extra" has no place in the record. The two times are spelled
// differently, one with a blank and one with a "T" between date and time.
tk::Json storedAttemptJson()
{
    return resultJson(R"({"id":"a1","test_id":"301","user_id":"41","is_completed":"1","is_attempted":"1",)"
                      R"("answer":"","answer_url":"https://files.example/a1.json","time_remaining":"12",)"
                      R"("marks":"7.5","started_on":"2024-05-01 10:00:00","updated_on":"2024-05-01T10:30:00",)"
                      R"("is_revaluated":"0","deleted":"0","updated_marks":"7.5","extra":[1]})");
}

tk::Json resultReplyJson()
{
    return {{"status", 200},
            {"msg", "ok"},
            {"data", {{"test_attempt", storedAttemptJson()}, {"questions", "https://p/en"}, {"questions2", ""}}},
            {"message", "found"}};
}

TEST(ResultRecords, ReadTheirDocumentsAndWriteThemBackInOrder)
{
    const TestResultResponse reply = TestResultResponse::fromJson(resultReplyJson());
    const TestResultAttempt& attempt = reply.data.testAttempt;
    EXPECT_EQ(attempt.answerUrl, QStringLiteral("https://files.example/a1.json"));
    // A blank for the "T" reads the same date-time.
    EXPECT_EQ(attempt.startedOn, QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    EXPECT_EQ(attempt.updatedOn, QDateTime(QDate(2024, 5, 1), QTime(10, 30)));
    const tk::Json written = attempt.toJson();
    // The 15 keys of the input less "extra", which is dropped without an error.
    EXPECT_EQ(written.size(), 14u);
    EXPECT_EQ(written.begin().key(), "id");
    // Times are written with a "T" and milliseconds, whichever spelling was read.
    EXPECT_EQ(written["started_on"], "2024-05-01T10:00:00.000");
    EXPECT_EQ(TestResultAttempt::fromJson(written), attempt);
    EXPECT_EQ(TestResultResponse::fromJson(reply.toJson()), reply);

    const TestResultRankResponse rank = TestResultRankResponse::fromJson(resultJson(
        R"({"status":200,"message":200,"data":{"rank":4,"total":"120","percentile":96.5,"highestMarks":9}})"));
    EXPECT_EQ(rank.message, 200);
    EXPECT_EQ(rank.data.percentile, tk::Json(96.5));
    // The percentile is kept as the JSON value that came, but toJson writes neither it nor
    // "highestMarks". A record read back from its own output has therefore lost its percentile.
    EXPECT_EQ(rank.data.toJson(), resultJson(R"({"rank":4,"total":"120"})"));

    const TopScorersModel scorer = TopScorersModel::fromJson(resultJson(R"({"name":"Asha","marks":9.5,"rank":1})"));
    EXPECT_EQ(scorer.marks, tk::Json(9.5));
    // A photo that was not sent reads as a JSON null and not as an error.
    EXPECT_TRUE(scorer.photo.is_null());

    // The file is a bare list. Its elements may lack most keys, and an unknown key is passed over.
    const TestSolutionResponse file =
        TestSolutionResponse::fromJson(resultJson(R"([{"id":"q1","positive_marks":"2"},{"id":"q2","unknown":5}])"));
    // Stops the test if the count is wrong, because the lines below index both elements.
    ASSERT_EQ(file.solutions.size(), 2);
    EXPECT_EQ(file.solutions[0].positiveMarks, QStringLiteral("2"));
    EXPECT_FALSE(file.solutions[1].sortingparam || file.solutions[1].deleted || file.solutions[1].imageCheck);
    const tk::Json solution = file.solutions[0].toJson();
    // All 49 keys are written although this solution was read from two.
    EXPECT_EQ(solution.size(), 49u);
    EXPECT_EQ(std::prev(solution.end()).key(), "image_check");
}

TEST(ResultRecords, AValueOfAnotherKindFailsTheWholeDocument)
{
    // Takes the document by value, so the caller's copy stays as it was. The loop stops one step
    // before the end of the path, because the parent is needed to erase or set the last key: for
    // {"data", "questions2"} it walks to "data" and then changes "questions2" there. The path must
    // not be empty, since its last element is used either way.
    const auto with = [](tk::Json json, const std::vector<std::string>& path, tk::Json value) {
        tk::Json* place = &json;
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            place = &(*place)[path[i]];
        if (value.is_discarded())
            place->erase(path.back());
        else
            (*place)[path.back()] = std::move(value);
        return json;
    };
    // Asks the helper above to remove the key. Null cannot serve for that, as it is one of the
    // values to be tested.
    const tk::Json missing = tk::Json(tk::Json::value_t::discarded);
    using Read = std::function<void(const tk::Json&)>;
    // The readers throw their records away, so that three different types fit into one table.
    const Read readReply = [](const tk::Json& json) { (void)TestResultResponse::fromJson(json); };
    const Read readRank = [](const tk::Json& json) { (void)TestResultRankResponse::fromJson(json); };
    const Read readFile = [](const tk::Json& json) { (void)TestSolutionResponse::fromJson(json); };
    const tk::Json rank = resultJson(R"({"status":200,"message":200,"data":{}})");
    // In the solutions rows with a list, a good element comes before the bad one, which shows that
    // one bad element costs the whole file.
    const struct {
        const char* name;
        Read read;
        tk::Json document;
    } cases[] = {
        {"a text status", readReply, with(resultReplyJson(), {"status"}, "200")},
        {"no message", readReply, with(resultReplyJson(), {"message"}, missing)},
        {"null data", readReply, with(resultReplyJson(), {"data"}, nullptr)},
        {"a number for a paper address", readReply, with(resultReplyJson(), {"data", "questions2"}, 2)},
        {"a number for an attempt id", readReply, with(resultReplyJson(), {"data", "test_attempt", "id"}, 1)},
        {"no attempt flag", readReply, with(resultReplyJson(), {"data", "test_attempt", "is_attempted"}, missing)},
        {"a start that is no date-time", readReply,
         with(resultReplyJson(), {"data", "test_attempt", "started_on"}, "yesterday")},
        {"a text rank message", readRank, with(rank, {"message"}, "ok")},
        {"a rank without data", readRank, with(rank, {"data"}, missing)},
        {"a rank whose data is a list", readRank, with(rank, {"data"}, tk::Json::array())},
        {"a number for a mark in the solutions", readFile, resultJson(R"([{"id":"q1"},{"positive_marks":2}])")},
        {"a solutions element that is no object", readFile, resultJson(R"([{"id":"q1"},"q2"])")},
        {"a solutions file that is no list", readFile, resultJson(R"({"id":"q1"})")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // This asks only whether the read failed, not at which place. The reader gives nothing
        // back, so the lambda returns 0 to have a result.
        EXPECT_TRUE(ts::formatErrorPath([&] {
                        each.read(each.document);
                        return 0;
                    }).has_value());
    }
}

} // namespace
