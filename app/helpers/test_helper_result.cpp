#include "app/helpers/test_helper.h"

#include "app/helpers/paper_item_options.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/fixed_decimal.h"
#include "toolkit/text/number_parse.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

using paper_item_options::kItemOptions;

// The order of the class lists in prepareTestData.
enum class ResultClass { correct, incorrect, unattempted };

// A mark or the paper's marks read as a number, surrounding blanks ignored.
double resultNumber(const QString& text, const char* what)
{
    if (const std::optional<double> value = tk::parseDouble(QStringView(text).trimmed())) {
        return *value;
    }
    throw tk::FormatError("expected a number, got \"" + text.toStdString() + '"', what);
}

// A marks member read as resultNumber reads it. Papers repeat the same few
// marks texts, so a text equal to the one before is not parsed again.
class MarksCache final {
public:
    explicit MarksCache(const char* what) : m_what(what) {}

    double read(const QString& text)
    {
        if (!m_value || text != m_text) {
            m_value = resultNumber(text, m_what);
            m_text = text;
        }
        return *m_value;
    }

private:
    const char* m_what;
    QString m_text;
    std::optional<double> m_value;
};

// The whole part of a question's positive marks, towards zero.
qint64 wholeMarks(double marks)
{
    if (!std::isfinite(marks) || std::abs(marks) >= 9.2e18) {
        throw tk::FormatError("positive marks out of range", "positive_marks");
    }
    return qint64(std::trunc(marks));
}

// The running score to 2 decimals, as its fixed-point text reads back; a
// value that is no number, or of 1e21 or more, stays as it is.
double roundedScore(double score)
{
    return tk::roundedAsFixed(score, 2);
}

// Whether `option` is one of the question item's listed options: the item
// holds its text and image under its number. A typed answer (number 2)
// differs from the item's option 2, which it never replaces.
bool matchesItemOption(const Option& option, const TestQuestionPaperResponse& item)
{
    if (option.optionNumber < 1 || option.optionNumber > qint64(kItemOptions.size())) {
        return false;
    }
    const std::size_t slot = std::size_t(option.optionNumber - 1);
    const QString& text = item.*kItemOptions[slot].first;
    const QString& image = item.*kItemOptions[slot].second;
    const bool emptySlot = text.isEmpty() && QStringView(image).trimmed().isEmpty();
    const bool sameText = option.option ? *option.option == text : text.isEmpty();
    return (slot == 0 || !emptySlot) && sameText && option.optionImage == image;
}

// The chosen options of a question: the option_number of each selected
// listed option, and none for a selected typed answer, which matches no
// answer part.
using ChosenNumbers = QVarLengthArray<std::optional<qint64>, 10>;

// `itemOf` gives the question's item, or none, and is asked only when a
// selected option may be a listed one.
template<typename ItemOf>
ChosenNumbers chosenNumbers(const QuestionDetails& question, ItemOf itemOf)
{
    ChosenNumbers chosen;
    std::optional<const TestQuestionPaperResponse*> item;
    for (const Option& option : question.options) {
        if (!option.selected) {
            continue;
        }
        if (option.isSubjectiveAnswer) {
            chosen.append(std::nullopt);
            continue;
        }
        if (!item) {
            item = itemOf();
        }
        const bool listed = !*item || matchesItemOption(option, **item);
        chosen.append(listed ? std::optional<qint64>(option.optionNumber) : std::nullopt);
    }
    return chosen;
}

struct QuestionOutcome {
    ResultClass resultClass = ResultClass::unattempted;
    double scoreChange = 0;
};

// Whether `part` is the decimal text of `number`, as QString::number writes
// it.
bool isNumberText(QStringView part, qint64 number)
{
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return part == QLatin1StringView(digits.data(), written.ptr);
}

QuestionOutcome questionOutcome(bool partialMarking, const QuestionDetails& question, const ChosenNumbers& chosen,
                                double positiveMarks, MarksCache& negativeMarks)
{
    if (chosen.isEmpty()) {
        return {};
    }
    // The answer's comma parts, empty ones included, walked without a list.
    const auto parts = QStringView(question.answer).tokenize(u',');
    const qsizetype partCount = question.answer.count(u',') + 1;
    bool correct = false;
    double reward = positiveMarks;
    if (partialMarking) {
        correct = std::ranges::all_of(chosen, [&](const std::optional<qint64>& number) {
            return number && std::ranges::any_of(parts, [&](QStringView part) { return isNumberText(part, *number); });
        });
        reward = double(chosen.size()) / double(partCount) * positiveMarks;
    } else if (chosen.size() == partCount) {
        correct = std::ranges::all_of(parts, [&](QStringView part) {
            const std::optional<qint64> number = tk::parseInteger(part.trimmed());
            if (!number) {
                throw tk::FormatError("expected an integer answer part, got \"" + part.toString().toStdString() + '"',
                                      "answer");
            }
            return chosen.contains(std::optional<qint64>(*number));
        });
    }
    if (correct) {
        return {.resultClass = ResultClass::correct, .scoreChange = reward};
    }
    return {.resultClass = ResultClass::incorrect, .scoreChange = -negativeMarks.read(question.negativeMarks)};
}

// Adds one question of `outcome` and `seconds` to a summary's counters.
template<typename Summary>
void countQuestion(Summary& summary, ResultClass outcome, qint64 seconds)
{
    switch (outcome) {
    case ResultClass::correct:
        ++summary.correct;
        summary.correctAnswerTimeConsumed += seconds;
        break;
    case ResultClass::incorrect:
        ++summary.incorrect;
        summary.wrongAnswerTimeConsumed += seconds;
        break;
    case ResultClass::unattempted:
        ++summary.unattempted;
        summary.unAttemptedAnswerTimeConsumed += seconds;
        break;
    }
    summary.totalTimeConsumed += seconds;
}

} // namespace

OverviewEntity TestHelper::prepareTestData(const QString& partialMarking, TestAnswerPaper& answerPaper,
                                           const QList<TestQuestionPaperResponse>& questionPaper,
                                           const QList<TestQuestionPaperResponse>& translationQuestionPaper)
{
    overviewEntity.correctAnswerTimeConsumed = 0;
    overviewEntity.wrongAnswerTimeConsumed = 0;
    overviewEntity.unAttemptedAnswerTimeConsumed = 0;
    overviewEntity.totalTimeConsumed = 0;
    overviewEntity.total = resultNumber(answerPaper.marks, "marks");
    addDataToSolutionList(answerPaper, questionPaper, translationQuestionPaper);
    if (answerPaper.testSections.isEmpty()) {
        return overviewEntity;
    }

    // The question items by id, the first of each id, which tell a paper's
    // listed options from a typed answer.
    QHash<QString, const TestQuestionPaperResponse*> items;
    // Walked from the end, so the first item of an id is stored last.
    items.reserve(questionPaper.size());
    for (auto item = questionPaper.crbegin(); item != questionPaper.crend(); ++item) {
        items.insert(item->id, &*item);
    }
    const auto itemOf = [&items](const QuestionDetails& question) {
        return [&items, &question]() -> const TestQuestionPaperResponse* {
            const auto found = items.constFind(question.questionId);
            return found == items.cend() ? nullptr : *found;
        };
    };
    MarksCache positiveMarksCache("positive_marks");
    MarksCache negativeMarksCache("negative_marks");

    const bool partial = partialMarking == QLatin1String("1");
    double runningScore = 0;
    for (qsizetype s = 0; s < answerPaper.testSections.size(); ++s) {
        // A copy shares the paper's lists, which are written (and so copied)
        // only where a question text is filled in.
        const TestAnswerSection section = answerPaper.testSections.at(s);
        const QString& title = section.sectionTitle;
        // This section's lists of each class, in ResultClass order; no entry
        // is added to a map while they are in use.
        const auto freshList = [&title](QuestionsByTitle& map) {
            map.put(title, {});
            return map.find(title);
        };
        const std::array<QList<QuestionDetails>*, 3> classLists = {
            freshList(correctQuestionsMap), freshList(incorrectQuestionsMap), freshList(unattemptedQuestionsMap)};
        const std::array<QList<QuestionDetails>*, 3> twinLists = {freshList(correctTranslationQuestionsMap),
                                                                  freshList(incorrectTranslationQuestionsMap),
                                                                  freshList(unattemptedTranslationQuestionsMap)};
        sectionQuestionCountMap.put(title, section.questions.size());
        SectionOverviewEntity summary{
            .sectionName = title, .sectionId = section.sectionId, .cutoffScore = section.cutoffScore};

        const auto hasTwin = [&](qsizetype j) {
            return !translationSolutionList.isEmpty() && j < section.translation.size();
        };
        const auto filled = [&answerPaper, s]() -> const TestAnswerSection& {
            return std::as_const(answerPaper.testSections).at(s);
        };
        // The questions are scored first and then copied into their class
        // lists, each reserved to its size.
        QVarLengthArray<ResultClass, 128> outcomes;
        std::array<qsizetype, 3> classCounts{};
        for (qsizetype j = 0; j < section.questions.size(); ++j) {
            if (section.questions.at(j).question.isEmpty()) {
                answerPaper.testSections[s].questions[j] =
                    getQuestionTextFromSolutionList(section.questions.at(j), solutionList);
            }
            if (hasTwin(j) && section.translation.at(j).question.isEmpty()) {
                answerPaper.testSections[s].translation[j] =
                    getQuestionTextFromSolutionList(section.translation.at(j), translationSolutionList);
            }
            const QuestionDetails& question = filled().questions.at(j);
            const double positiveMarks = positiveMarksCache.read(question.positiveMarks);
            summary.total += wholeMarks(positiveMarks);
            const QuestionOutcome outcome = questionOutcome(
                partial, question, chosenNumbers(question, itemOf(question)), positiveMarks, negativeMarksCache);
            summary.score += outcome.scoreChange;
            runningScore = roundedScore(runningScore + outcome.scoreChange);
            countQuestion(overviewEntity, outcome.resultClass, question.timeConsumed);
            countQuestion(summary, outcome.resultClass, question.timeConsumed);
            outcomes.append(outcome.resultClass);
            ++classCounts[std::size_t(outcome.resultClass)];
        }
        for (std::size_t index = 0; index < classCounts.size(); ++index) {
            classLists[index]->reserve(classCounts[index]);
            if (hasTwin(0)) {
                twinLists[index]->reserve(classCounts[index]);
            }
        }
        for (qsizetype j = 0; j < outcomes.size(); ++j) {
            const auto index = std::size_t(outcomes[j]);
            classLists[index]->append(filled().questions.at(j));
            if (hasTwin(j)) {
                twinLists[index]->append(filled().translation.at(j));
            }
        }
        overviewEntity.sectionOverviewEntityList.append(std::move(summary));
    }
    overviewEntity.score = runningScore;
    return overviewEntity;
}

void TestHelper::addDataToSolutionList(const TestAnswerPaper& answerPaper,
                                       const QList<TestQuestionPaperResponse>& questionPaper,
                                       const QList<TestQuestionPaperResponse>& translationQuestionPaper)
{
    // Converting once per section gives the same lists as once.
    if (answerPaper.testSections.isEmpty()) {
        return;
    }
    solutionList = convertQuestionUrltoSolution(questionPaper);
    translationSolutionList = convertQuestionUrltoSolution(translationQuestionPaper);
}

QList<TestQuestionSolutionModel>
TestHelper::convertQuestionUrltoSolution(const QList<TestQuestionPaperResponse>& questionPaper)
{
    QList<TestQuestionSolutionModel> solutions;
    solutions.reserve(questionPaper.size());
    for (const TestQuestionPaperResponse& item : questionPaper) {
        solutions.append(TestQuestionSolutionModel::fromPaperItem(item));
    }
    return solutions;
}

QuestionDetails TestHelper::getQuestionTextFromSolutionList(QuestionDetails question,
                                                            const QList<TestQuestionSolutionModel>& solutions)
{
    if (!question.question.isEmpty()) {
        return question;
    }
    for (const TestQuestionSolutionModel& solution : solutions) {
        if (solution.id == question.questionId) {
            question.question = solution.question.value_or(QString());
            return question;
        }
    }
    throw tk::FormatError("no question text for question \"" + question.questionId.toStdString() + '"', "question");
}

QString TestHelper::secondsToMinutes(qint64 seconds)
{
    const auto twoDigits = [](qint64 value) {
        const QString text = QString::number(value);
        return text.size() == 1 ? u'0' + text : text;
    };
    const QString hours = twoDigits(seconds / 3600);
    const QString minutes = twoDigits(seconds % 3600 / 60);
    const QString rest = twoDigits(seconds % 60);
    if (hours == u"00" && minutes == u"00") {
        return QString::number(seconds % 60);
    }
    if (hours == u"00") {
        return minutes + u':' + rest;
    }
    return hours + u':' + minutes + u':' + rest;
}
