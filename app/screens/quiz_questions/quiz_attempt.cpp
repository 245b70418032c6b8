#include "app/screens/quiz_questions/quiz_attempt.h"

#include <array>
#include <utility>

namespace {

constexpr std::array kQuizOptionTexts = {&QuizQuestionsData::option1, &QuizQuestionsData::option2,
                                         &QuizQuestionsData::option3, &QuizQuestionsData::option4,
                                         &QuizQuestionsData::option5};
constexpr std::array kQuizOptionImages = {&QuizQuestionsData::optionImage1, &QuizQuestionsData::optionImage2,
                                          &QuizQuestionsData::optionImage3, &QuizQuestionsData::optionImage4,
                                          &QuizQuestionsData::optionImage5};

} // namespace

QuizAttempt::QuizAttempt(QList<QuizQuestionsData> questions, bool instantSolutions)
    : m_questions(std::move(questions)), m_instantSolutions(instantSolutions)
{}

int QuizAttempt::answerOption(const QString& answer)
{
    bool whole = false;
    const int option = answer.toInt(&whole);
    return whole && option >= 1 && option <= 5 ? option : 0;
}

QString QuizAttempt::optionText(const QuizQuestionsData& question, int option)
{
    return option >= 1 && option <= 5 ? question.*kQuizOptionTexts.at(option - 1) : QString();
}

QString QuizAttempt::optionImage(const QuizQuestionsData& question, int option)
{
    return option >= 1 && option <= 5 ? question.*kQuizOptionImages.at(option - 1) : QString();
}

bool QuizAttempt::pick(int option)
{
    if (m_picked != 0)
        return false;
    m_answers.append(current().copyWith(QString::number(option)));
    m_solutionShown = m_instantSolutions;
    m_picked = option;
    m_correct = answerOption(current().answer);
    return true;
}

void QuizAttempt::back()
{
    forgetPick();
    if (m_index > 0)
        --m_index;
}

void QuizAttempt::clear()
{
    forgetPick();
    m_index = 0;
}

bool QuizAttempt::forward()
{
    forgetPick();
    if (isLast())
        return false;
    ++m_index;
    return true;
}

void QuizAttempt::forgetPick()
{
    m_picked = 0;
    m_correct = 0;
    m_solutionShown = false;
}

QuizAttempt::OptionLook QuizAttempt::optionLook(int option) const
{
    if (m_correct == option)
        return {.status = m_picked == option ? QStringLiteral("1") : QStringLiteral("0"), .highlight = true};
    if (m_picked == option)
        return {.status = QStringLiteral("2")};
    return {.status = QStringLiteral("0")};
}
