#pragma once

#include "app/models/quizzes/test_omr_attempt_model.h"
#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct TestPDFData;

// The answer sheet of one OMR attempt. Copies of it share one list of rows,
// so an answer marked through any record holding the sheet shows in all of
// them: the countdown's copy of the record (copyWith) keeps receiving the
// answers marked on the original. Equal when the rows are.
struct TestOmrSheet final {
    std::shared_ptr<QList<TestOmrAttemptModel>> rows = std::make_shared<QList<TestOmrAttemptModel>>();

    friend bool operator==(const TestOmrSheet& first, const TestOmrSheet& second)
    {
        return *first.rows == *second.rows;
    }
};

// One OMR attempt on this device: the test's data copied from the catalogue,
// the answer sheet and the attempt's progress. Its JSON text is both what the
// device stores (one per test) and the answer file uploaded at submission.
struct TestOmrModel final {
    // Counts and minutes are decimal texts.
    QString id;
    // Not acted on; empty.
    QString version;
    QString title;
    QString testSeriesId;
    // Not acted on; "null" when the catalogue had none.
    QString freeFlag;
    // Bubbles per question.
    QString optionCount;
    // Minutes the attempt lasts.
    QString time;
    QString questions;
    QString marks;
    // Handed to the PDF viewer.
    QString saveFlag;
    // Not acted on; "null" when the catalogue had none.
    QString examTheme;
    // "1" once submitted, else "0".
    QString completed;
    // Seconds left; empty until the countdown first stores it.
    QString timeRemaining;
    // The question paper.
    QString pdfUrl;
    // Marks per correct answer, and taken off per incorrect one.
    double positiveMarks = 1;
    double negativeMarks = 0;
    // One row per question, in question order.
    TestOmrSheet testAttempt;
    std::optional<bool> isCompleted;
    std::optional<bool> isTestAttempted;
    // Stored only: the opening gate uses the catalogue's own values.
    std::optional<QString> termsUrl;
    std::optional<QDateTime> dateTime;
    std::optional<QDateTime> enddatetime;
    std::optional<QString> type;
    std::optional<QString> solutionUrl;
    std::optional<QString> solutionPdf;
    std::optional<QString> solutionsVideo;
    std::optional<QString> solutionPdf2;
    std::optional<QString> maxTestAttempt;
    std::optional<QString> showResult;
    std::optional<QString> showRank;
    // "1" shows the result's solution buttons.
    std::optional<QString> showSolutions;
    std::optional<QString> showTotalStudents;
    std::optional<qint64> remainingtime;
    // "0": an answer "E" counts as unattempted in the result.
    std::optional<QString> enableNegativeMarksForFifthOption;
    std::optional<QString> allQuestionCompulsary;

    // A stored record. The fourteen texts from "id" to "pdfUrl" are required;
    // the marks are 1 and 0 unless given as numbers; the sheet comes from
    // "test_attempt", or "testAttempt" when that is absent or null, and is
    // empty without either; every other key may be absent or null. Throws
    // tk::FormatError, naming the key, for a missing or mistyped member or a
    // date that is not ISO 8601 text, and std::invalid_argument for a row
    // with an unknown state.
    [[nodiscard]] static TestOmrModel fromMap(const tk::Json& map);
    // fromMap of the object the JSON text holds.
    [[nodiscard]] static TestOmrModel fromJson(const QString& text);
    // Every key, nulls included, the marks as real numbers (1.0), the dates as
    // ISO 8601 text and the sheet as a list of rows.
    [[nodiscard]] tk::Json toMap() const;
    // The compact JSON text of toMap().
    [[nodiscard]] QString toJson() const;

    // A fresh attempt at a catalogue test: empty version, timeRemaining and
    // sheet, completed "0", option count "4" and marks 1 and 0 unless the test
    // gives them. The catalogue's other optional texts are copied as their
    // text form (a number 1 as "1"), its flags only when they are booleans and
    // "remainingtime" only when it is an integer. Throws tk::FormatError,
    // naming the catalogue key, when the id, title, series id, time,
    // questions, marks, save flag or paper is not a text, or a mark is neither
    // a number nor a text holding one.
    [[nodiscard]] static TestOmrModel fromPdfData(const TestPDFData& test);

    // This record with `secondsLeft`, sharing its sheet.
    [[nodiscard]] TestOmrModel copyWith(const QString& secondsLeft) const;
    // Replaces the sheet by a fresh one of `questions` rows "1" to N: no
    // letter, 0 seconds, unattempted; copies made before keep the old sheet. Throws tk::FormatError when `questions` is
    // not a whole number from 0 to kMaxQuestions.
    void initialize();
    // The row at the 0-based `position` becomes attempted with `letter` and
    // `seconds`. Throws std::out_of_range for a position off the sheet.
    void attemptQuestion(qsizetype position, const QString& letter, qint64 seconds);
    void completeTest();

    // Far more questions than any paper has; a larger count is refused rather
    // than allocated.
    static constexpr qint64 kMaxQuestions = 100000;

    friend bool operator==(const TestOmrModel&, const TestOmrModel&) = default;
};

// The one record object of an attempt, shared by reference by its
// controllers and screens: a marked answer changes it in place. Events and
// states that carry it compare it by identity.
using SharedTestOmrModel = std::shared_ptr<TestOmrModel>;
