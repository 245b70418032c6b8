// libFuzzer target: arbitrary bytes through the result readers — the attempt
// reply with its stored attempt, the rank reply, a top scorer, the solutions
// file — and the answer file, which is then scored and rebuilt as a
// test-maker paper. Whatever the input, a reader either refuses it with
// tk::FormatError or gives records that write out and read back equal;
// anything else (another exception, a crash, a sanitizer report, a round trip
// that differs) aborts.

#include "app/helpers/test_helper.h"
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_attempt.h"
#include "app/models/tests/test_result_rank_response.h"
#include "app/models/tests/test_result_response.h"
#include "app/models/tests/test_solution_response.h"
#include "app/models/tests/top_scorers_model.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void resultRoundTripFailed(const char* reader)
{
    std::fprintf(stderr, "%s: written record reads back different\n", reader);
    std::abort();
}

template<typename Read>
auto resultOrRefusal(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const tk::FormatError&) {
        return std::nullopt;
    }
}

// Reads `json` as a Record and checks that its written form reads back equal.
template<typename Record>
void checkRoundTrip(const tk::Json& json, const char* name)
{
    const std::optional<Record> record = resultOrRefusal([&] { return Record::fromJson(json); });
    if (record && Record::fromJson(record->toJson()) != *record) {
        resultRoundTripFailed(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TestAnswerPaper> paper =
        resultOrRefusal([&] { return TestAnswerPaper::fromRawJson(QString::fromUtf8(bytes)); });
    if (paper) {
        const QList<TestQuestionPaperResponse> items = TestHelper::getTestMakerQuestionsFromAnswerPaper(*paper);
        (void)TestHelper::getTestMakerSolutionsFromAnswerPaper(*paper);
        for (const char* partialMarking : {"0", "1"}) {
            TestAnswerPaper scored = *paper;
            TestHelper helper;
            (void)resultOrRefusal(
                [&] { return helper.prepareTestData(QString::fromLatin1(partialMarking), scored, items, items); });
        }
    }

    const std::optional<tk::Json> json = resultOrRefusal([&] { return tk::parseJson(bytes); });
    if (!json) {
        return 0;
    }
    checkRoundTrip<TestResultResponse>(*json, "TestResultResponse");
    checkRoundTrip<TestResultResponseData>(*json, "TestResultResponseData");
    checkRoundTrip<TestResultAttempt>(*json, "TestResultAttempt");
    checkRoundTrip<TopScorersModel>(*json, "TopScorersModel");
    checkRoundTrip<TestQuestionSolution>(*json, "TestQuestionSolution");
    // Rank data writes back only "rank" and "total".
    if (const auto rank = resultOrRefusal([&] { return TestResultRankResponse::fromJson(*json); })) {
        const RankData back = RankData::fromJson(rank->data.toJson());
        if (back.rank != rank->data.rank || back.total != rank->data.total || !back.percentile.is_null()) {
            resultRoundTripFailed("TestResultRankResponse");
        }
    }
    if (const auto file = resultOrRefusal([&] { return TestSolutionResponse::fromJson(*json); })) {
        tk::Json written = tk::Json::array();
        for (const TestQuestionSolution& solution : file->solutions) {
            written.push_back(solution.toJson());
        }
        if (TestSolutionResponse::fromJson(written) != *file) {
            resultRoundTripFailed("TestSolutionResponse");
        }
    }
    return 0;
}
