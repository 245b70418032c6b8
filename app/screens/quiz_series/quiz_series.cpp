/*
 * Shows the series list of a shared controller and grows it page by page. build() asks for the
 * first page, body() turns a list state into a view, showSeries() brings the rows up to date, and
 * loadMoreNearTheEnd() requests the next page after scrolling, resizing or a fresh layout. The
 * scroll area, its rows and the remembered series describe one list, so they have to be reset
 * together. A tapped card goes through the opening helper, which is given the step that shows a
 * series' tests.
 */
#include "app/screens/quiz_series/quiz_series.h"

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/quiz_series/main_quiz_title.h"
#include "app/screens/quiz_series/quiz_series_card.h"
#include "app/screens/test_series/series_opening.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/test_card_parts.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kQuizSeriesTrailerHeight = 48;

// The controller is shared, so it may pass through states that are not about this list; the
// builder skips those and the current view stays.
bool isQuizSeriesListState(const TestSeriesState& state)
{
    return std::holds_alternative<TestSeriesLoading>(state) || std::holds_alternative<AllTestSeriesNoData>(state) ||
           std::holds_alternative<AllTestSeriesLoaded>(state) ||
           std::holds_alternative<AllTestSeriesLoadingMore>(state);
}

} // namespace

QuizSeries::QuizSeries(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("QuizSeries"));
    m_opening = std::make_unique<SeriesOpening>(
        this, SeriesOpening::Loader::shown, SeriesOpening::Area::app,
        [](const QWidget* context, const TestSeriesData& series, const QString& subjectId) {
            moveTo(context, new MainQuizTitle(test_card::shownValue(series.logo), test_card::shownValue(series.title),
                                              series, subjectId));
        });
}

QuizSeries::~QuizSeries() = default;

QWidget* QuizSeries::build()
{
    auto& bloc = tk::read<TestSeriesBloc>(this);
    bloc.add(LoadAllQuizSeries{});
    auto* content = new tk::BlocBuilder<TestSeriesState>(
        bloc, [this](const TestSeriesState& state, QWidget* current) { return body(state, current); },
        [](const TestSeriesState&, const TestSeriesState& next) { return isQuizSeriesListState(next); });
    return new CustomScaffold({.body = content, .title = m_title});
}

QWidget* QuizSeries::body(const TestSeriesState& state, QWidget* current)
{
    const auto* loaded = std::get_if<AllTestSeriesLoaded>(&state);
    const auto* loadingMore = std::get_if<AllTestSeriesLoadingMore>(&state);
    if (!loaded && !loadingMore) {
        // Another view takes the list's place, so the next list must start with a new scroll area
        // and no remembered rows.
        m_scroll = nullptr;
        m_shown.clear();
        if (std::holds_alternative<AllTestSeriesNoData>(state))
            return new NoData(QStringLiteral("No Quiz Series"), NoDataScreenType::defaultType);
        return new Loading;
    }
    // The list stays the same widget from page to page, so its place in the
    // scroll stays where the user left it.
    if (!m_scroll || current != m_scroll) {
        m_scroll = new QScrollArea;
        m_scroll->setObjectName(QStringLiteral("quizSeriesList"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* rows = new QWidget;
        m_rows = new QVBoxLayout(rows);
        m_rows->setContentsMargins(12, 12, 12, 12);
        m_rows->setSpacing(10);
        // Stays the last item: rows go in at count() - 1, just before it, and it keeps a short
        // list at the top.
        m_rows->addStretch(1);
        m_scroll->setWidget(rows);
        m_shown.clear();
        QScrollBar* bar = m_scroll->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this] { loadMoreNearTheEnd(); });
        // A window made taller may reach the rows' end.
        connect(bar, &QScrollBar::rangeChanged, this, [this] { loadMoreNearTheEnd(); });
    }
    if (loaded)
        showSeries(loaded->testSeries, false, loaded->hasMore);
    else
        showSeries(loadingMore->testSeries, true, true);
    // Once the new rows are laid out: rows shorter than the window leave
    // nothing to scroll, and so no scroll to ask for the next page.
    QTimer::singleShot(0, m_scroll.data(), [this] { loadMoreNearTheEnd(); });
    return m_scroll;
}

// Adds only what is new where it can. With 10 rows shown, a list of 20 that starts with the same
// 10 adds cards 11 to 20; a list with a different start rebuilds them all. The size test comes
// first so that std::equal cannot read past the end of `series`.
void QuizSeries::showSeries(const QList<TestSeriesData>& series, bool loadingMore, bool hasMore)
{
    // A list that does not go on from the rows shown starts them again.
    const bool continues =
        series.size() >= m_shown.size() && std::equal(m_shown.begin(), m_shown.end(), series.begin());
    if (!continues) {
        while (m_rows->count() > 1)
            delete m_rows->takeAt(0)->widget();
        m_shown.clear();
    }
    // Removed before the new cards go in, which would otherwise land below it. If the rows were
    // cleared above, it went with them and the QPointer is null.
    delete m_trailer;
    for (qsizetype at = m_shown.size(); at < series.size(); ++at) {
        const TestSeriesData& one = series.at(at);
        // The tap handler holds its own copy of the series, so it does not depend on the list
        // passed in.
        auto* card = new QuizSeriesCard(test_card::shownValue(one.title), test_card::shownValue(one.logo),
                                        [this, one] { m_opening->open(one); });
        m_rows->insertWidget(m_rows->count() - 1, card);
    }
    m_shown = series;
    if (!hasMore)
        return;
    QWidget* trailer = loadingMore ? static_cast<QWidget*>(new Loading) : new QWidget;
    trailer->setObjectName(loadingMore ? QStringLiteral("quizSeriesLoadingMore") : QStringLiteral("quizSeriesMoreRow"));
    // The empty and the progress row share one height, so the list does not shift when loading
    // starts.
    trailer->setFixedHeight(kQuizSeriesTrailerHeight);
    m_trailer = trailer;
    m_rows->insertWidget(m_rows->count() - 1, trailer);
}

void QuizSeries::loadMoreNearTheEnd()
{
    if (!m_scroll)
        return;
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    // With a maximum of 1500 the request goes out from 1400 on. Rows that all fit give a maximum
    // of 0, which passes as well, so pages keep coming until the window is filled or no more
    // follow.
    if (bar->value() < bar->maximum() - kLoadMoreDistance)
        return;
    auto& bloc = tk::read<TestSeriesBloc>(this);
    // AllTestSeriesLoadingMore does not match here, so scrolling during a load asks for nothing
    // further.
    if (const auto* loaded = std::get_if<AllTestSeriesLoaded>(&bloc.state()); loaded && loaded->hasMore)
        bloc.add(LoadMoreQuizSeries{});
}
