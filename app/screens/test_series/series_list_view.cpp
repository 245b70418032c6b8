/*
 * Gives CustomListBuilder a callback that makes the card for an index, wrapped in a tap area that
 * passes the series to the opening. The callback holds its own copy of the series, so the caller's
 * list may go away, but it holds the opening by reference.
 */
#include "app/screens/test_series/series_list_view.h"

#include "app/helpers/style_helper.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/series_fields.h"
#include "app/screens/test_series/series_opening.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/tappable_card.h"

#include <QVBoxLayout>

QWidget* seriesCardList(const QList<TestSeriesData>& series, SeriesOpening& opening)
{
    return new CustomListBuilder(series, [series, &opening](int index) -> QWidget* {
        const TestSeriesData& one = series.at(index);
        const std::optional<series_fields::Shown> shown = series_fields::shown(one);
        if (!shown)
            return nullptr;
        // The tap handler captures a copy of the series, so it does not depend on the list that
        // `one` refers into.
        auto* tapArea = new TappableCard([&opening, one] { opening.open(one); });
        auto* layout = new QVBoxLayout(tapArea);
        layout->setContentsMargins(10, 5, 10, 5);
        layout->addWidget(StyleHelper::getTestSeriesCard(shown->id, shown->logo, shown->title, opening.isTestPass()));
        return tapArea;
    });
}
