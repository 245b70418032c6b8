/*
 * Pages through a quiz's questions with their correct answers and explanations. build() sets a
 * pager inside one scroll area, with two buttons below it. The pager gets its pages from
 * solutionPage(), which adds answerBox(), which in turn finds the answer's text through
 * getAnswerfromIndex(). All of them read the question list handed to the constructor.
 */
#include "app/screens/quiz_solutions/quiz_solutions.h"

#include "app/config/screen_factories.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/quiz_questions/quiz_attempt.h"
#include "app/screens/quiz_questions/quiz_fragments.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kSolutionCheckCircle{0xE86C};
constexpr MaterialIcon kSolutionArrowBack{0xE5C4};
constexpr MaterialIcon kSolutionArrowForward{0xE5C8};
constexpr tk::Color kSolutionGreen{0xFF2E7D32};

} // namespace

QuizSolutions::QuizSolutions(QList<QuizQuestionsData> questions, QWidget* parent)
    : tk::Screen(parent), m_questions(std::move(questions))
{
    setObjectName(QStringLiteral("QuizSolutions"));
}

// Works in two steps: the question's answer value is mapped to an option number, and that option's
// text is returned. An index outside the list gives an empty string, which answerBox() takes as no
// text.
QString QuizSolutions::getAnswerfromIndex(int index) const
{
    if (index < 0 || index >= m_questions.size())
        return {};
    const QuizQuestionsData& question = m_questions.at(index);
    return QuizAttempt::optionText(question, QuizAttempt::answerOption(question.answer));
}

QWidget* QuizSolutions::build()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* pager = new SolutionPager(int(m_questions.size()), 0, [this](int index) { return solutionPage(index); });
    // With dragging off, the pages turn through the two buttons below.
    pager->setDragEnabled(false);
    m_pager = pager;
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    holderColumn->addWidget(pager);
    // Takes the spare height, so a short page stays at the top of the window.
    holderColumn->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(12, 8, 12, 12);
    row->setSpacing(12);
    // The handlers hold the bare pager pointer; pager and buttons sit under the same page widget
    // and go with it.
    row->addWidget(new SecondaryButton({.onPressed = [pager] { pager->previousPage(); },
                                        .title = QStringLiteral("Prev"),
                                        .leading = new MaterialIconView(kSolutionArrowBack, 20, Qt::black)}));
    row->addWidget(new PrimaryButton({.onPressed = [pager] { pager->nextPage(); },
                                      .title = QStringLiteral("Next"),
                                      .trailing = new MaterialIconView(kSolutionArrowForward, 20, Qt::white)}));
    column->addWidget(buttons);
    return new CustomScaffold({.body = page, .title = QStringLiteral("Quiz Solutions")});
}

// at() needs a valid index; the pager is given the size of m_questions as its page count, so pages
// run from 0 to size - 1.
QWidget* QuizSolutions::solutionPage(int index) const
{
    const QuizQuestionsData& question = m_questions.at(index);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("quizSolutionPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(quiz_fragments::questionNumber(index, m_questions.size()));
    column->addWidget(quiz_fragments::html(question.question));
    column->addWidget(answerBox(question, index));
    // A video alone is enough for the heading, so the video button never stands without one.
    if (!UIHelper::isStringNOE(question.solutionVideo) || !UIHelper::isStringNOE(question.solutionText)) {
        column->addWidget(quiz_fragments::label(QStringLiteral("Explanation"), {.fontSize = 15, .fontWeight = 700}));
        column->addWidget(quiz_fragments::html(question.solutionText));
    }
    if (!UIHelper::isStringNOE(question.solutionVideo)) {
        // A copy for the button's handler, which runs after this method has returned.
        const QString video = question.solutionVideo;
        column->addWidget(new PrimaryButton(
            {.onPressed =
                 [page, video] {
                     // The player is made by screen id through the shared factories, so this page
                     // needs none of its headers.
                     moveTo(page, ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {video, true}}));
                 },
             .title = QStringLiteral("Watch Video Solution")}));
    }
    return page;
}

// `question` must be the entry at `index`: the text is looked up by index, while the picture comes
// from `question`.
QWidget* QuizSolutions::answerBox(const QuizQuestionsData& question, int index) const
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("quizCorrectAnswer"));
    box->setStyleSheet(
        QStringLiteral("#quizCorrectAnswer { background: #E8F5E9; border: 1px solid #4CAF50; border-radius: 8px; }"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(new MaterialIconView(kSolutionCheckCircle, 22, QColor(0x4C, 0xAF, 0x50)), 0, Qt::AlignVCenter);
    const QString answer = getAnswerfromIndex(index);
    // An answer without text, such as an option that is only a picture, shows the question's
    // solution picture instead.
    if (UIHelper::isStringNOE(answer))
        row->addWidget(quiz_fragments::picture(question.solutionImage), 1);
    else
        row->addWidget(quiz_fragments::html(quiz_fragments::coloured(answer, kSolutionGreen, true),
                                            TextStyle{.color = kSolutionGreen, .fontWeight = 700}),
                       1);
    return box;
}
