#pragma once

#include "app/models/quizzes/qna.h"
#include "app/models/quizzes/subjective_test_response_type.h"
#include "toolkit/json/json.h"

#include <QDateTime>
#include <QList>

#include <optional>

// One PDF, OMR or subjective test of a series. Most members are held exactly
// as the server sent them (a text in practice, a number or null too) and
// written back unchanged; readers compare their text form. The OMR and
// subjective-test flows copy most of them into their own records.
struct TestPDFData final {
    tk::Json id;
    // Absent or unknown on the wire: pdf.
    SubjectiveTestResponseType responseType = SubjectiveTestResponseType::pdf;
    tk::Json title;
    tk::Json testSeriesId;
    // "0": open only to buyers of the series.
    tk::Json freeFlag;
    // Minutes.
    tk::Json time;
    tk::Json questions;
    tk::Json marks;
    // The paper; the question paper of an OMR test.
    tk::Json pdfUrl;
    tk::Json saveFlag;
    tk::Json examTheme;
    // Instructions page of an OMR test.
    tk::Json termsUrl;
    tk::Json positiveMarks;
    tk::Json negativeMarks;
    // The test's window.
    std::optional<QDateTime> dateTime;
    std::optional<QDateTime> enddatetime;
    // "omr" in any letter case marks an OMR test.
    tk::Json type;
    tk::Json optionCount;
    // Answer-key file of an OMR test.
    tk::Json solutionUrl;
    tk::Json solutionPdf;
    tk::Json solutionPdf2;
    tk::Json maxTestAttempt;
    tk::Json showResult;
    tk::Json showRank;
    tk::Json showSolutions;
    tk::Json showTotalStudents;
    std::optional<bool> isCompleted;
    tk::Json remainingtime;
    tk::Json enableNegativeMarksForFifthOption;
    tk::Json allQuestionCompulsary;
    tk::Json isTestAttempted;
    tk::Json solutionsVideo;
    // Absent or null on the wire: empty.
    QList<QNA> qna;

    // Throws tk::FormatError, naming the key, for a date that is not an ISO
    // 8601 text, an "is_completed" that is not a boolean, and a "QNA" that is
    // not a list of valid questions.
    [[nodiscard]] static TestPDFData fromJson(const tk::Json& json);
    // All 33 keys in the order of the members above; "response_type" as its
    // wire text, the dates as ISO 8601 texts or "" when none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestPDFData&, const TestPDFData&) = default;
};
