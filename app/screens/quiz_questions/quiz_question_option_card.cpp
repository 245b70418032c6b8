/*
 * Turns an option's outcome into the look of its box and the layout of its content; a wrong pick
 * is worked out here rather than stored.
 */
#include "app/screens/quiz_questions/quiz_question_option_card.h"

#include "app/ui/option_outcome_look.h"

namespace {

bool pickedWrong(const QuizQuestionOptionCard::Properties& properties)
{
    // A highlighted card never counts as a wrong pick, even with status "2".
    return !properties.highlight && properties.status == u"2";
}

} // namespace

QuizQuestionOptionCard::QuizQuestionOptionCard(Properties properties, QWidget* parent)
    : RoundedTapBox(option_outcome::look(properties.highlight, pickedWrong(properties)), std::move(properties.onTap),
                    parent),
      m_status(properties.status),
      m_highlight(properties.highlight)
{
    setObjectName(QStringLiteral("QuizQuestionOptionCard"));
    option_outcome::layOut(*this, properties.content, m_highlight, pickedWrong(properties));
}
