#pragma once

#include "app/models/tests/test_maker_list_response.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// One section the test maker can draw questions from.
struct TestMakerSectionData final {
    // Sent in the generation request.
    QString sectionId;
    // Image URL.
    QString sectionImageLink;
    QString sectionTitle;
    // A whole number as text; bounds the count asked for the section.
    QString maxQuestions;

    // Throws tk::FormatError unless all four keys are texts.
    [[nodiscard]] static TestMakerSectionData fromJson(const tk::Json& json);
    // section_id, section_image_link, section_title, max_questions.
    [[nodiscard]] tk::Json toJson() const;
};

// The sections of the chosen test series, one page at a time.
using TestMakerSectionResponse = TestMakerListResponse<TestMakerSectionData>;
