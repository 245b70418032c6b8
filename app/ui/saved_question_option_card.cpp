#include "app/ui/saved_question_option_card.h"

#include "app/ui/option_outcome_look.h"

SavedQuestionOptionCard::SavedQuestionOptionCard(Properties properties, QWidget* parent)
    : RoundedTapBox(option_outcome::look(properties.isCorrect, properties.status == kChosenWrong),
                    std::move(properties.onTap), parent),
      m_status(std::move(properties.status)),
      m_isCorrect(properties.isCorrect)
{
    setObjectName(QStringLiteral("SavedQuestionOptionCard"));
    option_outcome::layOut(*this, properties.content, m_isCorrect, m_status == kChosenWrong);
}
