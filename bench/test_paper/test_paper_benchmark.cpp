// Reads a 500-question paper in two languages (two question-paper files and
// the section list), assembles the shuffled answer paper, and compares the
// time with nlohmann::ordered_json::parse of the same bytes. Prints both
// times; the last lines are "ratio: <assembly time / parse time>" and its
// target.

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/paper_text.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kQuestions = 500;
constexpr int kSections = 5;
constexpr int kRounds = 15;

template<typename Work>
double bestMicroseconds(Work work)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    const std::string primary = bench::paperText("en", kQuestions, kSections);
    const std::string second = bench::paperText("hi", kQuestions, kSections);
    const std::string sections = bench::sectionsText(kSections);

    qsizetype assembled = 0;
    const double assembly = bestMicroseconds([&] {
        const QList<TestQuestionPaperResponse> items =
            TestQuestionPaperResponse::listFromJson(nlohmann::ordered_json::parse(primary));
        const QList<TestQuestionPaperResponse> translated =
            TestQuestionPaperResponse::listFromJson(nlohmann::ordered_json::parse(second));
        const TestSectionResponse list = TestSectionResponse::fromJson(nlohmann::ordered_json::parse(sections));
        const QList<TestAnswerSection> paper =
            TestHelper::getTestAnswerSectionsList(items, list.data, true, 4711, translated);
        assembled += paper.size();
    });
    std::size_t parsed = 0;
    const double parse = bestMicroseconds([&] {
        parsed += nlohmann::ordered_json::parse(primary).size();
        parsed += nlohmann::ordered_json::parse(second).size();
        parsed += nlohmann::ordered_json::parse(sections).size();
    });
    std::printf("assembly: %.1f us per read and shuffled assembly of %d questions in two languages (%zu bytes)\n",
                assembly, kQuestions, primary.size() + second.size() + sections.size());
    std::printf("parse: %.1f us per nlohmann::ordered_json::parse of the same bytes\n", parse);
    std::printf("checks: %lld sections, %zu elements\n", static_cast<long long>(assembled), parsed);
    printRatio(Ratio::of(assembly, parse), 3);
    return 0;
}
