#include "app/config/placeholder_screens.h"

#include "app/config/placeholder_screen.h"
#include "app/config/screen_factories.h"

namespace {

// Every screen and card still shown as a placeholder, in one list so they are
// easy to count and to replace.
constexpr ScreenId kPlaceholderScreens[] = {
    // Home, navigation and its tables.
    ScreenId::Downloads,
    ScreenId::DoravUvezo,
    // Tests.
    // The store's shipping form, which a book bought with a course opens.
    ScreenId::BookOrderForm,
    // Chat, downloads and store.
    ScreenId::Feed,
    ScreenId::Telegram,
    ScreenId::DownloadTile,
    ScreenId::OrlenbyDownloadsCard,
    ScreenId::StoreCard,
    ScreenId::OrlenbyStoreCard,
    // Screens that app links open.
    ScreenId::EBooks,
    ScreenId::Syllabus,
    ScreenId::Notes,
    ScreenId::Notes2,
    ScreenId::ExternalBooks,
    ScreenId::Store,
    // Opened by the home screen's bottom bar and the dashboard's banners.
    ScreenId::ProductInfoById,
    // Opened by the home tiles.
    ScreenId::CounsellingPage,
    ScreenId::Audio,
    ScreenId::TimeTablePdf,
    ScreenId::CurrentAffairBytes,
    ScreenId::Blogs,
    ScreenId::PedometerScreen,
    ScreenId::DynamicNotes,
    ScreenId::CurrentAffairs,
    ScreenId::JobAlertsCombinedScreen,
    ScreenId::JobAlertVacancy,
    ScreenId::JobAlertAdmitCard,
    ScreenId::JobAlertResult,
    ScreenId::StudyMaterialScreen,
    // What the recorded video player opens.
    // What the side drawer opens of the community pages.
    ScreenId::ReferAndEarnScreen,
    // The notes PDF tile the global search lists.
    ScreenId::Notes2PdfTile,
};

} // namespace

void addPlaceholderScreens(ScreenFactories& factories)
{
    for (const ScreenId id : kPlaceholderScreens) {
        factories.add(id, [](const ScreenRequest& spec) { return new PlaceholderScreen(screenName(spec.id)); });
    }
}
