/*
 * Drives four list screens from one base class and a Rules record for each. build() sends the
 * cache and network events and hangs a BlocBuilder on the bloc; listArea() turns a state into a
 * spinner, a message or a list, and shownList() filters the list, then stores it after the frame.
 * The bloc is shared, so loadedOf and isNoData are what keep a screen from drawing another
 * screen's list. The subclasses add only their rules and the frame around the area.
 */
#include "app/screens/test_series/test_series_lists.h"

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/ui_helper_lists.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/series_fields.h"
#include "app/screens/test_series/series_list_view.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/post_frame_callback.h"

// The factories below fill this with designated initialisers, which C++ accepts only in
// declaration order: a field moved here has to move in each of them too.
struct TestSeriesList::Rules {
    using Store = LocalRepo::Persisted (LocalRepo::*)(const QList<TestSeriesData>&) const;
    // ofShown takes the topics of the filtered list and syncs them after the frame; ofAll takes
    // those of the whole loaded list at once, shown or not; none leaves the subscriptions alone.
    enum class Topics { none, ofShown, ofAll };
    // What a screen shows while it has no list: the spinner, or (the live
    // list) the offline panel.
    enum class Waiting { spinner, offline };

    TestSeriesEvent cacheEvent;
    // Sent by build(), and again by listArea() when a loaded list turns out empty.
    TestSeriesEvent networkEvent;
    // The kind's list in `state`, or null for any other state.
    const QList<TestSeriesData>* (*loadedOf)(const TestSeriesState& state);
    // Tells the kind's own "no data" state, which shows emptyText. A loaded list with no entries
    // is a different case and shows the waiting view.
    bool (*isNoData)(const TestSeriesState& state);
    // Whether the start of a load draws the list area again.
    bool redrawsOnLoading;
    // The readable series of the list that pass the screen's filters.
    QList<TestSeriesData> (*shown)(const QList<TestSeriesData>& series);
    // A pointer to the LocalRepo setter for this kind. It receives the list as loaded, before the
    // filter.
    Store store;
    Topics topics;
    QString topicGroup;
    QString emptyText;
    Waiting waiting;
    // Whether a failure the screen first sees is shown with its text.
    bool showsError;
};

namespace {

// The pointer leads into the state itself and is good only while that state lives, so callers use
// it at once or copy the list.
template<typename Loaded>
const QList<TestSeriesData>* listOf(const TestSeriesState& state)
{
    const auto* loaded = std::get_if<Loaded>(&state);
    return loaded ? &loaded->testSeries : nullptr;
}

template<typename NoDataState>
bool holds(const TestSeriesState& state)
{
    return std::holds_alternative<NoDataState>(state);
}

QList<TestSeriesData> withTests(const QList<TestSeriesData>& series)
{
    return UIHelper::filterTestSeries(series_fields::readable(series, {}));
}

QList<TestSeriesData> withObjectiveTests(const QList<TestSeriesData>& series)
{
    return series_fields::withObjectiveTests(series_fields::readable(series, {.pdfCount = false}));
}

// Detached: the list is drawn without waiting for the sync, and its outcome does not reach the
// screen.
void syncTopics(const QList<TestSeriesData>& series, const QString& group, bool byOwnership)
{
    tk::detach(NotificationHelper::syncTopicSubscriptions(series_fields::topics(series, byOwnership), group));
}

using R = TestSeriesList::Rules;

R allTestSeriesRules()
{
    return {.cacheEvent = LoadAllTestSeriesCache{},
            .networkEvent = LoadAllTestSeries{.start = QStringLiteral("-1")},
            .loadedOf = &listOf<AllTestSeriesLoaded>,
            .isNoData = &holds<AllTestSeriesNoData>,
            .redrawsOnLoading = false,
            .shown = &series_fields::forSaleWithTests,
            .store = &LocalRepo::setAllTestSeries,
            .topics = R::Topics::ofShown,
            .topicGroup = local_repo_keys::kAllTestsSlugsList,
            .emptyText = QStringLiteral("No Test Series"),
            .waiting = R::Waiting::spinner,
            .showsError = false};
}

// With ofAll, an owned series that withTests() hides still has its topic synced.
R myTestSeriesRules()
{
    return {.cacheEvent = LoadMyTestSeriesCache{},
            .networkEvent = LoadMyTestSeries{},
            .loadedOf = &listOf<MyTestSeriesLoaded>,
            .isNoData = &holds<MyTestSeriesNoData>,
            .redrawsOnLoading = false,
            .shown = &withTests,
            .store = &LocalRepo::setMyTestSeries,
            .topics = R::Topics::ofAll,
            .topicGroup = local_repo_keys::kMyTestsSlugsList,
            .emptyText = QStringLiteral("No purchased test series"),
            .waiting = R::Waiting::spinner,
            .showsError = false};
}

// The title serves only the empty text: "Live Tests" gives "No Live Tests".
R liveTestSeriesRules(const QString& title)
{
    return {.cacheEvent = LoadLiveTestSeriesCache{},
            .networkEvent = LoadLiveTestSeries{.start = QStringLiteral("0")},
            .loadedOf = &listOf<LiveTestSeriesLoaded>,
            .isNoData = &holds<LiveTestSeriesNoData>,
            .redrawsOnLoading = true,
            .shown = &withTests,
            .store = &LocalRepo::setLiveTestSeries,
            .topics = R::Topics::none,
            .topicGroup = {},
            .emptyText = QStringLiteral("No ") + title,
            .waiting = R::Waiting::offline,
            .showsError = false};
}

// Of the four records, only this one shows a failure's text.
R previousYearRules()
{
    return {.cacheEvent = LoadPreviousYearPapersCache{},
            .networkEvent = LoadPreviousYearPapers{.start = QStringLiteral("-1")},
            .loadedOf = &listOf<PreviousYearLoaded>,
            .isNoData = &holds<PreviousYearNoData>,
            .redrawsOnLoading = true,
            .shown = &withObjectiveTests,
            .store = &LocalRepo::setPreviousYearPapers,
            .topics = R::Topics::none,
            .topicGroup = {},
            .emptyText = QStringLiteral("No tests"),
            .waiting = R::Waiting::spinner,
            .showsError = true};
}

} // namespace

TestSeriesList::TestSeriesList(Rules rules, QWidget* parent)
    : tk::Screen(parent),
      m_rules(std::make_unique<const Rules>(std::move(rules))),
      m_opening(this, SeriesOpening::Loader::shown)
{}

// Defined here because Rules is complete only in this file, and unique_ptr needs the full type to
// delete it.
TestSeriesList::~TestSeriesList() = default;

QWidget* TestSeriesList::build()
{
    TestSeriesBloc& bloc = tk::read<TestSeriesBloc>(this);
    // The cache event goes first. In the other order the stored list could arrive after the
    // server's and cover the newer one.
    bloc.add(m_rules->cacheEvent);
    bloc.add(m_rules->networkEvent);
    const Rules& rules = *m_rules;
    auto* area = new tk::BlocBuilder<TestSeriesState>(
        bloc, [this](const TestSeriesState& state, QWidget*) { return listArea(state); },
        [&rules](const TestSeriesState&, const TestSeriesState& state) {
            return rules.loadedOf(state) || rules.isNoData(state) ||
                   (rules.redrawsOnLoading && std::holds_alternative<TestSeriesLoading>(state));
        });
    // frame() is virtual, and PreviousYear reads its title there, so build() must not run before
    // the subclass is constructed.
    return frame(area);
}

QWidget* TestSeriesList::listArea(const TestSeriesState& state)
{
    const auto waitingView = [this]() -> QWidget* {
        if (m_rules->waiting == Rules::Waiting::offline)
            return new Offline;
        return new Loading;
    };
    // A running load shows the spinner even where the waiting view is the offline panel; that
    // panel is left for an empty list or a state that belongs to no case below.
    if (std::holds_alternative<TestSeriesLoading>(state))
        return new Loading;
    if (const QList<TestSeriesData>* series = m_rules->loadedOf(state)) {
        // Stands before the empty check, so the topics are synced for an empty list as well.
        if (m_rules->topics == Rules::Topics::ofAll)
            syncTopics(*series, m_rules->topicGroup, false);
        if (series->isEmpty()) {
            // Only a list never stored reads empty: the server is asked again.
            tk::read<TestSeriesBloc>(this).add(m_rules->networkEvent);
            return waitingView();
        }
        return shownList(*series);
    }
    if (m_rules->isNoData(state))
        return new NoData(m_rules->emptyText, NoDataScreenType::defaultType);
    if (const auto* error = std::get_if<TestSeriesError>(&state); error && m_rules->showsError)
        return course_widgets::centredText(error->message);
    // Reached by a failure on a screen that does not show its text, and by another list's state
    // found in the shared bloc at the first draw.
    return waitingView();
}

// Of five loaded series with three passing the filter, three are drawn and give their topics under
// ofShown, but all five are stored, so the cached list can be filtered afresh next time.
QWidget* TestSeriesList::shownList(const QList<TestSeriesData>& series)
{
    const QList<TestSeriesData> shown = m_rules->shown(series);
    // Storing the list and syncing its topics are not waited for: they go
    // right after the list's first frame, which they would only hold up.
    QStringList topics;
    if (m_rules->topics == Rules::Topics::ofShown)
        topics = series_fields::topics(shown, true);
    // The lists are captured by value, because `series` refers into a bloc state that may have
    // been replaced by the time the callback runs.
    tk::addPostFrameCallback(this, [rules = m_rules.get(), series, topics] {
        (void)(LocalRepo().*rules->store)(series);
        if (rules->topics == Rules::Topics::ofShown)
            tk::detach(NotificationHelper::syncTopicSubscriptions(topics, rules->topicGroup));
    });
    return seriesCardList(shown, m_opening);
}

AllTestSeries::AllTestSeries(QWidget* parent) : TestSeriesList(allTestSeriesRules(), parent)
{
    setObjectName(QStringLiteral("AllTestSeries"));
}

QWidget* AllTestSeries::frame(QWidget* listArea)
{
    return new CustomScaffold({.body = listArea, .title = QStringLiteral("Tests")});
}

MyTestSeries::MyTestSeries(QWidget* parent) : TestSeriesList(myTestSeriesRules(), parent)
{
    setObjectName(QStringLiteral("MyTestSeries"));
    // Done in the constructor, so the API root is back before build() sends the server event.
    restoreBaseUrl();
}

QWidget* MyTestSeries::frame(QWidget* listArea)
{
    return listArea;
}

LiveTestSeries::LiveTestSeries(QString title, QWidget* parent) : TestSeriesList(liveTestSeriesRules(title), parent)
{
    setObjectName(QStringLiteral("LiveTestSeries"));
}

QWidget* LiveTestSeries::frame(QWidget* listArea)
{
    return new CustomScaffold({.body = listArea, .title = QString()});
}

PreviousYear::PreviousYear(QString title, QWidget* parent)
    : TestSeriesList(previousYearRules(), parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("PreviousYear"));
}

QWidget* PreviousYear::frame(QWidget* listArea)
{
    // A blank title returns the bare list, which lets the page sit inside another screen without a
    // second app bar.
    if (UIHelper::isStringNOE(m_title))
        return listArea;
    return new CustomScaffold({.body = listArea, .title = m_title});
}

TestSeriesWithTab::TestSeriesWithTab(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("TestSeriesWithTab"));
}

QWidget* TestSeriesWithTab::build()
{
    // The nested screen brings its own frame, events and rules, so this one adds no scaffold
    // around it.
    return new AllTestSeries;
}
