#include "app/main/feature_controllers.h"

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/blocs/test_series/test_series_bloc.h"
#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/blocs/video_timestamp/video_timestamp_bloc.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every screen finds the one instance, in its first state.
TEST(FeatureControllers, TheTestCatalogueAndThePlayersShareOneControllerEach)
{
    const ts::AppWindow app;
    provideFeatureControllers(app.scope());
    auto* first = new QWidget;
    auto* second = new QWidget;
    app.navigator().push(tk::pageRoute(first));
    app.navigator().push(tk::pageRoute(second));

    EXPECT_EQ(&tk::read<TestSeriesBloc>(first), &tk::read<TestSeriesBloc>(second));
    EXPECT_EQ(&tk::read<TestTitleBloc>(first), &tk::read<TestTitleBloc>(second));
    EXPECT_EQ(&tk::read<RecordedPlayerBloc>(first), &tk::read<RecordedPlayerBloc>(second));
    EXPECT_EQ(&tk::read<PdfOnPlayerBloc>(first), &tk::read<PdfOnPlayerBloc>(second));
    EXPECT_EQ(&tk::read<VideoTimestampBloc>(first), &tk::read<VideoTimestampBloc>(second));
    EXPECT_TRUE(std::holds_alternative<TestSeriesInitial>(tk::read<TestSeriesBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<TestTitleInitial>(tk::read<TestTitleBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<RecordedPlayerInitial>(tk::read<RecordedPlayerBloc>(first).state()));
}

} // namespace
