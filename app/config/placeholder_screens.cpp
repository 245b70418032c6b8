#include "app/config/placeholder_screens.h"

#include "app/config/placeholder_screen.h"
#include "app/config/screen_factories.h"

namespace {

// Every screen and card still shown as a placeholder, in one list so they are
// easy to count and to replace.
constexpr ScreenId kPlaceholderScreens[] = {
    // Home, navigation and its tables.
    ScreenId::Dashboard,
    ScreenId::Home,
    ScreenId::FilterFolderCoursesScreen,
    ScreenId::MyZone,
    ScreenId::ChatScreen,
    ScreenId::Downloads,
    ScreenId::DoravUvezo,
    ScreenId::Discussion,
    ScreenId::VideoTimetable,
    ScreenId::StudentReport,
    ScreenId::MyPurchases,
    ScreenId::AppCategoriesScreen,
    ScreenId::Setting,
    ScreenId::Search,
    ScreenId::NavDrawer,
    ScreenId::QuickLinkCard,
    // Opening screens and sign-in.
    ScreenId::Opening,
    ScreenId::OtpSignUp,
    ScreenId::VarnokelOtpSignUpRegistration,
    // Course catalogue, folder courses and their content.
    ScreenId::MyCourseCard,
    ScreenId::FolderLevelCourseTile,
    ScreenId::HobvarinFolderLevelCourseTile,
    ScreenId::OrlenbyFolderLevelCourseTile,
    ScreenId::SubFolderContentScreen,
    ScreenId::HobvarinSubFolderContentScreen,
    ScreenId::FolderLevelCourseOverViewScreen,
    ScreenId::HobvarinFolderCourseOverview,
    ScreenId::FolderCourseContentTile,
    ScreenId::SubFolderContentTile,
    ScreenId::CourseRecordedVideoCard,
    ScreenId::LiveUpcomingCard,
    ScreenId::LiveUpcomingCardNew,
    ScreenId::CaddowmereLiveUpcomingCard,
    ScreenId::OrlenbyLiveUpcomingCard,
    ScreenId::YoutubeCard,
    ScreenId::OrlenbyYoutubeCard,
    // Video playback.
    ScreenId::ConnectYouTubeWidget,
    ScreenId::WendlecrowVideoDisclaimerScreen,
    // Tests.
    ScreenId::TestSeriesCard,
    // Checkout.
    ScreenId::WendlecrowPostPaymentCongratulationsScreen,
    ScreenId::PostPaymentTelegramLinkDialog,
    // Chat, downloads and store.
    ScreenId::GroupChatRoomCard,
    ScreenId::DownloadTile,
    ScreenId::OrlenbyDownloadsCard,
    ScreenId::StoreCard,
    ScreenId::OrlenbyStoreCard,
    // Screens that app links open.
    ScreenId::FolderLevelCoursesScreen,
    ScreenId::FolderCourseById,
    ScreenId::AllTestSeries,
    ScreenId::DailyQuiz,
    ScreenId::EBooks,
    ScreenId::Syllabus,
    ScreenId::Notes,
    ScreenId::Notes2,
    ScreenId::ExternalBooks,
    ScreenId::Store,
    ScreenId::LiveClassRedirectionScreen,
    // Screens that notification taps open.
    ScreenId::CourseDetails,
    ScreenId::TestSeriesById,
    ScreenId::PlayerOneYoutube,
    ScreenId::GroupChatByIdScreen,
    ScreenId::Feed,
};

} // namespace

void addPlaceholderScreens(ScreenFactories& factories)
{
    for (const ScreenId id : kPlaceholderScreens) {
        factories.add(id, [](const ScreenRequest& spec) { return new PlaceholderScreen(screenName(spec.id)); });
    }
}
