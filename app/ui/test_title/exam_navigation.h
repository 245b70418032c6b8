#pragma once

#include <QList>
#include <QString>

#include <optional>

struct TestAnswerPaper;

// What one of the exam's move controls decides for the question on screen:
// a question to go to, a refusal to show, the submission to offer (the end
// of the paper), or nothing at all.
struct ExamStep final {
    std::optional<qint64> target;
    QString refusal;
    bool offersSubmission = false;

    friend bool operator==(const ExamStep&, const ExamStep&) = default;
};

// The exam's navigation rules over an answer paper. Question k is page
// k − 1; moves never go past the pages that exist: where a move would leave
// the last page it offers "Submit Test" instead. A locked test (its sections
// timed one after another) refuses to cross a section boundary.
class ExamNavigation final {
public:
    static inline const QString kSectionLocked =
        QStringLiteral("You cannot switch to another section before submitting this section");
    static inline const QString kEmptySection = QStringLiteral("No questions are available in this section");
    static inline const QString kAttemptFirst = QStringLiteral("Please attempt the current question");

    // `attemptMandatory` is the test's switch text; `attempted` holds flag
    // k − 1 for question k.
    ExamNavigation(const TestAnswerPaper& paper, const QString& attemptMandatory, QList<bool> attempted);

    // The questions of the paper, and the declared count, read as a whole
    // number (the page count when it is none).
    [[nodiscard]] qint64 pageCount() const { return m_pageCount; }
    [[nodiscard]] qint64 declaredCount() const { return m_declaredCount; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    // The number on screen: past the last page the pager stays on it.
    [[nodiscard]] qint64 shownNumber(qint64 current) const;

    [[nodiscard]] bool showsPrevious(qint64 current) const;
    [[nodiscard]] bool showsNext(qint64 current) const;

    [[nodiscard]] ExamStep previous(qint64 current) const;
    [[nodiscard]] ExamStep next(qint64 current) const;
    [[nodiscard]] ExamStep saveAndNext(qint64 current) const;
    // Tab `index` of the section tab bar.
    [[nodiscard]] ExamStep tab(qsizetype index) const;
    // A question circle of the side panel.
    [[nodiscard]] ExamStep questionCircle(qint64 number, qint64 current) const;
    // "YES" of "Submit Section": the first question of the next section.
    [[nodiscard]] ExamStep submitSection(qint64 current) const;

private:
    [[nodiscard]] ExamStep arrow(qint64 current, bool forward) const;
    [[nodiscard]] ExamStep forwardTo(qint64 target) const;
    [[nodiscard]] bool crossesSection(qint64 current, bool forward) const;

    const TestAnswerPaper& m_paper;
    bool m_attemptMandatory;
    QList<bool> m_attempted;
    qint64 m_pageCount = 0;
    qint64 m_declaredCount = 0;
    bool m_locked = false;
};
