/*
 * Cuts a question-paper item down to its question and solution and renders that for output.
 * fromPaperItem copies the members, toMap builds the JSON object, and both toJson and toString
 * start from toMap, so a key changed there changes both texts.
 */
#include "app/models/tests/test_question_solution_model.h"

#include "app/models/json_or_null.h"
#include "app/models/tests/record_debug_text.h"
#include "app/models/tests/test_question_paper_response.h"
#include "toolkit/json/json.h"

TestQuestionSolutionModel TestQuestionSolutionModel::fromPaperItem(const TestQuestionPaperResponse& item)
{
    // The source members are plain texts, so every optional is set here; a blank solution arrives
    // as a set, empty text, not as an absent one. Designated initializers must keep the
    // declaration order.
    return {.id = item.id,
            .question = item.question,
            .solutionHeading = item.solutionHeading,
            .solutionText = item.solutionText,
            .solutionVideo = item.solutionVideo,
            .solutionImage1 = item.solutionImage1,
            .solutionImage2 = item.solutionImage2};
}

tk::Json TestQuestionSolutionModel::toMap() const
{
    // The key style is mixed: "solutionHeading" here is "solution_heading" in a paper item, while
    // the image keys match. The result therefore does not read back as a paper item.
    return {{"id", jsonOrNull(id)},
            {"question", jsonOrNull(question)},
            {"solutionHeading", jsonOrNull(solutionHeading)},
            {"solutionText", jsonOrNull(solutionText)},
            {"solutionVideo", jsonOrNull(solutionVideo)},
            {"solution_image_1", jsonOrNull(solutionImage1)},
            {"solution_image_2", jsonOrNull(solutionImage2)}};
}

QString TestQuestionSolutionModel::toJson() const
{
    // Returns text, unlike the toJson of the other test records, which return a JSON value; toMap
    // is the counterpart of those.
    return QString::fromUtf8(tk::dumpJson(toMap()));
}

QString TestQuestionSolutionModel::toString() const
{
    return recordDebugText(u"TestQuestionSolutionModel", toMap());
}
