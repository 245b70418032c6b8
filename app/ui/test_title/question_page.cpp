/*
 * Draws one exam question and turns taps on it into bloc events. showQuestion receives the
 * question in the shown language and in the primary one, rebuilds the widgets when the content
 * differs, and then refreshes the answers. A tap does not restyle a tile: it adds events to
 * TestPaperBloc, and the new look comes with the next showQuestion. The paper copy kept here
 * serves the section rules checked before a tap or a move is accepted.
 */
#include "app/ui/test_title/question_page.h"

#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/image_builder.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/test_title/question_option_tile.h"
#include "app/ui/test_title/question_page_controller.h"
#include "app/ui/test_title/question_stats_row.h"
#include "app/ui/test_title/subjective_question_input_dialog.h"
#include "app/ui/test_title/typed_answer_field.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Whether the option at `position` is chosen on either question: answers
// are recorded on the primary-language question only.
bool chosenAt(const QuestionDetails& shown, const QuestionDetails& primary, qsizetype position)
{
    // The two questions may hold different numbers of options, so each list is checked for length
    // on its own and a missing option counts as not chosen.
    const auto selected = [position](const QuestionDetails& question) {
        return position < question.options.size() && question.options.at(position).selected;
    };
    return selected(shown) || selected(primary);
}

// Two pages show the same thing while their texts are the same; the answers
// and the time may differ.
bool sameContent(const QuestionDetails& a, const QuestionDetails& b)
{
    const auto texts = [](const QuestionDetails& question) {
        QStringList parts{question.questionId,      question.question,
                          question.questionHeading, question.directive.value_or(QString()),
                          question.imageLink1,      question.imageLink2,
                          question.imageLink3,      question.positiveMarks,
                          question.negativeMarks};
        // Options flagged as a subjective answer are left out, so a change in them alone does not
        // force a rebuild. The selected flags are not listed either, for the same reason.
        for (const Option& option : question.options) {
            if (!option.isSubjectiveAnswer)
                parts << option.option.value_or(QString()) << option.optionImage
                      << QString::number(option.optionNumber);
        }
        return parts;
    };
    return a.questionNumber == b.questionNumber && a.isSubjectiveQuestion() == b.isSubjectiveQuestion() &&
           texts(a) == texts(b);
}

QWidget* html(const QString& fragment, bool forceWebView, bool interactive)
{
    return new TestHtmlWidgetSelector({.fragment = fragment, .forceWebView = forceWebView, .interactive = interactive});
}

} // namespace

// Sets up an empty column only; the content appears with the first showQuestion.
QuestionPage::QuestionPage(QuestionPageSettings settings, int pageIndex, int pageCount, QWidget* parent)
    : QWidget(parent),
      m_settings(std::move(settings)),
      m_pageIndex(pageIndex),
      m_pageCount(pageCount),
      m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("QuestionPage"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void QuestionPage::showQuestion(const QuestionDetails& shown, const QuestionDetails& primary,
                                const TestAnswerPaper& paper)
{
    // Has to be worked out before m_shown is overwritten, or the new question would be compared
    // with itself. Keeping the widgets when nothing but answers changed also keeps the scroll
    // position and the running stopwatch.
    const bool rebuild = !m_built || !sameContent(shown, m_shown);
    m_shown = shown;
    m_primary = primary;
    m_paper = paper;
    if (rebuild)
        build();
    // Needed after a rebuild too, because new tiles start with the plain look.
    updateAnswers();
}

void QuestionPage::showTime(const QuestionDetails& primary)
{
    // The stopwatch counts on its own; the page keeps the paper's count
    // for the next rebuild.
    m_primary.timeConsumed = primary.timeConsumed;
}

void QuestionPage::build()
{
    m_built = true;
    ++m_builds;
    // The tiles and the typed answer field live inside m_content, so the pointers to them are
    // dropped before it is deleted. Deleting both widgets also takes them out of m_column, which
    // leaves it empty for the new ones.
    m_tiles.clear();
    m_typedAnswer = nullptr;
    delete m_stats;
    delete m_content;

    // The stopwatch goes on from the time recorded on the primary question.
    QuestionDetails timed = m_shown;
    timed.timeConsumed = m_primary.timeConsumed;
    m_stats = new QuestionStatsRow(timed, m_settings, tk::read<TestPaperBloc>(this));
    m_column->addWidget(m_stats);

    auto* card = new QWidget;
    fillBackground(card, Qt::white);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* number = new QLabel(QStringLiteral("Question: ") + QString::number(m_shown.questionNumber) +
                              QStringLiteral("/") + QString::number(m_pageCount));
    number->setObjectName(QStringLiteral("questionHeader"));
    applyTextStyle(number, {.color = tk::Color(0xFF000000), .fontSize = 15, .fontWeight = 600});
    header->addWidget(number);
    header->addStretch();
    auto* markAndNextLink = new TappableCard([this] { markAndNext(); });
    markAndNextLink->setObjectName(QStringLiteral("markAndNext"));
    auto* linkText = new QLabel(QStringLiteral("Mark & Next"));
    linkText->setTextFormat(Qt::PlainText);
    applyTextStyle(linkText, {.color = tk::Color(0xFF166BF5), .fontSize = 14, .fontWeight = 500});
    (new QHBoxLayout(markAndNextLink))->addWidget(linkText);
    markAndNextLink->layout()->setContentsMargins(0, 0, 0, 0);
    header->addWidget(markAndNextLink);
    column->addLayout(header);

    // A blank heading or directive gets no row, so it leaves no gap in the column. The question
    // text is added in any case, and it is the one fragment rendered as interactive.
    if (!UIHelper::isStringNOE(m_shown.questionHeading))
        column->addWidget(html(m_shown.questionHeading, m_settings.webViewForAllHtml, false));
    if (!UIHelper::isStringNOE(m_shown.directive.value_or(QString())))
        column->addWidget(html(*m_shown.directive, m_settings.webViewForAllHtml, false));
    column->addWidget(html(m_shown.question, m_settings.webViewForAllHtml, true));
    for (const QString& link : {m_shown.imageLink1, m_shown.imageLink2, m_shown.imageLink3}) {
        if (!UIHelper::isStringNOE(link))
            column->addWidget(new ImageBuilder({.imageUrl = link, .fit = BoxFit::Contain, .radius = 0}));
    }

    if (m_shown.isSubjectiveQuestion()) {
        m_typedAnswer = new TypedAnswerField([this] { openTypedAnswer(); });
        column->addWidget(m_typedAnswer);
    } else {
        // The callback captures the position rather than the option, because the tiles outlive the
        // questions they were built from: showQuestion may replace m_shown and m_primary without a
        // rebuild, and tapOption then reads the current ones.
        for (qsizetype position = 0; position < m_shown.options.size(); ++position) {
            auto* tile = new QuestionOptionTile(m_shown.options.at(position), m_settings,
                                                [this, position] { tapOption(position); });
            m_tiles.append(tile);
            column->addWidget(tile);
        }
    }
    // Takes up the spare height, so a short question stays at the top of the card.
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The card follows the width of the view, so long text can wrap, which matters as the
    // horizontal scroll bar is switched off. The scroll area owns the card, and deleting m_content
    // therefore removes everything on it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(card);
    m_content = scroll;
    m_column->addWidget(scroll, 1);
}

void QuestionPage::updateAnswers()
{
    for (qsizetype position = 0; position < m_tiles.size(); ++position)
        m_tiles.at(position)->setSelectedLook(chosenAt(m_shown, m_primary, position));
    if (m_typedAnswer) {
        // The shown question's answer wins and the primary one's is the fallback. An answer
        // without text is passed on as an empty string, which stays distinct from no answer at
        // all.
        std::optional<Option> answer = m_shown.isAnswered();
        if (!answer)
            answer = m_primary.isAnswered();
        m_typedAnswer->setAnswer(answer ? std::optional(answer->optionval.value_or(QString())) : std::nullopt);
    }
}

void QuestionPage::tapOption(qsizetype position)
{
    if (position < 0 || position >= m_shown.options.size())
        return;
    const qint64 number = m_shown.questionNumber;
    // The section's limit is checked before anything is sent, so a refused tap shows the message
    // and adds neither event. A question that belongs to no section has no limit.
    if (const std::optional<TestAnswerSection> section = TestHelper::getTestSectionFromCurrentQuestion(number, m_paper);
        section && TestHelper::isMaxQuestionAttempted(number, *section, m_paper)) {
        UIHelper::showMessage(this, QStringLiteral("Please attempt only ") + QString::number(section->maxQuestion) +
                                        QStringLiteral(" questions in this section"));
        return;
    }
    // Answers live on the primary question: the tile stands for its option
    // there, by the option's own number (test-maker options may skip one),
    // and a tap flips what the tile shows.
    const Option& option =
        position < m_primary.options.size() ? m_primary.options.at(position) : m_shown.options.at(position);
    // The new state is the opposite of what the tile shows, not of one question's flag: with the
    // option chosen on the primary question only, chosenAt is true and the event carries false.
    tk::read<TestPaperBloc>(this).add(UpdateOptionEvent{.questionNumber = number,
                                                        .optionNumber = option.optionNumber,
                                                        .selected = !chosenAt(m_shown, m_primary, position),
                                                        .kind = UpdateOptionEvent::kChoose});
    tk::read<IsAttemptedBloc>(this).add(MarkQuestionAsAttempted{.questionNumber = number, .attempted = true});
}

void QuestionPage::markAndNext()
{
    // The number comes from the bloc rather than from m_shown, so the move starts from the exam's
    // current question. std::get requires the bloc to be in its CurrentQuestionNumberState.
    const qint64 current =
        std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(this).state()).questionNumber;
    // Comes before the events, so a refused move leaves the question unmarked. Tests that are not
    // restricted cross sections freely.
    if (TestHelper::isTestRestricted(m_paper.time) && TestHelper::isSectionChanged(current, true, m_paper)) {
        UIHelper::showMessage(this,
                              QStringLiteral("You cannot switch to another section before submitting this section"));
        return;
    }
    tk::read<TestPaperBloc>(this).add(
        UpdateQuestionStateEvent{.questionNumber = current, .state = UpdateQuestionStateEvent::kMarkedForReview});
    // Pages count from 0 and questions from 1, so the current number is already the index of the
    // next page: from question 5 this jumps to page 5, which holds question 6. The event below
    // brings the question number in line with it.
    if (m_settings.pageController)
        m_settings.pageController->jumpToPage(int(current));
    tk::read<QuestionNumberBloc>(this).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = current + 1});
}

void QuestionPage::openTypedAnswer()
{
    // The dialog opens with the answer the field shows now, or with empty text when there is none
    // yet.
    const std::optional<QString> answer = m_typedAnswer ? m_typedAnswer->answer() : std::nullopt;
    showSubjectiveQuestionInputDialog(this, answer.value_or(QString()), m_pageIndex, m_settings.lettersAllowed);
}
