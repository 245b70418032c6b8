/*
 * Runs a quiz one question at a time over a single attempt object that holds the position and the
 * answers; the widgets keep no answers of their own. build() puts a scrolled question body above a
 * fixed action row. Taps change the attempt first and then redraw from it: a pick replaces just
 * the answer part in its slot, while a move or a clear replaces the whole body. Moving on from the
 * last question, or submitting, puts the overview in this page's place.
 */
#include "app/screens/quiz_questions/quiz_questions_page.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/overview_quiz/quiz_overview.h"
#include "app/screens/quiz_questions/quiz_fragments.h"
#include "app/screens/quiz_questions/quiz_question_option_card.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/test_html_widget_selector.h"
#include "toolkit/widgets/child_slot.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kQuizArrowBack{0xE5C4};
constexpr MaterialIcon kQuizArrowForward{0xE5C8};
constexpr double kQuizArrowSize = 22;
constexpr tk::Color kQuizCorrectText{0xFF2E7D32};
constexpr tk::Color kQuizWrongText{0xFFC62828};
constexpr tk::Color kQuizPlainText{0xFF616161};

// Without a quiz record solutions are instant; with one, only the flag "1" turns them on, so a
// missing flag counts as off.
bool quizUsesInstantSolutions(const std::optional<QuizTitlesData>& quiz)
{
    return !quiz || quiz->showInstantSolution.value_or(QString()) == u"1";
}

// The button has an icon and no title, so the name also serves as its accessible name.
QWidget* arrowButton(MaterialIcon icon, const QString& name, std::function<void()> onPressed)
{
    auto* button = new SecondaryButton({.onPressed = std::move(onPressed),
                                        .leading = new MaterialIconView(icon, kQuizArrowSize, Qt::black),
                                        .isFullWidth = false});
    button->setObjectName(name);
    button->setAccessibleName(name);
    return button;
}

// The fragment views of a part about to go, back to the pool at once, so
// the part that replaces it takes them instead of making new ones.
void releaseFragments(QWidget* part)
{
    // findChildren returns a list of its own, so deleting the views does not disturb the walk.
    // Callers must do this before they build the new part, or there is nothing for it to reuse.
    qDeleteAll(part->findChildren<TestHtmlWidgetSelector*>());
}

} // namespace

// The attempt's flag is read from m_quiz, not inputs.quiz, which has been moved from by then. This
// needs m_quiz declared before m_attempt in the class, as members are initialised in declaration
// order.
QuizQuestionsPage::QuizQuestionsPage(Inputs inputs, QWidget* parent)
    : tk::Screen(parent),
      m_title(std::move(inputs.title)),
      m_quiz(std::move(inputs.quiz)),
      m_showNextSteps(inputs.showNextSteps),
      m_quizId(std::move(inputs.quizId)),
      m_attempt(std::move(inputs.questions), quizUsesInstantSolutions(m_quiz))
{
    setObjectName(QStringLiteral("QuizQuestionsPage"));
}

QWidget* QuizQuestionsPage::build()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(questionBody());
    // Only the question scrolls: it takes the spare height, and the action row stays in view below
    // it.
    column->addWidget(m_scroll, 1);
    column->addWidget(actionRow());
    return new CustomScaffold({.body = page, .title = m_title});
}

QWidget* QuizQuestionsPage::questionBody()
{
    const QuizQuestionsData& question = m_attempt.current();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("quizQuestionBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(quiz_fragments::questionNumber(m_attempt.index(), m_attempt.questions().size()));
    column->addWidget(quiz_fragments::html(question.question));
    if (!UIHelper::isStringNOE(question.questionImage))
        column->addWidget(quiz_fragments::picture(question.questionImage));
    column->addWidget(quiz_fragments::label(QStringLiteral("Choose Option:"), {.fontSize = 15, .fontWeight = 600}));
    // A new slot for each body; pick() later swaps the answer part in it and leaves the question
    // above alone, so that is not rendered again.
    m_answerSlot = new tk::ChildSlot;
    m_answerSlot->setChild(answerPart());
    column->addWidget(m_answerSlot);
    column->addStretch(1);
    return body;
}

QWidget* QuizQuestionsPage::answerPart()
{
    const QuizQuestionsData& question = m_attempt.current();
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Options 1 to 4 get a card even when blank; the fifth gets one only if it has a text or a
    // picture, so a question with just optionImage5 set shows five cards.
    const bool fifth = !UIHelper::isStringNOE(question.option5) || !UIHelper::isStringNOE(question.optionImage5);
    for (int option = 1; option <= (fifth ? 5 : 4); ++option)
        column->addWidget(optionCard(option));
    auto* skip = new SecondaryButton({.onPressed = [this] { moveForward(); }, .title = QStringLiteral("Skip")});
    skip->setObjectName(QStringLiteral("quizSkip"));
    column->addWidget(skip);
    if (m_attempt.solutionShown())
        column->addWidget(solutionPanel());
    return part;
}

QWidget* QuizQuestionsPage::optionCard(int option)
{
    const QuizQuestionsData& question = m_attempt.current();
    const QuizAttempt::OptionLook look = m_attempt.optionLook(option);
    const QString text = QuizAttempt::optionText(question, option);
    QWidget* content = nullptr;
    // Only an exactly empty text gives way to the picture; blanks are text.
    if (text.isEmpty()) {
        content = quiz_fragments::picture(QuizAttempt::optionImage(question, option));
    } else {
        // Only the picked option's text takes an outcome colour. If option 2 is picked with status
        // "2" and option 3 is the correct one, 2 turns red and 3 keeps its grey text, with only
        // its card marking it as right.
        const bool picked = m_attempt.picked() == option;
        const tk::Color colour = !picked ? kQuizPlainText : look.status == u"1" ? kQuizCorrectText : kQuizWrongText;
        content =
            quiz_fragments::html(quiz_fragments::coloured(text, colour), TextStyle{.color = colour, .fontSize = 15});
    }
    auto* card = new QuizQuestionOptionCard({.content = content,
                                             .onTap = [this, option] { pick(option); },
                                             .status = look.status,
                                             .highlight = look.highlight});
    card->setAccessibleName(QStringLiteral("Option %1").arg(option));
    return card;
}

QWidget* QuizQuestionsPage::solutionPanel() const
{
    const QuizQuestionsData& question = m_attempt.current();
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("quizSolutionPanel"));
    // The id selector keeps the border and ground off the widgets inside, which a style without a
    // selector would reach as well.
    panel->setStyleSheet(
        QStringLiteral("#quizSolutionPanel { background: #F1F8E9; border: 1px solid #C5E1A5; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(quiz_fragments::label(QStringLiteral("Solution : "), {.fontSize = 15, .fontWeight = 700}));
    if (!UIHelper::isStringNOE(question.solutionHeading))
        column->addWidget(quiz_fragments::html(question.solutionHeading));
    if (!UIHelper::isStringNOE(question.solutionText))
        column->addWidget(quiz_fragments::html(question.solutionText));
    if (!UIHelper::isStringNOE(question.solutionImage))
        column->addWidget(quiz_fragments::picture(question.solutionImage));
    return panel;
}

QWidget* QuizQuestionsPage::actionRow()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("quizActionRow"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 12);
    row->setSpacing(10);
    row->addWidget(arrowButton(kQuizArrowBack, QStringLiteral("Previous question"), [this] {
        m_attempt.back();
        showQuestion();
    }));
    row->addWidget(new SecondaryButton({.onPressed =
                                            [this] {
                                                // The whole body is rebuilt, as after a move, so the
                                                // view also goes back to the top.
                                                m_attempt.clear();
                                                showQuestion();
                                            },
                                        .title = QStringLiteral("Clear")}));
    row->addWidget(new PrimaryButton({.onPressed = [this] { finish(); }, .title = QStringLiteral("Submit")}));
    row->addWidget(arrowButton(kQuizArrowForward, QStringLiteral("Next question"), [this] { moveForward(); }));
    return bar;
}

void QuizQuestionsPage::showQuestion()
{
    // Null before build() has run and once the scroll area is gone.
    if (!m_scroll)
        return;
    // The old body has to be taken out first: setWidget() would delete it at once, along with the
    // "Skip" button whose handler may still be running. Its fragments are released before
    // questionBody() runs, so the new body can take them.
    if (QWidget* shown = m_scroll->takeWidget()) {
        releaseFragments(shown);
        shown->hide();
        // A move may come from a button of the question shown.
        shown->deleteLater();
    }
    m_scroll->setWidget(questionBody());
    m_scroll->verticalScrollBar()->setValue(0);
}

void QuizQuestionsPage::pick(int option)
{
    // A pick the attempt turns down leaves the screen as it is.
    if (!m_attempt.pick(option) || !m_answerSlot)
        return;
    if (QWidget* shown = m_answerSlot->child())
        releaseFragments(shown);
    m_answerSlot->setChild(answerPart());
}

// Shared by "Skip" and the next arrow, so both end the quiz on the last question; neither needs an
// option to be picked.
void QuizQuestionsPage::moveForward()
{
    // The last question's forward move finishes the quiz.
    if (m_attempt.isLast()) {
        finish();
        return;
    }
    (void)m_attempt.forward();
    showQuestion();
}

// Also reached from "Submit" on any question, so the answers may cover only part of the quiz; the
// full count and question list go along with them.
void QuizQuestionsPage::finish()
{
    moveTo(this,
           new QuizOverview({.answers = m_attempt.answers(),
                             .questionCount = QString::number(m_attempt.questions().size()),
                             .quizId = m_quizId,
                             .questions = m_attempt.questions(),
                             .showNextSteps = m_showNextSteps,
                             .quiz = m_quiz}),
           {.pushReplacement = true});
}
