// Scores a 500-question paper in two languages with TestHelper::prepareTestData
// and compares the time with a bare loop over the same answer paper that only
// finds each question's chosen options, classifies it and sums marks and
// times. Prints both times; the last lines are "ratio: <scoring / bare
// loop>", the median over repetitions of the ratio of their best rounds, and
// its target.

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/paper_text.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kQuestions = 500;
constexpr int kSections = 5;
constexpr int kWarmUpRounds = 5;
constexpr int kRepetitions = 15;
constexpr int kRoundsPerRepetition = 9;
constexpr int kAllRounds = kWarmUpRounds + kRepetitions * kRoundsPerRepetition;

// Microseconds `work` takes.
template<typename Work>
double timedMicroseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Answers question k: the right option for k % 3 == 0, a wrong one for
// k % 3 == 1, none otherwise; 20 + k % 40 seconds each.
void answerPaper(TestAnswerPaper& paper)
{
    qint64 k = 0;
    for (TestAnswerSection& section : paper.testSections) {
        for (QuestionDetails& question : section.questions) {
            const qint64 right = question.answer.split(u',').first().toLongLong();
            for (Option& option : question.options) {
                option.selected = (k % 3 == 0 && option.optionNumber == right) ||
                                  (k % 3 == 1 && option.optionNumber == right % 4 + 1);
            }
            question.timeConsumed = 20 + k % 40;
            ++k;
        }
    }
}

// The bare work: chosen numbers, the exact-set test, the marks and times.
double bareScore(const TestAnswerPaper& paper, qint64& seconds)
{
    double score = 0;
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            QList<qint64> chosen;
            for (const Option& option : question.options) {
                if (option.selected)
                    chosen.append(option.optionNumber);
            }
            seconds += question.timeConsumed;
            if (chosen.isEmpty())
                continue;
            const QStringList parts = question.answer.split(u',');
            const bool correct = chosen.size() == parts.size() && std::ranges::all_of(parts, [&](const QString& part) {
                                     return chosen.contains(part.trimmed().toLongLong());
                                 });
            score += correct ? question.positiveMarks.toDouble() : -question.negativeMarks.toDouble();
        }
    }
    return score;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    const QList<TestQuestionPaperResponse> items = TestQuestionPaperResponse::listFromJson(
        tk::parseJson(QByteArray::fromStdString(bench::paperText("en", kQuestions, kSections))));
    const QList<TestQuestionPaperResponse> translated = TestQuestionPaperResponse::listFromJson(
        tk::parseJson(QByteArray::fromStdString(bench::paperText("hi", kQuestions, kSections))));
    const TestSectionResponse sections =
        TestSectionResponse::fromJson(tk::parseJson(QByteArray::fromStdString(bench::sectionsText(kSections))));
    TestAnswerPaper paper{.marks = QStringLiteral("1000"), .time = QStringLiteral("60")};
    paper.testSections = TestHelper::getTestAnswerSectionsList(items, sections.data, true, 4711, translated);
    answerPaper(paper);

    // A new helper for each round, the previous one let go untimed. Each
    // round times one scoring and one bare pass back to back, so a busy
    // spell of the machine meets both alike; the first rounds warm the
    // caches and the allocator and are not counted. Each repetition keeps
    // the best round of each side, the one least disturbed by the rest of the
    // machine, and the medians over the repetitions are compared.
    std::optional<TestHelper> helper;
    TestAnswerPaper copy;
    double scored = 0;
    double bare = 0;
    qint64 seconds = 0;
    const auto round = [&](double& bestScoring, double& bestLoop) {
        helper.emplace();
        copy = paper;
        bestScoring = std::min(bestScoring, timedMicroseconds([&] {
                                   scored +=
                                       helper->prepareTestData(QStringLiteral("0"), copy, items, translated).score;
                               }));
        bestLoop = std::min(bestLoop, timedMicroseconds([&] { bare += bareScore(paper, seconds); }));
    };
    for (int warmUp = 0; warmUp < kWarmUpRounds; ++warmUp) {
        double ignored = 0;
        round(ignored, ignored);
    }
    std::vector<double> scoringTimes;
    std::vector<double> loopTimes;
    std::vector<Ratio> ratios;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        double bestScoring = std::numeric_limits<double>::max();
        double bestLoop = std::numeric_limits<double>::max();
        for (int each = 0; each < kRoundsPerRepetition; ++each) {
            round(bestScoring, bestLoop);
        }
        scoringTimes.push_back(bestScoring);
        loopTimes.push_back(bestLoop);
        ratios.push_back(Ratio::of(bestScoring, bestLoop));
    }
    std::printf("scoring: %.1f us per prepareTestData of %d questions in two languages\n", median(scoringTimes),
                kQuestions);
    std::printf("bare loop: %.1f us per classify-and-sum pass over the same paper\n", median(loopTimes));
    std::printf("(medians over %d repetitions of the best of %d rounds)\n", kRepetitions, kRoundsPerRepetition);
    std::printf("checks: %.2f scored, %.2f bare, %lld seconds\n", scored / kAllRounds, bare / kAllRounds,
                static_cast<long long>(seconds / kAllRounds));
    printRatio(Ratio::medianOf(ratios), 3);
    return 0;
}
