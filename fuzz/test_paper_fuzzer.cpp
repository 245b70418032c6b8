// libFuzzer target: arbitrary bytes through the test-paper readers — the
// question-paper file, the section-list reply and the answer file — and the
// paper assembly. Whatever the input, a reader either refuses it with
// tk::FormatError or gives records that write out and read back equal
// (parse → write → parse); anything else (another exception, a crash, a
// sanitizer report, a round trip that differs) aborts.

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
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

[[noreturn]] void testPaperRoundTripFailed(const char* reader)
{
    std::fprintf(stderr, "%s: written record reads back different\n", reader);
    std::abort();
}

// The value `read` gives, or none when it refuses the document.
template<typename Read>
auto readOrRefuse(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const tk::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<tk::Json> json = readOrRefuse([&] { return tk::parseJson(bytes); });

    // The answer file comes as text: it must refuse what is not JSON itself.
    const std::optional<TestAnswerPaper> paper =
        readOrRefuse([&] { return TestAnswerPaper::fromRawJson(QString::fromUtf8(bytes)); });
    if (paper) {
        if (TestAnswerPaper::fromJson(paper->toJson()) != *paper) {
            testPaperRoundTripFailed("TestAnswerPaper");
        }
        (void)readOrRefuse([&] { return TestHelper::getTotalTestTime(paper->time); });
        (void)TestHelper::unansweredQuestionsPerSection(*paper);
        for (const TestAnswerSection& section : paper->testSections) {
            for (const QuestionDetails& question : section.questions) {
                (void)question.isSubjectiveQuestion();
                (void)TestHelper::isSectionChanged(question.questionNumber, true, *paper);
                (void)TestHelper::isSectionChanged(question.questionNumber, false, *paper);
            }
        }
    }
    if (!json) {
        return 0;
    }

    const std::optional<QList<TestQuestionPaperResponse>> items =
        readOrRefuse([&] { return TestQuestionPaperResponse::listFromJson(*json); });
    if (items) {
        tk::Json written = tk::Json::array();
        for (const TestQuestionPaperResponse& item : *items) {
            written.push_back(item.toJson());
        }
        if (TestQuestionPaperResponse::listFromJson(written) != *items) {
            testPaperRoundTripFailed("TestQuestionPaperResponse");
        }
    }
    std::optional<TestSectionResponse> sections = readOrRefuse([&] { return TestSectionResponse::fromJson(*json); });
    if (sections && TestSectionResponse::fromJson(sections->toJson()) != *sections) {
        testPaperRoundTripFailed("TestSectionResponse");
    }

    // Assemble whatever read: the items with the sections they name (or one
    // section per distinct id of the items), shuffled and not.
    if (items) {
        QList<SectionDetails> list = sections ? sections->data : QList<SectionDetails>();
        if (!sections) {
            for (const TestQuestionPaperResponse& item : *items) {
                list.push_back(SectionDetails{.sectionId = item.sectionId});
            }
        }
        const auto seed = qint64(size);
        for (const bool shuffle : {false, true}) {
            TestAnswerPaper assembled;
            assembled.testSections = TestHelper::getTestAnswerSectionsList(*items, list, shuffle, seed, *items);
            if (TestAnswerPaper::fromJson(assembled.toJson()) != assembled) {
                testPaperRoundTripFailed("assembled TestAnswerPaper");
            }
        }
    }
    return 0;
}
