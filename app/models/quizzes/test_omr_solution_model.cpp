/*
 * Reads and writes the answer key, leaving each entry to TestOmrSolution.
 */
#include "app/models/quizzes/test_omr_solution_model.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestOmrSolutionModel TestOmrSolutionModel::fromJson(const tk::Json& json)
{
    return {.data = tk::StrictReader(json).optRecords("data", &TestOmrSolution::fromJson)};
}

tk::Json TestOmrSolutionModel::toJson() const
{
    tk::Json json = tk::Json::object();
    // An empty list is still written, as [], so it stays distinct from none.
    if (data) {
        json["data"] = jsonList(*data, &TestOmrSolution::toJson);
    }
    return json;
}
