/*
 * Makes a test-maker paper in two events. The first sends the request, reads questions and
 * sections from the reply and puts each question into the section with its id, under one running
 * number; the shared question list is replaced only once the whole reply has been read. The second
 * takes its sections and marks from its own event, so the sender has to carry them over from
 * TestMakerQuestionsGenerated. A failure in either is announced as TestPaperError.
 */
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/test_maker_generate_questions_response.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <utility>

namespace {

const QString kGenerationFailed = QStringLiteral("Failed to generate questions: ");

// A generated section's value that may be of any kind, as text; `fallback`
// when absent or null.
QString generatedSectionText(const tk::StrictReader& section, std::string_view key, const char* fallback)
{
    const tk::Json& value = section.raw(key);
    return value.is_null() ? QString::fromLatin1(fallback) : tk::dartText(value);
}

// One generated section with its items of `questions`, numbered on from
// `number`.
TestAnswerSection generatedSection(const tk::Json& json, const QList<TestQuestionPaperResponse>& questions,
                                   qint64& number)
{
    // The fallbacks stand for absent members: -1 for the question limit, "0" for the cutoff and
    // the optional mark. A section without an id gets the text "null" and so takes only items
    // whose own id is that text.
    const tk::StrictReader read(json);
    TestAnswerSection section{.maxQuestion = read.optInteger("max_question").value_or(-1),
                              .sectionCompleted = false,
                              .sectionId = generatedSectionText(read, "section_id", "null"),
                              .sectionImageLink = read.optText("section_image_link").value_or(QString()),
                              .sectionTitle = read.optText("section_title").value_or(QString()),
                              .cutoffScore = generatedSectionText(read, "cutoff_score", "0"),
                              .isOptional = generatedSectionText(read, "is_optional", "0"),
                              .partTitle = read.optText("part_title").value_or(QString())};
    for (const TestQuestionPaperResponse& item : questions) {
        // An item that matches no section is left out and uses up no number. Items keep the
        // reply's order within their section.
        if (item.sectionId == section.sectionId) {
            section.questions.append(TestHelper::convertToQuestionDetails(item, number++));
        }
    }
    return section;
}

// A list member of the generated paper; absent or null reads as empty.
const tk::Json& generatedList(const tk::StrictReader& paper, std::string_view key)
{
    // Static because the function returns a reference, and the empty list has to outlive the call.
    static const tk::Json kEmpty = tk::Json::array();
    const tk::Json& value = paper.raw(key);
    if (value.is_null()) {
        return kEmpty;
    }
    // A member that is present but no list is an error, so a malformed reply is not mistaken for
    // an empty paper.
    if (!value.is_array()) {
        throw tk::FormatError("expected a list", std::string(key));
    }
    return value;
}

// The sum of the items' positive marks; a mark that is no number adds 0.
double generatedTotalMarks(const QList<TestQuestionPaperResponse>& questions)
{
    double total = 0;
    for (const TestQuestionPaperResponse& item : questions) {
        // Spaces around a mark are cut off before it is read, so " 2 ", "1.5" and "x" come to 3.5.
        total += tk::parseDouble(QStringView(item.positiveMarks).trimmed()).value_or(0);
    }
    return total;
}

// A member of the test record that the paper needs as text.
QString testMakerPaperText(const tk::Json& value, const char* key)
{
    // Stricter than the native paper's texts: a number or a null throws here, with the member's
    // name, instead of being turned into text.
    if (!value.is_string()) {
        throw tk::FormatError("expected a text", key);
    }
    return value.get<QString>();
}

} // namespace

QCoro::Task<> TestPaperBloc::generateTestMakerQuestions(GenerateTestMakerQuestionsEvent event, Emit emit)
{
    TestMakerGenerateQuestionsResponse reply;
    try {
        reply = co_await m_networkHelper.generateTestMakerQuestions(std::move(event.body));
    } catch (...) {
        if (!emit.isDone())
            emit(TestPaperError{.message = kGenerationFailed +
                                           QString::fromStdString(tk::describeError(std::current_exception()))});
        co_return;
    }
    if (emit.isDone())
        co_return;
    // The request can succeed and still bring a refusal; its own message is then shown, without
    // the prefix used for exceptions.
    if (reply.status != 200 || reply.data.is_null()) {
        emit(TestPaperError{.message = reply.message});
        co_return;
    }
    // A reply without "questions" or "sections" is an empty paper, never the
    // previous attempt's list.
    TestMakerQuestionsGenerated generated{.message = reply.message};
    try {
        const tk::StrictReader paper(reply.data);
        generated.questions = TestQuestionPaperResponse::listFromJson(generatedList(paper, "questions"));
        const tk::Json& sections = generatedList(paper, "sections");
        // Passed by reference through all sections, so the numbering runs on: if the first takes 3
        // items as 1 to 3, the next starts at 4.
        qint64 number = 1;
        for (std::size_t index = 0; index < sections.size(); ++index) {
            try {
                generated.sections.append(generatedSection(sections[index], generated.questions, number));
            } catch (const tk::FormatError& error) {
                // Adds the section's place to the error, so a bad member of the second section is
                // reported under sections[1].
                throw error.within("sections[" + std::to_string(index) + "]");
            }
        }
    } catch (...) {
        emit(TestPaperError{.message = kGenerationFailed +
                                       QString::fromStdString(tk::describeError(std::current_exception()))});
        co_return;
    }
    // Reached only after questions and sections have both been read, so a reply that fails to read
    // leaves the earlier list in place.
    globalQuestionsList = generated.questions;
    // Summed over the items rather than the sections, so an item that no section took still
    // counts.
    generated.totalMarks = generatedTotalMarks(generated.questions);
    emit(std::move(generated));
}

QCoro::Task<> TestPaperBloc::getTestMakerJsonModel(GetTestMakerJsonModelEvent event, Emit emit)
{
    emit(TestPaperLoading{});
    TestAnswerPaper paper;
    try {
        const TestTitleData& test = event.test;
        const QString time = testMakerPaperText(test.time, "time");
        // Built in a local variable, so a member that throws leaves m_answerPaper as it was. The
        // marks are the event's, not the test record's.
        paper = {.completed = false,
                 .currentSectionPosition = -1,
                 .examTheme = testMakerPaperText(test.examTheme, "exam_theme"),
                 .freeFlag = test.freeFlag,
                 .id = testMakerPaperText(test.id, "id"),
                 .marks = event.marks,
                 .questions = testMakerPaperText(test.questions, "questions"),
                 .testSections = event.sections,
                 .testSeriesId = testMakerPaperText(test.testSeriesId, "test_series_id"),
                 .time = time,
                 .timeRemaining = TestHelper::getTotalTestTime(time),
                 .title = testMakerPaperText(test.title, "title"),
                 .hasTranslation = false};
    } catch (...) {
        emit(TestPaperError{.message = QString::fromStdString(tk::describeError(std::current_exception()))});
        co_return;
    }
    // The answers of a generated paper go to no journal: it ends the one a
    // native attempt may have left running.
    m_journal.end();
    m_answerPaper = std::move(paper);
    // Announced directly, because commitChange would also record the paper in the journal.
    emit(TestPaperLoaded{.paper = tk::Identity(*m_answerPaper), .timeOnly = false});
}
