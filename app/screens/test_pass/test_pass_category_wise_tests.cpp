/*
 * Asks the shared test series bloc for the series of one exam or one search text and draws the
 * answers. The constructor makes the view first and sends the request last. A later state must
 * pass isSeriesResult to cause a redraw, and a loaded list then goes through seriesView, which
 * filters it, syncs the push topics and builds the cards.
 */
#include "app/screens/test_pass/test_pass_category_wise_tests.h"

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/test_series/series_fields.h"
#include "app/screens/test_series/series_list_view.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

namespace {

bool isSeriesResult(const TestSeriesState& state)
{
    return std::holds_alternative<AllTestSeriesLoaded>(state) || std::holds_alternative<AllTestSeriesNoData>(state);
}

bool isGiven(const std::optional<QString>& text)
{
    // The presence check comes first, since reading an empty optional is undefined.
    return text && !UIHelper::isStringNOE(*text);
}

} // namespace

TestPassCategorywiseTests::TestPassCategorywiseTests(std::optional<QString> examId, std::optional<QString> search,
                                                     QWidget* parent)
    : QWidget(parent), m_opening(this, SeriesOpening::Loader::shown, SeriesOpening::Area::testPass)
{
    setObjectName(QStringLiteral("TestPassCategorywiseTests"));
    // Goes with the panel: while the catalogue shows no panel, leaving it
    // restores nothing here.
    new tk::WillPopScope(this, []() -> QCoro::Task<bool> {
        restoreBaseUrl();
        co_return true;
    });

    TestSeriesBloc& bloc = tk::read<TestSeriesBloc>(this);
    // Made before the request goes, so its first display is the state it
    // found, not the start of its own load.
    auto* view = new tk::BlocBuilder<TestSeriesState>(
        bloc,
        [this](const TestSeriesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<AllTestSeriesLoaded>(&state); loaded && !loaded->testSeries.isEmpty())
                return seriesView(loaded->testSeries);
            if (std::holds_alternative<AllTestSeriesNoData>(state))
                return new NoData(QStringLiteral("No Test Series"), NoDataScreenType::defaultType);
            // The rebuild condition below does not hold back the first display, so a state of
            // another kind, such as a load under way, can reach this point and gives a spinner.
            return new Loading;
        },
        [](const TestSeriesState&, const TestSeriesState& state) { return isSeriesResult(state); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view);
    // With neither value given nothing is sent, and the panel shows what the shared bloc already
    // holds or later emits for someone else's request.
    if (isGiven(examId) || isGiven(search))
        bloc.add(LoadTestPassTests{.start = QStringLiteral("-1"), .examId = examId, .search = search});
}

TestPassCategorywiseTests::~TestPassCategorywiseTests() = default;

QWidget* TestPassCategorywiseTests::seriesView(const QList<TestSeriesData>& series)
{
    // The filter runs once and its result feeds both the topics and the cards, so the
    // subscriptions match the series on screen.
    const QList<TestSeriesData> shown = series_fields::forSaleWithTests(series);
    // The group follows the list last shown: topics of series gone from it
    // are dropped.
    tk::detach(NotificationHelper::syncTopicSubscriptions(series_fields::topics(shown, true),
                                                          local_repo_keys::kTestPassSlugsList));
    return seriesCardList(shown, m_opening);
}
