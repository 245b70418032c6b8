// Reads a 500-question paper in two languages (two question-paper files and
// the section list), assembles the shuffled answer paper, and compares the
// time with nlohmann::ordered_json::parse of the same bytes. Prints both
// times; the last line is "ratio: <assembly time / parse time>".

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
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

std::string paperText(const char* language)
{
    tk::Json paper = tk::Json::array();
    for (int i = 0; i < kQuestions; ++i) {
        const std::string id = std::to_string(i);
        tk::Json item = {{"id", "q" + id},
                         {"test_series_id", "7"},
                         {"test_id", "301"},
                         {"question_type", i % 7 == 0 ? "2" : "1"},
                         {"question", std::string("<p>") + language + " question " + id +
                                          ": what is the value of the expression shown?</p>"}};
        for (int n = 1; n <= 10; ++n) {
            item["option_" + std::to_string(n)] = n <= 4 ? language + std::string(" option ") + std::to_string(n) : "";
        }
        for (int n = 1; n <= 10; ++n) {
            item["option_image_" + std::to_string(n)] = "";
        }
        for (const char* key : {"image_link_1", "image_link_2", "image_link_3"}) {
            item[key] = "";
        }
        item["answer"] = i % 7 == 0 ? "1,3" : "2";
        item["solution_heading"] = "Solution";
        item["solution_text"] = "<p>Work it out step by step.</p>";
        for (const char* key : {"solution_image_1", "solution_image_2", "solution_video"}) {
            item[key] = "";
        }
        item["difficulty_level"] = "medium";
        item["topic"] = "Arithmetic";
        item["exam"] = "SSC";
        item["section_id"] = "s" + std::to_string(i % kSections);
        item["subject"] = "Maths";
        item["concept"] = "";
        item["report_count"] = "0";
        item["positive_marks"] = "2";
        item["negative_marks"] = "0.5";
        item["question_heading"] = "";
        item["directive"] = "";
        item["question_ui_type"] = nullptr;
        paper.push_back(std::move(item));
    }
    return paper.dump();
}

std::string sectionsText()
{
    tk::Json data = tk::Json::array();
    for (int s = 0; s < kSections; ++s) {
        data.push_back({{"section_id", "s" + std::to_string(s)},
                        {"section_image_link", ""},
                        {"section_title", "Section " + std::to_string(s)},
                        {"max_question", 100},
                        {"cutoff_score", "10"},
                        {"is_optional", "0"},
                        {"part_title", ""}});
    }
    return tk::Json{{"status", 200}, {"msg", ""}, {"data", data}, {"message", ""}}.dump();
}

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
    QCoreApplication application(argc, argv);
    const std::string primary = paperText("en");
    const std::string second = paperText("hi");
    const std::string sections = sectionsText();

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
    std::printf("ratio: %.2f\n", parse > 0 ? assembly / parse : 0.0);
    return 0;
}
