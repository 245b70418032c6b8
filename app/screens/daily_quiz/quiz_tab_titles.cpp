#include "app/screens/daily_quiz/quiz_tab_titles.h"

#include "app/blocs/daily_quiz/daily_quiz_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/daily_quiz/daily_quiz_card.h"
#include "app/screens/daily_quiz/quiz_live_window.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget* quizListView(const QList<QuizTitlesData>& quizzes, const DailyQuizCard::Attempt& attempt)
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("quizList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    for (const QuizTitlesData& quiz : quizzes)
        column->addWidget(new DailyQuizCard(quiz, attempt));
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    return scroll;
}

QWidget* quizListFailure(const QString& message)
{
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("quizListError"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

} // namespace

QuizTabTitles::QuizTabTitles(QString exam, QWidget* parent) : tk::Screen(parent), m_exam(std::move(exam))
{
    setObjectName(QStringLiteral("QuizTabTitles"));
}

bool QuizTabTitles::isOwnList(const DailyQuizState& state) const
{
    return std::visit(
        [this](const auto& shown) {
            using Shown = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Shown, QuizTitlesLoading> || std::is_same_v<Shown, QuizTitlesLoaded> ||
                          std::is_same_v<Shown, NoQuizTitles> || std::is_same_v<Shown, DailyQuizError>)
                return shown.exam == m_exam;
            else
                return false;
        },
        state);
}

QWidget* QuizTabTitles::build()
{
    auto& bloc = tk::read<DailyQuizBloc>(this);
    if (!m_listening) {
        m_listening = true;
        new tk::BlocListener<DailyQuizState>(
            bloc, [this](const DailyQuizState& state) { answerQuestions(state); }, {}, this);
    }
    bloc.add(LoadQuizTitles{.start = QStringLiteral("-1"), .exam = m_exam});
    return new tk::BlocBuilder<DailyQuizState>(
        bloc, [this](const DailyQuizState& state, QWidget*) { return body(state); },
        [this](const DailyQuizState&, const DailyQuizState& next) { return isOwnList(next); });
}

QWidget* QuizTabTitles::body(const DailyQuizState& state)
{
    if (!isOwnList(state))
        return new Offline;
    if (std::holds_alternative<QuizTitlesLoading>(state))
        return new Loading;
    if (const auto* loaded = std::get_if<QuizTitlesLoaded>(&state))
        return quizListView(loaded->quizzes, [this](const QuizTitlesData& quiz) { attempt(quiz); });
    if (std::holds_alternative<NoQuizTitles>(state))
        return new NoData(QStringLiteral("No Quizes"), NoDataScreenType::defaultType);
    return quizListFailure(std::get<DailyQuizError>(state).message);
}

void QuizTabTitles::attempt(const QuizTitlesData& quiz)
{
    if (const std::optional<QString> refusal = quiz_live_window::tapRefusal(quiz, tk::now())) {
        UIHelper::showMessage(this, *refusal);
        return;
    }
    // The dialog goes up as the load is sent, so it is this page's to close
    // whatever else the shared controller reports meanwhile.
    m_pendingQuizId = quiz.id;
    UIHelper::showLoaderDialog(this);
    tk::read<DailyQuizBloc>(this).add(
        LoadQuizQuestions{.start = QStringLiteral("-1"), .pageTitle = quiz.exam, .quiz = quiz});
}

void QuizTabTitles::answerQuestions(const DailyQuizState& state)
{
    if (!m_pendingQuizId)
        return;
    const QString& asked = *m_pendingQuizId;
    const auto* loaded = std::get_if<QuizQuestionsLoaded>(&state);
    const auto* empty = std::get_if<QuizQuestionsNoData>(&state);
    const auto* failed = std::get_if<QuizQuestionsError>(&state);
    const bool answered = (loaded && loaded->quiz.id == asked) || (empty && empty->quizId == asked) ||
                          (failed && !failed->forRank && failed->quizId == asked);
    if (!answered)
        return;
    m_pendingQuizId.reset();
    tk::Navigator::of(this).pop();
    if (empty) {
        UIHelper::showMessage(this, QStringLiteral("No data is available in this quiz !"));
    } else if (failed) {
        UIHelper::showMessage(this, QStringLiteral("Unexpected error occurred while loading the quiz ! "));
    } else {
        moveTo(this, new QuizQuestionsPage({.questions = loaded->questions,
                                            .title = loaded->pageTitle,
                                            .quiz = loaded->quiz,
                                            .showNextSteps = true,
                                            .quizId = loaded->quiz.id}));
    }
}
