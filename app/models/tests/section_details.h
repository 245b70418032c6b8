#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One section of a test's section list.
struct SectionDetails final {
    // What the questions' "section_id" refers to.
    QString sectionId;
    QString sectionImageLink;
    // Shown to the candidate.
    QString sectionTitle;
    // Limit of answered questions.
    qint64 maxQuestion = 0;
    // Carried into the results.
    QString cutoffScore;
    QString isOptional;
    QString partTitle;

    // Throws tk::FormatError unless every key is there: "max_question" an
    // integer, the others texts.
    [[nodiscard]] static SectionDetails fromJson(const tk::Json& json);
    // section_id, section_image_link, section_title, max_question,
    // cutoff_score, is_optional, part_title.
    [[nodiscard]] tk::Json toJson() const;
    // "SectionDetails(sectionId: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const SectionDetails&, const SectionDetails&) = default;
};
