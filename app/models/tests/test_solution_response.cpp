/*
 * Turns a question-paper list into solutions, keeping file order and adding the position to any
 * element's error.
 */
#include "app/models/tests/test_solution_response.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"

#include <string>

TestSolutionResponse TestSolutionResponse::fromJson(const tk::Json& json)
{
    // Checked first because the loop below indexes by position; an empty list passes and gives no
    // solutions.
    if (!json.is_array()) {
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(json)));
    }
    TestSolutionResponse file;
    file.solutions.reserve(qsizetype(json.size()));
    for (std::size_t index = 0; index < json.size(); ++index) {
        try {
            file.solutions.push_back(TestQuestionSolution::fromJson(json[index]));
        } catch (const tk::FormatError& error) {
            // Positions count from zero: a bad fourth question is reported under "[3]".
            throw error.within("[" + std::to_string(index) + "]");
        }
    }
    return file;
}
