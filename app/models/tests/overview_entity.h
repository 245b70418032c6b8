#pragma once

#include "app/models/tests/section_overview_entity.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <cstddef>

// The result of a whole attempt, computed on the device.
struct OverviewEntity final {
    // Rounded to 2 decimals after every question.
    double score = 0;
    qint64 correct = 0;
    qint64 incorrect = 0;
    qint64 unattempted = 0;
    // The answer paper's "marks", the test's maximum.
    double total = 0;
    // Seconds.
    qint64 correctAnswerTimeConsumed = 0;
    qint64 wrongAnswerTimeConsumed = 0;
    qint64 unAttemptedAnswerTimeConsumed = 0;
    qint64 totalTimeConsumed = 0;
    // In paper order.
    QList<SectionOverviewEntity> sectionOverviewEntityList;

    // The ten keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;
    // "OverviewEntity(score: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const OverviewEntity&, const OverviewEntity&) = default;
};

[[nodiscard]] std::size_t qHash(const OverviewEntity& overview, std::size_t seed = 0) noexcept;
