#include "app/models/quizzes/test_omr_solution.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestOmrSolution TestOmrSolution::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.questionNo = read.optInteger("question_no"),
            .solution = read.optText("solution"),
            .solutionHeading = read.optText("solution_heading"),
            .solutionText = read.optText("solution_text"),
            .solutionVideo = read.optText("solution_video"),
            .solutionImage1 = read.optText("solution_image_1"),
            .solutionImage2 = read.optText("solution_image_2")};
}

tk::Json TestOmrSolution::toJson() const
{
    return {{"question_no", jsonOrNull(questionNo)},           {"solution", jsonOrNull(solution)},
            {"solution_heading", jsonOrNull(solutionHeading)}, {"solution_text", jsonOrNull(solutionText)},
            {"solution_video", jsonOrNull(solutionVideo)},     {"solution_image_1", jsonOrNull(solutionImage1)},
            {"solution_image_2", jsonOrNull(solutionImage2)}};
}
