#include "app/blocs/test_series/test_paper_bloc/answer_paper_changes.h"

#include "app/blocs/test_series/test_paper_bloc/test_paper_event.h"
#include "app/helpers/test_helper.h"
#include "toolkit/text/number_parse.h"

#include <utility>

namespace answer_paper_changes {
namespace {

// The option a typed-answer question's "answer" names among its listed
// options (typed answers are always appended after them); none when it names
// no listed option.
Option* expectedOption(QList<Option>& listed, const QString& answer)
{
    const qint64 number = tk::parseInteger(answer).value_or(0);
    return number >= 1 && number <= listed.size() ? &listed[qsizetype(number - 1)] : nullptr;
}

// The options of a typed-answer question after a typed answer or a clear,
// which drop the typed answer held before.
QList<Option> typedAnswerOptions(const QuestionDetails& question, const UpdateOptionEvent& event)
{
    QList<Option> options = question.options;
    if (!event.typedAnswer && event.kind != UpdateOptionEvent::kClear)
        return options;
    options.removeIf([](const Option& option) { return option.isSubjectiveAnswer; });
    if (!event.typedAnswer) {
        for (Option& option : options)
            option.selected = false;
        return options;
    }
    Option* expected = expectedOption(options, question.answer);
    const QString typed = event.typedAnswer->option.value_or(QString());
    if (expected && TestHelper::isCorrectSubjectiveAnswer(expected->option.value_or(QString()), typed)) {
        expected->optionval = typed;
        expected->selected = true;
        return options;
    }
    if (expected)
        expected->selected = false;
    options.append(*event.typedAnswer);
    return options;
}

// The options after a tap or a clear: a tap changes its own option and, on
// a one-answer question, unselects the others.
QList<Option> tappedOptions(const QList<Option>& options, const QuestionDetails& question,
                            const UpdateOptionEvent& event)
{
    const bool severalAnswers = question.questionType == QLatin1String("2");
    QList<Option> copies;
    copies.reserve(options.size());
    for (const Option& option : options) {
        if (event.kind == UpdateOptionEvent::kClear)
            copies.append(option.copyWith(false));
        else if (option.optionNumber == event.optionNumber)
            copies.append(option.copyWith(event.selected));
        else
            copies.append(option.copyWith(severalAnswers && option.selected));
    }
    return copies;
}

} // namespace

TestAnswerPaper withQuestion(const TestAnswerPaper& paper, qint64 number,
                             const std::function<QuestionDetails(const QuestionDetails&)>& change)
{
    QList<TestAnswerSection> sections;
    sections.reserve(paper.testSections.size());
    for (const TestAnswerSection& section : paper.testSections) {
        QList<QuestionDetails> questions = section.questions;
        for (qsizetype index = 0; index < section.questions.size(); ++index) {
            if (section.questions[index].questionNumber == number)
                questions[index] = change(section.questions[index]);
        }
        sections.append(section.copyWith(std::move(questions)));
    }
    return paper.copyWith({.testSections = std::move(sections)});
}

QuestionDetails answeredQuestion(const QuestionDetails& question, const UpdateOptionEvent& event)
{
    const qint64 state = event.selected ? event.kind : 1;
    if (!question.isSubjectiveQuestion())
        return question.copyWith({.options = tappedOptions(question.options, question, event), .state = state});
    QList<Option> options = typedAnswerOptions(question, event);
    if (event.typedAnswer)
        return question.copyWith({.options = std::move(options), .state = state});
    return question.copyWith({.options = tappedOptions(options, question, event), .state = state});
}

} // namespace answer_paper_changes
