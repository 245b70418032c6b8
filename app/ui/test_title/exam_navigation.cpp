/*
 * Decides where the exam's controls may lead without moving anything itself: the caller gets an
 * ExamStep to carry out. The question on screen is taken through shownNumber, which keeps it
 * within the existing pages, and forwardTo turns a target past the last page into the offer to
 * submit. The counts and the lock are fixed at construction, while the paper is held by reference
 * and must outlive this object.
 */
#include "app/ui/test_title/exam_navigation.h"

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_answer_paper.h"

#include <algorithm>

namespace {

qint64 questionCount(const TestAnswerPaper& paper)
{
    qint64 count = 0;
    for (const TestAnswerSection& section : paper.testSections)
        count += section.questions.size();
    return count;
}

} // namespace

ExamNavigation::ExamNavigation(const TestAnswerPaper& paper, const QString& attemptMandatory, QList<bool> attempted)
    : m_paper(paper),
      m_attemptMandatory(attemptMandatory == QLatin1String("1")),
      m_attempted(std::move(attempted)),
      m_pageCount(questionCount(paper)),
      m_locked(TestHelper::isTestRestricted(paper.time))
{
    // The declared count is free text, so "50" or " 50 " is used as 50 and anything that is not a
    // whole number falls back to the real count.
    bool whole = false;
    const qint64 declared = paper.questions.trimmed().toLongLong(&whole);
    m_declaredCount = whole ? declared : m_pageCount;
}

qint64 ExamNavigation::shownNumber(qint64 current) const
{
    // An empty paper has a page count of 0; the inner max keeps the upper bound at 1, since
    // std::clamp needs its bounds in order.
    return std::clamp<qint64>(current, 1, std::max<qint64>(m_pageCount, 1));
}

bool ExamNavigation::showsPrevious(qint64 current) const
{
    return shownNumber(current) > 1;
}

bool ExamNavigation::showsNext(qint64 current) const
{
    const qint64 shown = shownNumber(current);
    return shown != m_declaredCount && shown < m_pageCount;
}

bool ExamNavigation::crossesSection(qint64 current, bool forward) const
{
    return m_locked && TestHelper::isSectionChanged(current, forward, m_paper);
}

ExamStep ExamNavigation::forwardTo(qint64 target) const
{
    if (target > m_pageCount)
        return {.offersSubmission = true};
    return {.target = target};
}

ExamStep ExamNavigation::arrow(qint64 current, bool forward) const
{
    const qint64 shown = shownNumber(current);
    const qsizetype flag = qsizetype(shown - 1);
    // Checked before the section lock and in both directions, so an unattempted question yields
    // kAttemptFirst even at a section boundary. A question without a flag counts as unattempted.
    if (m_attemptMandatory && !(flag < m_attempted.size() && m_attempted.at(flag)))
        return {.refusal = kAttemptFirst};
    if (crossesSection(shown, forward))
        return {.refusal = kSectionLocked};
    if (!forward)
        return shown > 1 ? ExamStep{.target = shown - 1} : ExamStep{};
    return forwardTo(shown + 1);
}

ExamStep ExamNavigation::previous(qint64 current) const
{
    return arrow(current, false);
}

ExamStep ExamNavigation::next(qint64 current) const
{
    return arrow(current, true);
}

ExamStep ExamNavigation::saveAndNext(qint64 current) const
{
    const qint64 shown = shownNumber(current);
    // The last page is exempt from the lock, so that saving there reaches forwardTo and offers the
    // submission.
    if (crossesSection(shown, true) && shown < m_pageCount)
        return {.refusal = kSectionLocked};
    return forwardTo(shown + 1);
}

ExamStep ExamNavigation::tab(qsizetype index) const
{
    // Comes before the index check, so with a "+" in the time text even the current section's own
    // tab is refused.
    if (m_paper.time.contains(u'+'))
        return {.refusal = kSectionLocked};
    if (index < 0 || index >= m_paper.testSections.size())
        return {};
    const TestAnswerSection& section = m_paper.testSections.at(index);
    if (section.questions.isEmpty())
        return {.refusal = kEmptySection};
    return {.target = section.questions.constFirst().questionNumber};
}

ExamStep ExamNavigation::questionCircle(qint64 number, qint64 current) const
{
    if (m_attemptMandatory)
        return {};
    if (!m_locked || TestHelper::getTestSectionIdFromCurrentQuestion(number, m_paper) ==
                         TestHelper::getTestSectionIdFromCurrentQuestion(shownNumber(current), m_paper))
        return {.target = number};
    return {.refusal = kSectionLocked};
}

ExamStep ExamNavigation::submitSection(qint64 current) const
{
    const std::optional<TestAnswerSection> section =
        TestHelper::getTestSectionFromCurrentQuestion(shownNumber(current), m_paper);
    if (!section || section->questions.isEmpty())
        return {};
    // Skips the lock on purpose, as this is the way out of a section, and relies on numbers
    // running on from one section to the next. With sections of 10 and 15 questions, question 7
    // leads to 11, and question 12 leads to 26, past the 25 pages, which offers the submission.
    return forwardTo(section->questions.constLast().questionNumber + 1);
}
