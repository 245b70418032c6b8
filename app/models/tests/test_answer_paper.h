#pragma once

#include "app/models/tests/test_answer_section.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// The candidate's working copy of a test: its sections with their questions
// and chosen options. Uploaded as the answer file when the test is
// submitted, and read back from it for the results.
struct TestAnswerPaper final {
    bool completed = false;
    qint64 currentSectionPosition = 0;
    QString examTheme;
    // The test's free flag, carried; null when absent.
    tk::Json freeFlag;
    // The test id.
    QString id;
    // The test's total marks and question count, as the test record gives them.
    QString marks;
    QString questions;
    // In test order.
    QList<TestAnswerSection> testSections;
    QString testSeriesId;
    // Minutes, or one number of minutes per section joined by "+" or ",".
    QString time;
    qint64 timeRemaining = 0;
    QString title;
    // Whether the second-language questions match the primary ones.
    std::optional<bool> hasTranslation;

    // Throws tk::FormatError, naming the key, for a required member that is
    // missing and for any member of the wrong kind. Keys it does not know
    // (those the uploaded file adds) are ignored.
    [[nodiscard]] static TestAnswerPaper fromJson(const tk::Json& json);
    // Decodes JSON text, then fromJson; text that is not JSON throws
    // tk::FormatError too.
    [[nodiscard]] static TestAnswerPaper fromRawJson(const QString& text);
    // The 13 keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;

    // The members copyWith may replace; those left empty keep their value.
    struct Changes {
        std::optional<QList<TestAnswerSection>> testSections;
        std::optional<qint64> timeRemaining;
    };
    // A copy with `changes` applied; everything else (lists too) is shared.
    [[nodiscard]] TestAnswerPaper copyWith(const Changes& changes) const;
    // "TestAnswerPaper(completed: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TestAnswerPaper&, const TestAnswerPaper&) = default;
};
