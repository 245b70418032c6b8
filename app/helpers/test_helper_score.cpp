/*
 * Scores an answer paper by summing a gain, a loss or zero for each question. A marks text that is
 * no number throws out of the sum, so no partial score is returned.
 */
#include "app/helpers/test_helper.h"

#include "toolkit/json/format_error.h"
#include "toolkit/text/number_parse.h"

namespace {

double scoreMarks(const QString& text, const char* key)
{
    const std::optional<double> marks = tk::parseDouble(text);
    if (!marks)
        throw tk::FormatError("not a number: \"" + text.toStdString() + "\"", key);
    return *marks;
}

double questionScore(const QuestionDetails& question)
{
    // An empty answer still splits into one empty part, so the size divided by below is never
    // zero.
    const QStringList answers = question.answer.split(QLatin1Char(','));
    // Read for every question, answered or not, so a paper with a broken
    // mark fails whatever was chosen.
    const double positive = scoreMarks(question.positiveMarks, "positive_marks");
    qsizetype chosen = 0;
    qsizetype correct = 0;
    bool lastCorrect = false;
    for (const Option& option : question.options) {
        if (!option.selected || option.isSubjectiveAnswer)
            continue;
        ++chosen;
        lastCorrect = answers.contains(QString::number(option.optionNumber));
        if (lastCorrect)
            ++correct;
    }
    if (chosen == 0)
        return 0;
    if (answers.size() == 1)
        return lastCorrect ? positive : -scoreMarks(question.negativeMarks, "negative_marks");
    // For answer "1,3" and 4 positive marks, choosing both gives 4 / 2 * 2 = 4; choosing only
    // option 1 leaves one match of two and costs the negative marks.
    if (correct == answers.size())
        return positive / double(answers.size()) * double(correct);
    return -scoreMarks(question.negativeMarks, "negative_marks");
}

} // namespace

double TestHelper::calculateScore(const TestAnswerPaper& paper)
{
    double score = 0;
    for (const TestAnswerSection& section : paper.testSections)
        for (const QuestionDetails& question : section.questions)
            score += questionScore(question);
    return score;
}
