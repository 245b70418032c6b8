#include "app/screens/overview_quiz/quiz_overview.h"

#include "app/blocs/daily_quiz/daily_quiz_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/app_colors.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/overview_quiz/quiz_score.h"
#include "app/screens/quiz_solutions/quiz_solutions.h"
#include "app/ui/loading.h"
#include "app/ui/offline_text.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kOverviewPictureSide = 100;

QLabel* overviewLine(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

} // namespace

QuizOverview::QuizOverview(Inputs inputs, QWidget* parent)
    : tk::Screen(parent), m_inputs(std::move(inputs)), m_score(quizScore(m_inputs.answers))
{
    setObjectName(QStringLiteral("QuizOverview"));
}

bool QuizOverview::answersRank(const DailyQuizState& state) const
{
    if (const auto* loading = std::get_if<QuizRankLoading>(&state))
        return loading->quizId == m_inputs.quizId;
    if (const auto* loaded = std::get_if<QuizRankLoaded>(&state))
        return loaded->quizId == m_inputs.quizId;
    if (const auto* failed = std::get_if<QuizQuestionsError>(&state))
        return failed->forRank && failed->quizId == m_inputs.quizId;
    return false;
}

QWidget* QuizOverview::build()
{
    auto& bloc = tk::read<DailyQuizBloc>(this);
    // The rank of the answers given: each pick counts as one mark.
    bloc.add(LoadQuizRank{.marks = QString::number(m_inputs.answers.size()),
                          .maxMarks = m_inputs.questionCount,
                          .quizId = m_inputs.quizId});
    // Only the answers to this overview's own request change it; other
    // screens' loads on the shared controller leave the result standing.
    auto* content = new tk::BlocBuilder<DailyQuizState>(
        bloc, [this](const DailyQuizState& state, QWidget*) { return body(state); },
        [this](const DailyQuizState&, const DailyQuizState& next) { return answersRank(next); });
    return new CustomScaffold(
        {.body = content, .backgroundColor = AppColors::bgColor, .title = QStringLiteral("Overview")});
}

QWidget* QuizOverview::body(const DailyQuizState& state)
{
    if (std::holds_alternative<QuizRankLoading>(state))
        return new Loading;
    if (const auto* loaded = std::get_if<QuizRankLoaded>(&state); loaded && loaded->quizId == m_inputs.quizId)
        return result(loaded->rank);
    return new Offline;
}

QWidget* QuizOverview::result(const QuizRankData& rank)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("quizOverviewPanel"));
    panel->setStyleSheet(QStringLiteral("#quizOverviewPanel { background: white; border-radius: 10px; }"));
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(16, 20, 16, 20);
    lines->setSpacing(12);
    QLabel* picture = pictureOrIconLabel(AssetHelper::quizOverview(), kOverviewPictureSide, listActionIconColor());
    picture->setFixedSize(kOverviewPictureSide, kOverviewPictureSide);
    lines->addWidget(picture, 0, Qt::AlignHCenter);
    lines->addWidget(overviewLine(QStringLiteral("You can do better"), {.fontSize = 18, .fontWeight = 700}));
    lines->addWidget(overviewLine(QStringLiteral("Your Score:") + m_score + u'/' + m_inputs.questionCount,
                                  {.fontSize = 16, .fontWeight = 600}));
    lines->addWidget(
        overviewLine(QStringLiteral("Your Rank:") + QString::number(rank.rank) + u'/' + QString::number(rank.total),
                     {.fontSize = 16, .fontWeight = 600}));
    if (!m_inputs.quiz || m_inputs.quiz->showSolutions.value_or(QString()) == u"1") {
        lines->addWidget(
            new PrimaryButton({.onPressed = [this] { moveTo(this, new QuizSolutions(m_inputs.questions)); },
                               .title = QStringLiteral("View Solutions")}));
    }
    column->addWidget(panel);
    column->addStretch(1);
    if (m_inputs.showNextSteps)
        column->addWidget(nextSteps());
    return page;
}

QWidget* QuizOverview::nextSteps()
{
    auto* steps = new QWidget;
    auto* row = new QHBoxLayout(steps);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(12);
    row->addWidget(
        new SecondaryButton({.onPressed = [this] { tk::Navigator::of(this).pop(); }, .title = QStringLiteral("Home")}));
    row->addWidget(new PrimaryButton(
        {.onPressed =
             [this] {
                 moveTo(this, ScreenFactories::shared().make({ScreenId::DailyQuiz, {QStringLiteral("Daily Quiz")}}),
                        {.pushReplacement = true});
             },
         .title = QStringLiteral("Take another quiz")}));
    return steps;
}
