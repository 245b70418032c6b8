/*
 * Converts one section entry between JSON and its four text members; the shared list reply calls
 * this pair for the entries of its "data".
 */
#include "app/models/tests/test_maker_section_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestMakerSectionData TestMakerSectionData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The limit is kept as text, so a bare number under "max_questions" is refused.
    return {.sectionId = read.text("section_id"),
            .sectionImageLink = read.text("section_image_link"),
            .sectionTitle = read.text("section_title"),
            .maxQuestions = read.text("max_questions")};
}

tk::Json TestMakerSectionData::toJson() const
{
    return {{"section_id", sectionId},
            {"section_image_link", sectionImageLink},
            {"section_title", sectionTitle},
            {"max_questions", maxQuestions}};
}
