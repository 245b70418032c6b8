#include "app/helpers/test_helper.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/paper_item_options.h"
#include "app/models/tests/test_question_solution.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <array>
#include <exception>
#include <string>

namespace {

// Options 1 to 5 of a stored test-maker question, each in the slot of its
// option_number. Listed options come first with rising numbers, so one whose
// number does not rise (or a flagged one) is a typed answer, which has no
// slot. Throws tk::FormatError for a placed option without a text.
std::array<const Option*, 5> testMakerSlots(const QuestionDetails& question)
{
    std::array<const Option*, 5> slots{};
    qint64 lastNumber = 0;
    for (const Option& option : question.options) {
        if (option.isSubjectiveAnswer || option.optionNumber <= lastNumber || option.optionNumber > 5) {
            continue;
        }
        if (!option.option) {
            throw tk::FormatError("option without a text", "options");
        }
        slots[std::size_t(option.optionNumber - 1)] = &option;
        lastNumber = option.optionNumber;
    }
    return slots;
}

// Walks every question of `paper` in order, appending what `make` gives for
// it and its section; a question `make` refuses ends the walk with a debug
// log entry starting with `failure`.
template<typename Record, typename Make>
QList<Record> rebuiltFromPaper(const TestAnswerPaper& paper, const char* failure, Make make)
{
    QList<Record> records;
    try {
        for (const TestAnswerSection& section : paper.testSections) {
            for (const QuestionDetails& question : section.questions) {
                records.append(make(question, section));
            }
        }
    } catch (const std::exception& error) {
        dLog(QString::fromUtf8(failure) + QString::fromUtf8(error.what()));
    }
    return records;
}

TestQuestionPaperResponse testMakerItem(const QuestionDetails& question, const TestAnswerSection& section)
{
    const std::array<const Option*, 5> slots = testMakerSlots(question);
    TestQuestionPaperResponse item{.id = question.questionId,
                                   .testSeriesId = question.testSeriesId.value_or(QString()),
                                   .testId = question.testId.value_or(QString()),
                                   .questionType = question.questionType,
                                   .question = question.question,
                                   .imageLink1 = question.imageLink1,
                                   .imageLink2 = question.imageLink2,
                                   .imageLink3 = question.imageLink3,
                                   .answer = question.answer,
                                   .solutionHeading = question.solutionHeading.value_or(QString()),
                                   .solutionText = question.solutionText.value_or(QString()),
                                   .solutionImage1 = question.solutionImage1.value_or(QString()),
                                   .solutionImage2 = question.solutionImage2.value_or(QString()),
                                   .solutionVideo = question.solutionVideo.value_or(QString()),
                                   .difficultyLevel = question.difficultyLevel,
                                   .topic = question.topic,
                                   .exam = question.exam,
                                   .sectionId = section.sectionId,
                                   .subject = question.subject,
                                   .concept_ = question.concept_,
                                   .reportCount = question.reportCount,
                                   .positiveMarks = question.positiveMarks,
                                   .negativeMarks = question.negativeMarks,
                                   .questionHeading = question.questionHeading,
                                   .directive = question.directive.value_or(QString()),
                                   .questionUiType = question.questionUiType};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot]) {
            const auto& [text, image] = paper_item_options::kItemOptions[slot];
            item.*text = *slots[slot]->option;
            item.*image = slots[slot]->optionImage;
        }
    }
    return item;
}

// The item's values read as a solution record (a "question_ui_type" that is
// no text fails there), with the question's absent solution fields and
// directive and the options it lacks absent rather than empty.
TestQuestionSolution testMakerSolution(const QuestionDetails& question, const TestAnswerSection& section)
{
    const std::array<const Option*, 5> slots = testMakerSlots(question);
    TestQuestionSolution solution = TestQuestionSolution::fromJson(testMakerItem(question, section).toJson());
    solution.solutionHeading = question.solutionHeading;
    solution.solutionText = question.solutionText;
    solution.solutionImage1 = question.solutionImage1;
    solution.solutionImage2 = question.solutionImage2;
    solution.solutionVideo = question.solutionVideo;
    solution.directive = question.directive;
    for (std::size_t slot = 0; slot < paper_item_options::kSolutionOptions.size(); ++slot) {
        if (slot >= slots.size() || !slots[slot]) {
            const auto& [text, image] = paper_item_options::kSolutionOptions[slot];
            solution.*text = std::nullopt;
            solution.*image = std::nullopt;
        }
    }
    return solution;
}

} // namespace

QList<TestQuestionPaperResponse> TestHelper::getTestMakerQuestionsFromAnswerPaper(const TestAnswerPaper& paper)
{
    return rebuiltFromPaper<TestQuestionPaperResponse>(
        paper, "Error parsing test maker questions from answer paper: ", &testMakerItem);
}

QList<TestQuestionSolution> TestHelper::getTestMakerSolutionsFromAnswerPaper(const TestAnswerPaper& paper)
{
    return rebuiltFromPaper<TestQuestionSolution>(
        paper, "Error parsing test maker solutions from answer paper: ", &testMakerSolution);
}
