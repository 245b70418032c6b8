#pragma once

#include "toolkit/json/json.h"

#include <string>

// The texts of a generated question paper and its section list, as the
// server sends them: `questions` items spread over `sections` sections, one
// in seven with several answers, four options each.
namespace bench {

inline std::string paperText(const char* language, int questions, int sections)
{
    tk::Json paper = tk::Json::array();
    for (int i = 0; i < questions; ++i) {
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
        item["section_id"] = "s" + std::to_string(i % sections);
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

inline std::string sectionsText(int sections)
{
    tk::Json data = tk::Json::array();
    for (int s = 0; s < sections; ++s) {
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

} // namespace bench
