#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <cstddef>

// The result of one section of an attempt, computed on the device. Its JSON
// form is an element of the answer file's "test_sections_overview".
struct SectionOverviewEntity final {
    // The section's "section_title" and "section_id".
    QString sectionName;
    QString sectionId;
    // Summed without rounding.
    double score = 0;
    qint64 correct = 0;
    qint64 incorrect = 0;
    qint64 unattempted = 0;
    // The sum of the whole parts of the questions' positive marks.
    qint64 total = 0;
    // Seconds.
    qint64 correctAnswerTimeConsumed = 0;
    qint64 wrongAnswerTimeConsumed = 0;
    qint64 unAttemptedAnswerTimeConsumed = 0;
    qint64 totalTimeConsumed = 0;
    // The section's "cutoff_score", passed on unchanged.
    QString cutoffScore;

    // The twelve keys in the order of the members above, "cutoff_score" last.
    [[nodiscard]] tk::Json toJson() const;
    // "SectionOverviewEntity(sectionName: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const SectionOverviewEntity&, const SectionOverviewEntity&) = default;
};

[[nodiscard]] std::size_t qHash(const SectionOverviewEntity& section, std::size_t seed = 0) noexcept;
