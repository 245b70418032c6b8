#pragma once

#include "app/helpers/section_title_map.h"
#include "app/helpers/test_window.h"
#include "app/models/tests/option.h"
#include "app/models/tests/overview_entity.h"
#include "app/models/tests/question_details.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_answer_section.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_question_solution_model.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <vector>

class QDateTime;
class QWidget;
struct AllCourseData;
struct TestOmrModel;
struct TestPDFData;
struct TestQuestionSolution;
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
// it runs. The static operations keep no state between calls; an instance
// holds the result of one computation (prepareTestData), so each
// computation uses a new TestHelper.
class TestHelper final {
public:
    using QuestionsByTitle = SectionTitleMap<QList<QuestionDetails>>;

    // Result computation (test_helper_result.cpp).

    // The whole-test summary.
    OverviewEntity overviewEntity;
    // The questions of each outcome per section title, in paper order, and
    // the second-language twins of each.
    QuestionsByTitle correctQuestionsMap;
    QuestionsByTitle incorrectQuestionsMap;
    QuestionsByTitle unattemptedQuestionsMap;
    QuestionsByTitle correctTranslationQuestionsMap;
    QuestionsByTitle incorrectTranslationQuestionsMap;
    QuestionsByTitle unattemptedTranslationQuestionsMap;
    SectionTitleMap<qint64> sectionQuestionCountMap;
    // The solution fields of the question paper and of its second language.
    QList<TestQuestionSolutionModel> solutionList;
    QList<TestQuestionSolutionModel> translationSolutionList;

    // Scores `answerPaper` against its question papers (the second one may
    // be empty) and returns overviewEntity, filling the maps and the
    // solution lists on the way. A question's choices are its selected
    // options by option_number; a typed answer is never a listed choice
    // (flagged, or, in a paper read back from a file, not matching the
    // question item's option of its number), so it is chosen but wrong.
    // With `partialMarking` "1", a choice counts by its text among the
    // answer's comma parts and earns its share of the marks; otherwise the
    // chosen set must equal the answer's. The running score is rounded to 2
    // decimals after every question; section scores are not. Empty question
    // texts are filled in `answerPaper` from the solutions. Throws
    // tk::FormatError when "marks", a "positive_marks" or a needed
    // "negative_marks" is not a number, an answer part compared as an
    // integer is none, or an empty-text question has no solution; the state
    // is then left as far as it got and must not be shown.
    OverviewEntity prepareTestData(const QString& partialMarking, TestAnswerPaper& answerPaper,
                                   const QList<TestQuestionPaperResponse>& questionPaper,
                                   const QList<TestQuestionPaperResponse>& translationQuestionPaper);
    // Sets both solution lists from the papers when `answerPaper` has a
    // section; otherwise leaves them.
    void addDataToSolutionList(const TestAnswerPaper& answerPaper,
                               const QList<TestQuestionPaperResponse>& questionPaper,
                               const QList<TestQuestionPaperResponse>& translationQuestionPaper);
    [[nodiscard]] static QList<TestQuestionSolutionModel>
    convertQuestionUrltoSolution(const QList<TestQuestionPaperResponse>& questionPaper);
    // `question` with an empty text (no characters) replaced by the question
    // of the first solution with its "question_id". Throws tk::FormatError
    // when there is none.
    [[nodiscard]] static QuestionDetails
    getQuestionTextFromSolutionList(QuestionDetails question, const QList<TestQuestionSolutionModel>& solutions);
    // A duration: seconds alone ("7"), "mm:ss" under an hour, else
    // "hh:mm:ss", each part of two digits at least.
    [[nodiscard]] static QString secondsToMinutes(qint64 seconds);

    // Test-maker papers (test_helper_test_maker.cpp).

    // The answer-paper question of a generated item, numbered `number`, in
    // state 0: option 1 always, options 2 to 5 when their text is not empty,
    // each numbered by its place in the item (so numbers may skip).
    [[nodiscard]] static QuestionDetails convertToQuestionDetails(const TestQuestionPaperResponse& item, qint64 number);
    // The question items and the solution records of a stored test-maker
    // paper, which has no paper file: option k goes to slot k (1 to 5) by its
    // option_number, a typed answer to none. A question that does not
    // rebuild is logged and ends the walk: the records made so far are
    // returned.
    [[nodiscard]] static QList<TestQuestionPaperResponse>
    getTestMakerQuestionsFromAnswerPaper(const TestAnswerPaper& paper);
    [[nodiscard]] static QList<TestQuestionSolution> getTestMakerSolutionsFromAnswerPaper(const TestAnswerPaper& paper);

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

    // The client score sent with a submission (test_helper_score.cpp), in
    // double precision and unrounded, over the paper's questions in order: a
    // question's chosen options are its selected listed options (a typed
    // answer is none of them); a single answer earns "positive_marks" when
    // the last chosen option is it, several earn positive / count * correct
    // when every one is chosen; any other choice costs "negative_marks";
    // nothing chosen counts nothing. The answer is split at "," untrimmed.
    // Throws tk::FormatError when a "positive_marks", or a "negative_marks"
    // that is taken, is not a number.
    [[nodiscard]] static double calculateScore(const TestAnswerPaper& paper);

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

    // The start gate (test_start_gate.cpp).

    static inline const QString kNotStartedMessage = QStringLiteral("Test hasn't started yet");
    static inline const QString kEndedMessage = QStringLiteral("Test has ended");
    static inline const QString kDeviceClockMessage =
        QStringLiteral("This test requires your device's time to be set automatically. Please adjust your settings "
                       "and try again.");
    static inline const QString kAttemptLimitMessage =
        QStringLiteral("You've reached the limit for the maximum no. of attempts for this test.");
    static inline const QString kNotPublishedMessage = QStringLiteral("Test not published yet");
    static inline const QString kUnreadableWindowMessage =
        QStringLiteral("The dates of this test could not be read, so it cannot be started.");

    // Starts the timed test `test` of subject `subjectId` through the gate
    // (runStartGate), not waiting for it.
    static void startTest(const QWidget* context, const QString& subjectId, const TestTitleData& test);
    // The gate, in order: the password, the enabled flag, the device clock
    // against network time (the offset is kept for the exam), the pre-test
    // questionnaire, the live window, the attempt limit and the published
    // paper; then the web test player or the instructions. Each refusal is a
    // message; a dismissed dialog or sheet, or a failed time query or
    // attempt check, ends it quietly. An attempt this device holds unfinished
    // skips the questionnaire and the window: it resumes.
    static QCoro::Task<> runStartGate(const QWidget* context, QString subjectId, TestTitleData test);
    // Why the live window refuses `test` at `now` ("" when it is open).
    [[nodiscard]] static QString liveWindowRefusal(const TestTitleData& test, const QDateTime& now);
    // Why the window from `start` to `end` refuses a test at `now` under the
    // kind's rule for equal ends: kNotStartedMessage, kEndedMessage, or ""
    // when it is open.
    [[nodiscard]] static QString windowRefusal(const QDateTime& start, const QDateTime& end, const QDateTime& now,
                                               test_window::EqualEnds equalEnds);
    // True only once the candidate has entered the right password.
    static QCoro::Task<bool> showPasswordDialog(const QWidget* context, QString encryptedPassword);
    // The web test player's attempt (or, with `result`, result) address for
    // the signed-in user: the configured site (or the flavor's) with the
    // test, the user, the token and the API root as percent-encoded query
    // values. None without a user, a cached configuration or an https site.
    [[nodiscard]] static std::optional<QString> generateUrlForWebview(const TestTitleData& test, bool result);
    // Shows the result of the timed test `test`.
    static void viewResult(const QWidget* context, const QString& seriesId, const QString& subjectId,
                           const TestTitleData& test);
    // The OMR gate (omr_test_gate.cpp), in order: the test record (`testPdf`,
    // else fetched by id), its window (open from the start on when both ends
    // are the same instant), then the unfinished attempt (`omrTestHistory`,
    // else the one stored for the test) resumed without a request, or the
    // server's attempt check; then the instructions. A refused window or
    // attempt is a message; a record without both dates or an answer-key
    // address opens nothing (logged); a failed request ends it quietly and
    // goes to crash reporting. After each wait it ends quietly once
    // `context` is gone.
    static QCoro::Task<> validateAndOpenOMRTest(const QWidget* context, QString testId,
                                                std::optional<TestPDFData> testPdf,
                                                std::optional<TestOmrModel> omrTestHistory, bool reattempt = false);
    // Opens the subjective test `testId` of `course` or `series` (either may
    // be none) once its window allows, not waiting for it; the same steps
    // whether or not it comes `fromCourse`.
    static void openSubjectiveTest(const QWidget* context, const std::optional<AllCourseData>& course,
                                   const std::optional<TestSeriesData>& series, const QString& testId,
                                   bool fromCourse = false);
    // A test item of a course: the test `testId` on a page of its own, for
    // the signed-in user, with the course's or item's picture; `bought`
    // unlocks it whatever its free flag (test_helper_open_test.cpp).
    static void openTest(const QWidget* context, bool bought, const QString& testId, const QString& thumbnail);
};
