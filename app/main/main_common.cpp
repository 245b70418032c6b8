/*
 * Brings the app up for the current flavor: Firebase with crash reporting first, then the error
 * view, the two caches' sign-out hooks, the screen factories and the payment checkouts, and the
 * root widget last. registerScreens() collects the factories of the feature areas in one shared
 * table, where a factory is filed under a ScreenId and turns a ScreenRequest into a page. A
 * Firebase failure is logged and the start goes on; an exception of another kind leaves
 * mainCommon().
 */
#include "app/main/main_common.h"

#include "app/config/flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/helpers/pdf_copy_cache.h"
#include "app/main/crash_reporting.h"
#include "app/main/dummy_screen.h"
#include "app/main/error_view.h"
#include "app/main/quorvel.h"
#include "app/screens/account_screens.h"
#include "app/screens/chat_screen/chat_screen.h"
#include "app/screens/common_payment/web_gateway_checkouts.h"
#include "app/screens/community_screens.h"
#include "app/screens/course_classes/course_class_screens.h"
#include "app/screens/courses/course_screens.h"
#include "app/screens/doubts/discussion.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_course_screens.h"
#include "app/screens/free_courses/free_course_screens.h"
#include "app/screens/group_chat/group_chat_rooms.h"
#include "app/screens/home/home_area_screens.h"
#include "app/screens/home/home_screens.h"
#include "app/screens/live_class_redirection_screen/live_class_redirection_screen.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"
#include "app/screens/my_purchases/my_purchases.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/screens/notifications/notification_history_screen.h"
#include "app/screens/omr_test/omr_test_screens.h"
#include "app/screens/onboarding/client_welcome_screens.h"
#include "app/screens/payment_success/post_payment_screens.h"
#include "app/screens/players/player_screens.h"
#include "app/screens/profile_screens.h"
#include "app/screens/quiz_screens.h"
#include "app/screens/saved_questions_screen/saved_questions_screen.h"
#include "app/screens/test_maker/test_maker_screens.h"
#include "app/screens/test_pass/test_pass_screens.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/screens/video_shorts/video_shorts_screens.h"
#include "app/ui/class_cards/class_card_screens.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/zoomable_network_image.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/common/firebase_exception.h"
#include "toolkit/engine/engine.h"

namespace {

void registerScreens(ScreenFactories& factories)
{
    addPlaceholderScreens(factories);
    addAccountScreens(factories);
    // Registered directly, as this screen ignores the request. Each call returns a new page
    // without a parent, so the caller has to take it over.
    factories.add(ScreenId::DummyScreen, [](const ScreenRequest&) { return new DummyScreen; });
    addZoomableNetworkImage(factories);
    addHomeScreens(factories);
    addCourseScreens(factories);
    addFreeCourseScreens(factories);
    addNotificationScreens(factories);
    addMyWebView(factories);
    addClientWelcomeScreens(factories);
    addTestSeriesScreens(factories);
    addQuizScreens(factories);
    addSavedQuestionsScreens(factories);
    addDoubtScreens(factories);
    addProfileScreens(factories);
    addPlayerScreens(factories);
    addFolderCourseScreens(factories);
    addFolderContentScreens(factories);
    addClassCardScreens(factories);
    addCourseClassScreens(factories);
    addTestPassScreens(factories);
    addHomeAreaScreens(factories);
    addVideoShortsScreens(factories);
    addTestMakerScreens(factories);
    addPostPaymentScreens(factories);
    addLiveClassRedirectionScreen(factories);
    addMyPurchasesScreens(factories);
    addChatScreen(factories);
    addGroupChatScreens(factories);
    addCommunityScreens(factories);
    addOmrTestScreens(factories);
    addMyPDFViewerScreens(factories);
}

} // namespace

void mainCommon()
{
    const FlavorConfig& config = FlavorConfig::instance();
    // The Firebase app is ready once made; the Realtime Database layer later
    // takes its database from it by name. Without it the app still starts,
    // with uncaught errors going to the warning log.
    try {
        // A flavor without an alias or options still makes the call, with an empty name or default
        // options.
        firebase::FirebaseApp& app = firebase::FirebaseApp::initializeApp(
            config.alias.value_or(QString()), config.firebaseOptions.value_or(firebase::FirebaseOptions{}));
        // Reached only when the initialisation succeeded. The handler keeps a reference to this
        // object and not a copy, so the Firebase app must not be torn down while the process runs.
        installCrashReporting(app.crashlytics());
    } catch (const firebase::FirebaseException& error) {
        qWarning("Firebase could not be initialised: %s", qPrintable(error.code()));
    }

    // When the start came through lindmar_app_main(), the same builder is already in place and
    // setting it again changes nothing; a start by another way gets the view here.
    installErrorView();
    NetworkImageCache::clearAtSignOut();
    PdfCopyCache::clearAtSignOut();
    // The table is filled before runApp(), since the root may request a screen as soon as it is
    // running.
    registerScreens(ScreenFactories::shared());
    installWebGatewayCheckouts();
    // The root is handed over as a raw pointer without a parent; nothing here keeps or deletes it.
    // Steps the first page relies on belong above this call.
    tk::Engine::current()->runApp(new Quorvel);
}
