#include "app/config/placeholder_screens.h"

#include "app/config/placeholder_screen.h"
#include "app/config/screen_factories.h"

namespace {

// Every screen and card still shown as a placeholder, in one list so they are
// easy to count and to replace.
constexpr ScreenId kPlaceholderScreens[] = {
    // Home, navigation and its tables.
    ScreenId::MyZone,
    ScreenId::ChatScreen,
    ScreenId::Downloads,
    ScreenId::DoravUvezo,
    ScreenId::Discussion,
    ScreenId::VideoTimetable,
    ScreenId::MyPurchases,
    ScreenId::AppCategoriesScreen,
    ScreenId::Search,
    ScreenId::NavDrawer,
    ScreenId::QuickLinkCard,
    // Opening screens and sign-in.
    // Course catalogue, folder courses and their content.
    ScreenId::CourseRecorded,
    ScreenId::CourseLiveUpcoming,
    ScreenId::CourseDemoScreen,
    ScreenId::TelegramLinkReminderWidget,
    ScreenId::FolderLevelCourseOverViewScreen,
    ScreenId::HobvarinFolderCourseOverview,
    ScreenId::CourseRecordedVideoCard,
    ScreenId::LiveUpcomingCard,
    ScreenId::LiveUpcomingCardNew,
    ScreenId::CaddowmereLiveUpcomingCard,
    ScreenId::OrlenbyLiveUpcomingCard,
    ScreenId::YoutubeCard,
    ScreenId::OrlenbyYoutubeCard,
    // Video playback.
    ScreenId::WendlecrowVideoDisclaimerScreen,
    // Tests.
    ScreenId::OmrResultScreen,
    ScreenId::MyPDFViewer,
    // Checkout.
    ScreenId::CoursePurchaseHelper,
    ScreenId::WendlecrowPostPaymentCongratulationsScreen,
    ScreenId::PostPaymentTelegramLinkDialog,
    // Chat, downloads and store.
    ScreenId::GroupChatRoomCard,
    ScreenId::GroupChatRooms,
    ScreenId::Feed,
    ScreenId::Telegram,
    ScreenId::DownloadTile,
    ScreenId::OrlenbyDownloadsCard,
    ScreenId::StoreCard,
    ScreenId::OrlenbyStoreCard,
    // Screens that app links open.
    ScreenId::DailyQuiz,
    ScreenId::EBooks,
    ScreenId::Syllabus,
    ScreenId::Notes,
    ScreenId::Notes2,
    ScreenId::ExternalBooks,
    ScreenId::Store,
    ScreenId::LiveClassRedirectionScreen,
    // Opened by the home screen's bottom bar and the dashboard's banners.
    ScreenId::PlayerOneYoutube,
    ScreenId::ProductInfoById,
    // Sections of the dashboard.
    ScreenId::RecentCourses,
    ScreenId::Testimonials,
    ScreenId::SocialMediaWidget,
    ScreenId::GroupChatByIdScreen,
    // Parts the free classes and workshops open.
    ScreenId::CourseRecordedPDFCard,
    ScreenId::LiveTag,
    ScreenId::PaymentHelper,
    // Opened by the home tiles.
    ScreenId::CounsellingPage,
    ScreenId::Audio,
    ScreenId::TimeTablePdf,
    ScreenId::InstantDoubts,
    ScreenId::FeaturedClasses,
    ScreenId::QuickLinks,
    ScreenId::CurrentAffairBytes,
    ScreenId::Blogs,
    ScreenId::QuizSeries,
    ScreenId::PedometerScreen,
    ScreenId::DynamicNotes,
    ScreenId::CurrentAffairs,
    ScreenId::JobAlertsCombinedScreen,
    ScreenId::JobAlertVacancy,
    ScreenId::JobAlertAdmitCard,
    ScreenId::JobAlertResult,
    ScreenId::TestMakerHomeScreen,
    ScreenId::RecentActivityScreen,
    ScreenId::StudyMaterialScreen,
    // What the recorded video player opens.
    ScreenId::PdfOptionBottomSheet,
    ScreenId::UseAiWidget,
    ScreenId::QuizQuestionsPage,
};

} // namespace

void addPlaceholderScreens(ScreenFactories& factories)
{
    for (const ScreenId id : kPlaceholderScreens) {
        factories.add(id, [](const ScreenRequest& spec) { return new PlaceholderScreen(screenName(spec.id)); });
    }
}
