#pragma once

#include "toolkit/json/json.h"

#include <string>
#include <vector>

namespace ts {

// A question item of a question-paper file (or a generated test-maker
// paper) with every key: `options` as option_1 …, images "" (or
// "img<n>" with `numberedImages`), answer "1", marks "4" and "1", section
// "s1", every other text "" and "question_ui_type" null. Tests change what
// they need.
inline tk::Json questionItemJson(const char* id, const std::vector<const char*>& options = {"A", "B", "C", "D"},
                                 bool numberedImages = false)
{
    tk::Json item = {{"id", id},
                     {"question", "<p>Q</p>"},
                     {"answer", "1"},
                     {"positive_marks", "4"},
                     {"negative_marks", "1"},
                     {"question_ui_type", nullptr}};
    for (std::size_t n = 1; n <= 10; ++n) {
        item["option_" + std::to_string(n)] = n <= options.size() ? options[n - 1] : "";
        item["option_image_" + std::to_string(n)] = numberedImages ? "img" + std::to_string(n) : "";
    }
    for (const char* key :
         {"test_series_id", "test_id", "question_type", "image_link_1", "image_link_2", "image_link_3",
          "solution_heading", "solution_text", "solution_image_1", "solution_image_2", "solution_video",
          "difficulty_level", "topic", "exam", "subject", "concept", "report_count", "question_heading", "directive"}) {
        item[key] = "";
    }
    item["section_id"] = "s1";
    return item;
}

} // namespace ts
