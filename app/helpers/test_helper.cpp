/*
 * Builds answer papers from flat lists of question items and answers the questions an exam asks of
 * a paper while it runs. questionOfItem turns an item into a QuestionDetails;
 * getQuestionDetailsList numbers the results, and getTestAnswerSectionsList groups them by section
 * and may reorder them with shuffledOrder. The section lookups and the answer limit then go by
 * those running numbers, not by list positions. The time-text and window functions stand apart
 * from the paper and turn stored values into minutes or a refusal message. Nothing is stored
 * between calls.
 */
#include "app/helpers/test_helper.h"

#include "app/helpers/paper_item_options.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/text/number_parse.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>

namespace {

using PaperItem = TestQuestionPaperResponse;

using paper_item_options::kItemOptions;

// The option `number` of a question, or none once neither its text nor its
// image holds more than blanks.
std::optional<Option> listedOption(const std::optional<QString>& text, const std::optional<QString>& image,
                                   qint64 number)
{
    // Trimming serves the test alone; the option keeps its text as stored. An image is enough by
    // itself: a missing text with an image gives an option whose text is empty.
    const auto blank = [](const std::optional<QString>& value) { return !value || value->trimmed().isEmpty(); };
    if (blank(text) && blank(image)) {
        return std::nullopt;
    }
    return Option{.option = text.value_or(QString()),
                  .optionImage = image.value_or(QString()),
                  .optionNumber = number,
                  .optionval = QString(),
                  .selected = false};
}

// A text member of a question's map form; null, absent or another kind count
// as missing.
std::optional<QString> optionMapText(const tk::Json& question, const std::string& key)
{
    // A question that is not an object reads as one without members, so its option list comes out
    // empty.
    if (!question.is_object()) {
        return std::nullopt;
    }
    const auto found = question.find(key);
    if (found == question.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

// The answer-paper question of `item`, numbered `number`, in `state`,
// holding `options`.
QuestionDetails questionOfItem(const PaperItem& item, qint64 number, qint64 state, QList<Option> options)
{
    // sectionId stays unset because the TestAnswerSection that holds the question tells its
    // section. The state is the caller's choice: getQuestionDetailsList passes 1,
    // convertToQuestionDetails 0.
    return {.questionUiType = item.questionUiType,
            .answer = item.answer,
            .concept_ = item.concept_,
            .difficultyLevel = item.difficultyLevel,
            .exam = item.exam,
            .imageLink1 = item.imageLink1,
            .imageLink2 = item.imageLink2,
            .imageLink3 = item.imageLink3,
            .negativeMarks = item.negativeMarks,
            .positiveMarks = item.positiveMarks,
            .question = item.question,
            .questionId = item.id,
            .questionNumber = number,
            .questionType = item.questionType,
            .reportCount = item.reportCount,
            .state = state,
            .subject = item.subject,
            .options = std::move(options),
            .timeConsumed = 0,
            .topic = item.topic,
            .questionHeading = item.questionHeading,
            .directive = item.directive,
            .testSeriesId = item.testSeriesId,
            .testId = item.testId,
            .solutionText = item.solutionText,
            .solutionHeading = item.solutionHeading,
            .solutionImage1 = item.solutionImage1,
            .solutionImage2 = item.solutionImage2,
            .solutionVideo = item.solutionVideo,
            .sectionId = std::nullopt,
            .headers = item.headers,
            .testSeriesTitle = item.testSeriesTitle,
            .testTitle = item.testTitle};
}

// Keeps the order of the items, since questions and their translations are later paired by index.
// Each call scans the whole list, so two listed sections with the same id both receive the same
// items.
QList<PaperItem> itemsOfSection(const QList<PaperItem>& items, const QString& sectionId)
{
    QList<PaperItem> inSection;
    for (const PaperItem& item : items) {
        if (item.sectionId == sectionId) {
            inSection.push_back(item);
        }
    }
    return inSection;
}

// A number drawn uniformly from 0 … bound − 1. std::uniform_int_distribution
// is left to each standard library, so its draws differ between them; this
// one takes whole 32-bit outputs of the generator, whose sequence the
// standard fixes, and redraws those of the incomplete top block.
std::uint32_t uniformDrawBelow(std::mt19937& generator, std::uint32_t bound)
{
    constexpr std::uint64_t kOutputs = std::uint64_t(1) << 32;
    // The largest multiple of `bound` within the 2^32 outputs, so that each remainder comes from
    // equally many of them. For bound 3, 4294967296 % 3 is 1, the limit is 4294967295 and just the
    // topmost output is redrawn. A bound of 0 would divide by zero; shuffledOrder passes 2 or
    // more.
    const std::uint64_t limit = kOutputs - kOutputs % bound;
    std::uint64_t drawn = 0;
    // The limit is more than half of the outputs for every bound, so a redraw is less likely than
    // not and the loop ends quickly. Each redraw uses up one more generator output, which shifts
    // the later draws of the same shuffle.
    do {
        drawn = std::uint64_t(generator()) & 0xffffffffU;
    } while (drawn >= limit);
    return std::uint32_t(drawn % bound);
}

// Minutes of one part of a time text.
qint64 minutesOfTimePart(QStringView part, const QString& time)
{
    const std::optional<qint64> minutes = tk::parseInteger(part);
    if (!minutes) {
        throw tk::FormatError(R"(expected whole minutes, or minutes per section joined by "+" or ",", got ")" +
                              time.toStdString() + '"');
    }
    return *minutes;
}

// Adds one part to the running sum. Signed overflow is undefined in C++, so the checked builtin
// does the addition and a sum beyond 64 bits throws instead of yielding a wrong total.
qint64 addMinutesOfTime(qint64 sum, qint64 minutes, const QString& time)
{
    qint64 total = 0;
    if (__builtin_add_overflow(sum, minutes, &total)) {
        throw tk::FormatError("the minutes of \"" + time.toStdString() + "\" are too many");
    }
    return total;
}

} // namespace

// Has no highest number of its own: it asks for option_1, option_2 and so on until listedOption
// returns none. With options 1, 2 and 4 filled it returns two, as the gap at 3 ends the walk.
QList<Option> TestHelper::getOptionsList(const tk::Json& question)
{
    QList<Option> options;
    for (qint64 number = 1;; ++number) {
        const std::string suffix = std::to_string(number);
        std::optional<Option> option = listedOption(optionMapText(question, "option_" + suffix),
                                                    optionMapText(question, "option_image_" + suffix), number);
        if (!option) {
            return options;
        }
        options.push_back(std::move(*option));
    }
}

// Reads the members through the pointers in kItemOptions, whose order therefore fixes the option
// numbers. Unlike the map form, it also ends when that table does.
QList<Option> TestHelper::getOptionsList(const TestQuestionPaperResponse& question)
{
    QList<Option> options;
    qint64 number = 1;
    for (const auto& [text, image] : kItemOptions) {
        std::optional<Option> option = listedOption(question.*text, question.*image, number++);
        if (!option) {
            break;
        }
        options.push_back(std::move(*option));
    }
    return options;
}

// The caller chooses where numbering starts, so sections can follow on from each other: three
// items with `firstNumber` 5 become questions 5, 6 and 7.
QList<QuestionDetails> TestHelper::getQuestionDetailsList(const QList<TestQuestionPaperResponse>& items,
                                                          qint64 firstNumber)
{
    QList<QuestionDetails> questions;
    questions.reserve(items.size());
    qint64 number = firstNumber;
    for (const PaperItem& item : items) {
        questions.push_back(questionOfItem(item, number++, 1, getOptionsList(item)));
    }
    return questions;
}

// Shuffles 0, 1, 2 … from the back (Fisher-Yates). Only the low 32 bits of the seed reach the
// generator, so seeds that differ by a multiple of 2^32 give the same order. A negative count
// gives an empty order.
std::vector<qsizetype> TestHelper::shuffledOrder(qint64 seed, qsizetype count)
{
    std::vector<qsizetype> order(std::size_t(std::max<qsizetype>(count, 0)));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // A fresh generator per section: sections of the same size get the same
    // reordering, and the order depends on nothing but the seed and size.
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    // Each pass settles place m - 1 with one of the first m entries, so four entries take draws
    // below 4, 3 and 2. The direction of the loop and the order of the draws are part of the
    // result: changing either gives existing seeds another order.
    for (std::size_t m = order.size(); m >= 2; --m) {
        const std::uint32_t k = uniformDrawBelow(generator, std::uint32_t(m));
        std::swap(order[m - 1], order[k]);
    }
    return order;
}

QList<TestAnswerSection> TestHelper::getTestAnswerSectionsList(const QList<TestQuestionPaperResponse>& primary,
                                                               const QList<SectionDetails>& sections, bool shuffle,
                                                               qint64 seed,
                                                               const QList<TestQuestionPaperResponse>& secondLanguage)
{
    QList<TestAnswerSection> answerSections;
    answerSections.reserve(sections.size());
    qint64 running = 1;
    for (const SectionDetails& section : sections) {
        // Both languages start at the same `running`, so without a shuffle a question and its twin
        // at the same index share a number.
        QList<QuestionDetails> questions = getQuestionDetailsList(itemsOfSection(primary, section.sectionId), running);
        QList<QuestionDetails> translation =
            getQuestionDetailsList(itemsOfSection(secondLanguage, section.sectionId), running);
        if (shuffle) {
            QList<QuestionDetails> shuffled;
            QList<QuestionDetails> shuffledTranslation;
            shuffled.reserve(questions.size());
            shuffledTranslation.reserve(std::min(questions.size(), translation.size()));
            const std::vector<qsizetype> order = shuffledOrder(seed, questions.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                // Numbers follow the shown place, not the original one. With `running` 11 and the
                // order 2, 0, 1, the question at index 2 becomes 11, index 0 becomes 12 and index
                // 1 becomes 13.
                const qsizetype k = order[i];
                const qint64 number = running + qint64(i);
                shuffled.push_back(questions[k].copyWith({.questionNumber = number}));
                // The order is sized by the primary language, so a shorter translation may have
                // nothing at k. Twins that exist still take the number of their question, which is
                // what ties the two together.
                if (k < translation.size()) {
                    shuffledTranslation.push_back(translation[k].copyWith({.questionNumber = number}));
                }
            }
            questions = std::move(shuffled);
            translation = std::move(shuffledTranslation);
        }
        // Must run before `questions` is moved into the section below. The primary language alone
        // sets the count: sections of 10 and 15 questions start at 1 and 11, and the next one at
        // 26.
        running += questions.size();
        // A maxQuestion of -1 means no limit, as isMaxQuestionAttempted treats 0 or less that way.
        answerSections.push_back({.maxQuestion = -1,
                                  .sectionCompleted = false,
                                  .sectionId = section.sectionId,
                                  .sectionImageLink = section.sectionImageLink,
                                  .sectionTitle = section.sectionTitle,
                                  .cutoffScore = section.cutoffScore,
                                  .isOptional = section.isOptional,
                                  .partTitle = section.partTitle,
                                  .questions = std::move(questions),
                                  .translation = std::move(translation)});
    }
    return answerSections;
}

qint64 TestHelper::getTotalTestTime(const QString& time)
{
    qint64 total = 0;
    if (time.contains(u'+')) {
        for (const QStringView part : QStringView(time).split(u'+')) {
            // A trailing or doubled "+" adds nothing: "60++30" gives 90, and "+" alone gives 0.
            if (!part.isEmpty()) {
                total = addMinutesOfTime(total, minutesOfTimePart(part, time), time);
            }
        }
        return total;
    }
    if (time.contains(u',')) {
        // Empty parts are not skipped here but go to the parser like the others.
        for (const QStringView part : QStringView(time).split(u',')) {
            total = addMinutesOfTime(total, minutesOfTimePart(part, time), time);
        }
        return total;
    }
    return minutesOfTimePart(time, time);
}

// Looks for the same two separators that getTotalTestTime splits at; a new separator has to be
// added to both.
bool TestHelper::isTestRestricted(const QString& time)
{
    return time.contains(u'+') || time.contains(u',');
}

// Returns a copy of the first section with a match, so changes to the result do not reach `paper`.
std::optional<TestAnswerSection> TestHelper::getTestSectionFromCurrentQuestion(qint64 number,
                                                                               const TestAnswerPaper& paper)
{
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            if (question.questionNumber == number) {
                return section;
            }
        }
    }
    return std::nullopt;
}

QString TestHelper::getTestSectionIdFromCurrentQuestion(qint64 number, const TestAnswerPaper& paper)
{
    const std::optional<TestAnswerSection> section = getTestSectionFromCurrentQuestion(number, paper);
    return section ? section->sectionId : QString();
}

// Compares section ids, not positions, so neighbouring sections with the same id count as one. If
// A holds questions 1 to 10 and B 11 to 20, moving forward from 10 or 20 and backward from 11 or 1
// all report a change.
bool TestHelper::isSectionChanged(qint64 number, bool forward, const TestAnswerPaper& paper)
{
    const QString current = getTestSectionIdFromCurrentQuestion(number, paper);
    const QString neighbour = getTestSectionIdFromCurrentQuestion(forward ? number + 1 : number - 1, paper);
    return current != neighbour;
}

bool TestHelper::isMaxQuestionAttempted(qint64 number, const TestAnswerSection& section, const TestAnswerPaper& paper)
{
    if (section.maxQuestion <= 0)
        return false;
    // Holding numbers in a set counts a question once even if it occurs twice, and lets the last
    // line ask for `number` itself. With a limit of 5 and questions 1 to 5 answered, 6 is refused
    // while 3 is not.
    QSet<qint64> answered;
    for (const TestAnswerSection& candidate : paper.testSections) {
        if (candidate.sectionId != section.sectionId)
            continue;
        for (const QuestionDetails& question : candidate.questions) {
            if (question.isAnswered())
                answered.insert(question.questionNumber);
        }
    }
    return answered.size() >= section.maxQuestion && !answered.contains(number);
}

QList<UnansweredSectionCount> TestHelper::unansweredQuestionsPerSection(const TestAnswerPaper& paper)
{
    QList<UnansweredSectionCount> unanswered;
    for (const TestAnswerSection& section : paper.testSections) {
        qint64 count = 0;
        for (const QuestionDetails& question : section.questions) {
            if (!question.isAnswered()) {
                ++count;
            }
        }
        // Fully answered sections are left out, so an empty result means that no question is open.
        if (count > 0) {
            unanswered.push_back({.sectionTitle = section.sectionTitle, .unansweredCount = count});
        }
    }
    return unanswered;
}

QuestionDetails TestHelper::convertToQuestionDetails(const TestQuestionPaperResponse& item, qint64 number)
{
    QList<Option> options;
    for (qsizetype slot = 0; slot < 5; ++slot) {
        const auto& [text, image] = kItemOptions[std::size_t(slot)];
        // Only the text decides here: an image alone does not bring in options 2 to 5, unlike in
        // getOptionsList. An empty slot is passed over without ending the walk, so texts in slots
        // 1, 2 and 4 give the numbers 1, 2 and 4.
        if (slot == 0 || !(item.*text).isEmpty()) {
            options.append(Option{.option = item.*text,
                                  .optionImage = item.*image,
                                  .optionNumber = slot + 1,
                                  .optionval = item.*text,
                                  .selected = false});
        }
    }
    QuestionDetails question = questionOfItem(item, number, 0, std::move(options));
    // questionOfItem copies these three from the item, so they are cleared afterwards; a question
    // made here carries none of them whatever the item holds.
    question.headers.reset();
    question.testSeriesTitle.reset();
    question.testTitle.reset();
    return question;
}

QString TestHelper::liveWindowRefusal(const TestTitleData& test, const QDateTime& now)
{
    // Checked first because an invalid QDateTime has no meaningful epoch milliseconds, which
    // windowRefusal would otherwise compare as real times.
    if (!test.dateTime.isValid() || !test.enddatetime.isValid())
        return kUnreadableWindowMessage;
    return windowRefusal(test.dateTime, test.enddatetime, now, test_window::EqualEnds::alwaysOpen);
}

QString TestHelper::windowRefusal(const QDateTime& start, const QDateTime& end, const QDateTime& now,
                                  test_window::EqualEnds equalEnds)
{
    // Comparing epoch milliseconds makes the verdict independent of the time zone each QDateTime
    // is expressed in.
    switch (
        test_window::verdict(start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), now.toMSecsSinceEpoch(), equalEnds)) {
    case test_window::Verdict::open:
        return {};
    case test_window::Verdict::notStarted:
        return kNotStartedMessage;
    case test_window::Verdict::ended:
        return kEndedMessage;
    }
    // Reached only by a value outside the listed verdicts, which then counts as open. Having no
    // default case lets a compiler warn when Verdict gains a value.
    return {};
}
