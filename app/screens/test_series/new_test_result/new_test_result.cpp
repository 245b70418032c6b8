/*
 * Builds the result page from data held since construction and adds the analysis cards when the
 * bloc delivers them. build() requests the analysis once and hands the bloc's states to a builder,
 * which shows either a spinner or a scrolling column. body() makes that column with fixed parts
 * above and below an empty slot, and showAnalysis() fills or clears only the slot. The loading and
 * no-data states also set m_webView, which body() reads when it creates the answer summary, so the
 * flag has to be stored before body() runs.
 */
#include "app/screens/test_series/new_test_result/new_test_result.h"

#include "app/blocs/test_result/test_result_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/new_test_result/answer_summary.h"
#include "app/screens/test_series/new_test_result/compare_with_toppers.h"
#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/question_stats.h"
#include "app/screens/test_series/new_test_result/rank_predictor.h"
#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/new_test_result/section_wise_stats.h"
#include "app/screens/test_series/new_test_result/time_stats.h"
#include "app/screens/test_series/new_test_result/top_scorers.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/no_data.h"
#include "app/ui/pop_on_tap.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/child_slot.h"
#include "toolkit/widgets/reuse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kBlueBandHeight = 300;
constexpr int kTopScorersOnCard = 3;
constexpr MaterialIcon kNewResultBackIcon{0xe5c4};

// Null becomes an empty string here before the printed form is asked for, so the id, the title and
// the solutions switch all treat a null as empty text.
QString newResultText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

// The app bar: the test's title in white on blue, a white back arrow, no
// shadow.
QWidget* newResultAppBar(const QString& title)
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("newTestResultAppBar"));
    fillBackground(bar, tk::toQColor(ResultColors::blue));
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 16, 0);
    auto* back = new PopOnTap;
    back->setObjectName(QStringLiteral("newTestResultBack"));
    back->setFixedSize(48, 48);
    auto* backLayout = new QVBoxLayout(back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(new MaterialIconView(kNewResultBackIcon, 24, Qt::white), 0, Qt::AlignCenter);
    row->addWidget(back);
    QLabel* heading = resultText(title, {.color = tk::Color(0xFFFFFFFF), .fontSize = 20, .fontWeight = 500},
                                 Qt::AlignLeft | Qt::AlignVCenter, false);
    heading->setObjectName(QStringLiteral("newTestResultTitle"));
    row->addWidget(heading, 1);
    return bar;
}

// A blue band of 300 pixels across the top, which the first card lies over.
class BlueBand final : public QWidget {
protected:
    // Only the top 300 pixels are filled: if the card inside makes the band 450 high, the lower
    // 150 keep the column's white. A shorter band is blue over its whole height.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), std::min(height(), kBlueBandHeight)), tk::toQColor(ResultColors::blue));
    }
};

// The scrolling column of the screen, with a place for the analysis cards
// that follows the controller's states without making the rest again.
class NewResultColumn final : public QScrollArea {
public:
    // Takes over the three widgets through the layout and keeps a pointer to the slot, which lives
    // as long as the content. The layout is filled before setWidget(), because a scroll area
    // expects its widget to have its layout by then.
    NewResultColumn(QWidget* fixedTop, tk::ChildSlot* analysis, QWidget* fixedFoot)
    {
        setObjectName(QStringLiteral("newTestResultColumn"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        auto* content = new QWidget;
        fillBackground(content, Qt::white);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(fixedTop);
        column->addWidget(analysis);
        column->addWidget(fixedFoot);
        column->addStretch(1);
        setWidget(content);
        m_analysis = analysis;
    }

    // Touches nothing but the slot, so the cards above and below keep their widgets and the scroll
    // area stays the same object. Each call with a loaded state makes new cards, which puts the
    // rank ruler back at its starting mark; any other state leaves the slot without a child.
    void showAnalysis(const TestResultState& state, const OverviewEntity& overview)
    {
        const auto* loaded = std::get_if<TestResultLoaded>(&state);
        if (!loaded) {
            m_analysis->setChild(nullptr);
            return;
        }
        auto* cards = new QWidget;
        cards->setObjectName(QStringLiteral("newTestResultAnalysis"));
        auto* column = new QVBoxLayout(cards);
        column->setContentsMargins(12, 12, 12, 0);
        column->addWidget(new MarkDistribution(loaded->analysis.marksDistData));
        column->addWidget(new RankPredictor(loaded->analysis.rankPredictor));
        column->addWidget(new CompareWithToppers(loaded->analysis.compare, overview));
        m_analysis->setChild(cards);
    }

private:
    tk::ChildSlot* m_analysis;
};

} // namespace

// Defined here so that the header needs only a forward declaration of TestHelper. Both members are
// copies or moved values owned by the screen, which lets later builds and button presses read
// them.
struct NewTestResult::Held {
    Inputs inputs;
    TestHelper result;
};

NewTestResult::NewTestResult(Inputs inputs, const TestHelper& result, QWidget* parent)
    : tk::Screen(parent), m_held(std::make_unique<Held>(Held{std::move(inputs), result}))
{
    setObjectName(QStringLiteral("NewTestResult"));
}

// Defaulted here and not in the header, because unique_ptr can destroy Held only where the type is
// complete.
NewTestResult::~NewTestResult() = default;

QWidget* NewTestResult::build()
{
    TestResultBloc& bloc = tk::read<TestResultBloc>(this);
    // Once per screen: a later build of the page must not ask again.
    if (!m_loadSent) {
        m_loadSent = true;
        bloc.add(LoadTestResult{newResultText(m_held->inputs.test.id)});
    }
    // The builder receives the widget now on show and returns the one to show next; returning the
    // same widget keeps it in place.
    auto* states = new tk::BlocBuilder(bloc, [this](const TestResultState& state, QWidget* current) -> QWidget* {
        if (const auto* loading = std::get_if<TestResultLoading>(&state)) {
            // Stored while the spinner shows, so that a column made for the next state already
            // finds the new value.
            m_webView = loading->webViewInTest;
            return tk::reuse<Loading>(current);
        }
        // Has to precede the body() call below, which copies the flag into the answer summary. A
        // column that is already on show is not rebuilt for a changed flag.
        if (const auto* noData = std::get_if<NoTestResultDataLoaded>(&state))
            m_webView = noData->webViewInTest;
        // The cast gives null on the first state and after a spinner, and then a whole new column
        // is made. From one non-loading state to the next, the existing column is kept and only
        // its analysis changes.
        auto* column = dynamic_cast<NewResultColumn*>(current);
        if (!column)
            column = static_cast<NewResultColumn*>(body());
        column->showAnalysis(state, m_held->inputs.overview);
        return column;
    });
    return new CustomScaffold({.body = states, .appBar = newResultAppBar(newResultText(m_held->inputs.test.title))});
}

// The return type is QWidget, but the object must be a NewResultColumn, since the builder in
// build() casts it without a check.
QWidget* NewTestResult::body()
{
    const Inputs& inputs = m_held->inputs;
    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* band = new BlueBand;
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(12, 16, 12, 0);
    // The rank is passed as a pointer into the held inputs, or as null when the test has none, and
    // QuestionStats leaves out its rank tiles accordingly.
    bandLayout->addWidget(new QuestionStats(inputs.overview, inputs.rank ? &*inputs.rank : nullptr, inputs.test));
    column->addWidget(band);
    auto* cards = new QVBoxLayout;
    cards->setContentsMargins(12, 0, 12, 0);
    cards->setSpacing(12);
    cards->addWidget(new TimeStats(inputs.overview));
    // With no scorers there is no card at all, so the layout gets neither an empty frame nor an
    // extra gap.
    if (QWidget* scorers = topScorerCard())
        cards->addWidget(scorers);
    cards->addSpacing(30);
    cards->addWidget(resultCardHeading(QStringLiteral("Section wise stats"), false));
    cards->addWidget(sectionCards());
    column->addLayout(cards);

    auto* foot = new QWidget;
    auto* footColumn = new QVBoxLayout(foot);
    footColumn->setContentsMargins(12, 40, 12, 40);
    // Only a value that prints as "0" hides the summary. A null switch gives empty text, which
    // differs from "0", so the summary is shown.
    if (newResultText(inputs.test.showSolutions) != u"0") {
        footColumn->addWidget(new AnswerSummary(
            m_held->result, {.solutions = inputs.solutions,
                             .translationSolutions = inputs.translationSolutions,
                             .webView = m_webView,
                             .test = inputs.test,
                             .showAll = FlavorConfig::instance().showAllTabInTestResult.value_or(false)}));
    }
    return new NewResultColumn(top, new tk::ChildSlot, foot);
}

QWidget* NewTestResult::topScorerCard()
{
    const QList<TopScorersModel>& scorers = m_held->inputs.topScorers;
    if (scorers.isEmpty())
        return nullptr;
    auto* card = new ResultCard(12, 3);
    card->setObjectName(QStringLiteral("topScorerCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(8, 14, 8, 10);
    column->setSpacing(10);
    column->addWidget(resultCardHeading(QStringLiteral("Top Scorers")));
    column->addWidget(new TopScorers({.scorers = scorers, .maxItems = kTopScorersOnCard}));
    // The button's callback holds a guarded pointer, which turns null when the screen is
    // destroyed, so a late press does nothing.
    const QPointer<NewTestResult> self(this);
    auto* seeMore = new ResultPillButton(QStringLiteral("See More"),
                                         {.fill = tk::toQColor(ResultColors::lightBlue),
                                          .textColor = tk::toQColor(ResultColors::blue),
                                          .fontSize = 16,
                                          .fontWeight = 600,
                                          .padding = QMargins(12, 10, 12, 10)},
                                         [self] {
                                             if (self)
                                                 self->showAllTopScorers();
                                         });
    seeMore->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(seeMore);
    return card;
}

void NewTestResult::showAllTopScorers()
{
    // Passes the complete list without the limit of three that the card sets.
    moveTo(this, new TopScorers({.scorers = m_held->inputs.topScorers, .fullScreen = true}));
}

QWidget* NewTestResult::sectionCards() const
{
    // An overview without sections gets a notice in place of the list, so the heading above it
    // never stands over an empty space.
    const QList<SectionOverviewEntity>& sections = m_held->inputs.overview.sectionOverviewEntityList;
    if (sections.isEmpty())
        return new NoData(QStringLiteral("No Section data available"), NoDataScreenType::defaultType);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const SectionOverviewEntity& section : sections)
        column->addWidget(new SectionWiseStats(section));
    return list;
}
