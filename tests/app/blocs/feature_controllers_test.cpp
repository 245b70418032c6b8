#include "app/main/feature_controllers.h"

#include "app/blocs/bonus_episodes/bonus_episodes_cubit.h"
#include "app/blocs/cart/cart_bloc.h"
#include "app/blocs/download_test/download_test_cubit.h"
#include "app/blocs/live_test_titles/live_test_titles_bloc.h"
#include "app/blocs/mock_test/mock_test_bloc.h"
#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/blocs/test_series/test_series_bloc.h"
#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/blocs/video_shorts/video_shorts_bloc.h"
#include "app/blocs/video_timestamp/video_timestamp_bloc.h"
#include "app/blocs/webinar/webinar_bloc.h"
#include "app/blocs/zoom/zoom_bloc.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The app's controllers under two pages of its navigator.
class FeatureControllers : public ::testing::Test {
protected:
    void SetUp() override
    {
        provideFeatureControllers(app.scope());
        app.navigator().push(tk::pageRoute(first));
        app.navigator().push(tk::pageRoute(second));
    }

    const ts::AppWindow app;
    QWidget* first = new QWidget;
    QWidget* second = new QWidget;
};

// Every screen finds the one instance, in its first state.
TEST_F(FeatureControllers, TheTestCatalogueAndThePlayersShareOneControllerEach)
{
    EXPECT_EQ(&tk::read<TestSeriesBloc>(first), &tk::read<TestSeriesBloc>(second));
    EXPECT_EQ(&tk::read<TestTitleBloc>(first), &tk::read<TestTitleBloc>(second));
    EXPECT_EQ(&tk::read<RecordedPlayerBloc>(first), &tk::read<RecordedPlayerBloc>(second));
    EXPECT_EQ(&tk::read<PdfOnPlayerBloc>(first), &tk::read<PdfOnPlayerBloc>(second));
    EXPECT_EQ(&tk::read<VideoTimestampBloc>(first), &tk::read<VideoTimestampBloc>(second));
    EXPECT_TRUE(std::holds_alternative<TestSeriesInitial>(tk::read<TestSeriesBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<TestTitleInitial>(tk::read<TestTitleBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<RecordedPlayerInitial>(tk::read<RecordedPlayerBloc>(first).state()));
}

// The shorts feed, the bonus episodes and the dormant test controllers are
// registered at the root too.
TEST_F(FeatureControllers, TheShortsBonusAndDormantControllersAreShared)
{
    EXPECT_EQ(&tk::read<VideoShortsBloc>(first), &tk::read<VideoShortsBloc>(second));
    EXPECT_EQ(&tk::read<BonusEpisodesCubit>(first), &tk::read<BonusEpisodesCubit>(second));
    EXPECT_EQ(&tk::read<LiveTestTitlesBloc>(first), &tk::read<LiveTestTitlesBloc>(second));
    EXPECT_EQ(&tk::read<MockTestBloc>(first), &tk::read<MockTestBloc>(second));
    EXPECT_EQ(&tk::read<DownloadTestCubit>(first), &tk::read<DownloadTestCubit>(second));
    EXPECT_TRUE(std::holds_alternative<VideoShortsInitial>(tk::read<VideoShortsBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<BonusEpisodesInitial>(tk::read<BonusEpisodesCubit>(first).state()));
}

// The OMR attempt and its countdown are registered at the root and share the
// seconds per question.
TEST_F(FeatureControllers, TheOmrAttemptAndItsCountdownAreShared)
{
    EXPECT_EQ(&tk::read<OmrTestTimerBloc>(first), &tk::read<OmrTestTimerBloc>(second));
    EXPECT_EQ(&tk::read<OmrTestBloc>(first), &tk::read<OmrTestBloc>(second));
    EXPECT_EQ(&tk::read<OmrTestTimerBloc>(first).questionTimes(), &tk::read<OmrQuestionTimes>(second));
    EXPECT_TRUE(std::holds_alternative<OmrTestInitial>(tk::read<OmrTestBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<OmrTestTimerInitial>(tk::read<OmrTestTimerBloc>(first).state()));
}

// The live classes' webinar and meeting controllers are registered at the
// root, in their first states.
TEST_F(FeatureControllers, TheWebinarAndMeetingControllersAreShared)
{
    EXPECT_EQ(&tk::read<WebinarBloc>(first), &tk::read<WebinarBloc>(second));
    EXPECT_EQ(&tk::read<ZoomBloc>(first), &tk::read<ZoomBloc>(second));
    EXPECT_TRUE(std::holds_alternative<WebinarInitial>(tk::read<WebinarBloc>(first).state()));
    EXPECT_TRUE(std::holds_alternative<ZoomInitial>(tk::read<ZoomBloc>(first).state()));
}

// The cart's controller is registered at the root and stays in its first
// state: nothing sends it an event.
TEST_F(FeatureControllers, TheCartControllerIsSharedAndStaysInitial)
{
    EXPECT_EQ(&tk::read<CartBloc>(first), &tk::read<CartBloc>(second));
    EXPECT_EQ(tk::read<CartBloc>(first).state(), CartState(CartInitial{}));
}

} // namespace
