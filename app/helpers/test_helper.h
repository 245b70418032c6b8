#pragma once

#include "app/models/tests/option.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_answer_section.h"
#include "app/models/tests/test_question_paper_response.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;
struct AllCourseData;
struct TestOmrModel;
struct TestPDFData;
struct TestSeriesData;
struct TestTitleData;

// A section that still has questions without a chosen option.
struct UnansweredSectionCount final {
    QString sectionTitle;
    // At least 1.
    qint64 unansweredCount = 0;

    friend bool operator==(const UnansweredSectionCount&, const UnansweredSectionCount&) = default;
};

// The rules of a test paper: how an answer paper is assembled from a
// question paper and a section list, and what the exam asks of a paper while
// it runs. The operations keep no state between calls.
class TestHelper final {
public:
    // The options of one question item in its map form (toJson): numbers 1,
    // 2, … while the option has a text or an image that is not blank; the
    // first option with neither ends the list. Texts stay untrimmed.
    [[nodiscard]] static QList<Option> getOptionsList(const tk::Json& question);
    // The same for the item itself.
    [[nodiscard]] static QList<Option> getOptionsList(const TestQuestionPaperResponse& question);

    // One not-answered question per item, numbered on from `firstNumber`.
    [[nodiscard]] static QList<QuestionDetails> getQuestionDetailsList(const QList<TestQuestionPaperResponse>& items,
                                                                       qint64 firstNumber);

    // The sections of a native paper in section-list order, each with its
    // items (matched on "section_id") in file order, numbered on across the
    // sections from 1. Items of no listed section are left out. With
    // `shuffle`, each section's questions are reordered by a permutation that
    // depends only on `seed` and the section's question count (the same on
    // every platform); the second-language questions follow their twins.
    [[nodiscard]] static QList<TestAnswerSection>
    getTestAnswerSectionsList(const QList<TestQuestionPaperResponse>& primary, const QList<SectionDetails>& sections,
                              bool shuffle, qint64 seed, const QList<TestQuestionPaperResponse>& secondLanguage);

    // The order in which a shuffled section of `count` questions shows them:
    // entry i is the index of the question shown at place i.
    [[nodiscard]] static std::vector<qsizetype> shuffledOrder(qint64 seed, qsizetype count);

    // The total minutes of a time text: whole minutes, or minutes per section
    // joined by "+" (empty parts skipped) or "," ("+" wins when both occur).
    // Throws tk::FormatError naming the text when a part is not a whole
    // number; there is no partial sum.
    [[nodiscard]] static qint64 getTotalTestTime(const QString& time);
    // Whether each section has its own time (the text holds "+" or ",").
    [[nodiscard]] static bool isTestRestricted(const QString& time);

    // The id of the section holding question `number`, or "" when none does.
    [[nodiscard]] static QString getTestSectionIdFromCurrentQuestion(qint64 number, const TestAnswerPaper& paper);
    // The section holding question `number`, or none.
    [[nodiscard]] static std::optional<TestAnswerSection>
    getTestSectionFromCurrentQuestion(qint64 number, const TestAnswerPaper& paper);
    // Whether moving from question `number` forward (or backward) leaves its
    // section; past either end the neighbour's section id is "".
    [[nodiscard]] static bool isSectionChanged(qint64 number, bool forward, const TestAnswerPaper& paper);

    // Whether answering question `number` would pass `section`'s limit on
    // answered questions ("max_question", none when 0 or less): the
    // questions with a selected option, over every section of `paper` with
    // the same id, have reached the limit and `number` is not among them, so
    // an answered question can still be changed or cleared.
    [[nodiscard]] static bool isMaxQuestionAttempted(qint64 number, const TestAnswerSection& section,
                                                     const TestAnswerPaper& paper);

    // Per section, in order, the count of questions with no selected option,
    // for the sections where it is above 0.
    [[nodiscard]] static QList<UnansweredSectionCount> unansweredQuestionsPerSection(const TestAnswerPaper& paper);

    // Typed answers (test_helper_subjective.cpp).
    // Whether the typed text matches the expected text of a typed-answer
    // question. The expected text may hold a range "((lo,hi))" or a set
    // "[[a,b,c]]" of accepted numbers anywhere in it; otherwise a number
    // matches an equal number and a word the same word, ignoring case and
    // surrounding white space. A blank typed text never matches.
    [[nodiscard]] static bool isCorrectSubjectiveAnswer(const QString& expected, const QString& typed);
    // The test cards' rules and the flows they start (test_helper_cards.cpp;
    // the flows of the attempt, the results and the OMR and subjective tests
    // in test_helper_flows.cpp).

    // Whether `series` counts as bought: a positive offer price needs
    // "is_paid" "1"; a free series (an offer price of 0 or less) is bought.
    // The offer price is read as a number from its text or number form, so a
    // price with a fraction still asks for a purchase; a value that is no
    // number at all counts as no price.
    [[nodiscard]] static bool isTestSeriesPurchased(const TestSeriesData& series);

    // Starts the timed test `test` of subject `subjectId`.
    static void startTest(const QWidget* context, const QString& subjectId, const TestTitleData& test);
    // Shows the result of the timed test `test`.
    static void viewResult(const QWidget* context, const QString& seriesId, const QString& subjectId,
                           const TestTitleData& test);
    // Opens the OMR test `testId` (its record when known), resuming
    // `omrTestHistory` when that attempt is unfinished.
    static void validateAndOpenOMRTest(const QWidget* context, const QString& testId,
                                       const std::optional<TestPDFData>& testPdf,
                                       const std::optional<TestOmrModel>& omrTestHistory, bool reattempt = false);
    // Opens the subjective test `testId` of `series`.
    static void openSubjectiveTest(const QWidget* context, const std::optional<AllCourseData>& course,
                                   const TestSeriesData& series, const QString& testId, bool fromCourse = false);
};
