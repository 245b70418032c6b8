/*
 * Registers factories for the app-wide controllers in one provider scope, where screens look them
 * up by type. Many factories come from withApiClient(), which binds a copy of one API client; the
 * others are written out because their controller takes nothing, a client of its own, or another
 * object of the scope. Factories of that last kind call scope.find() while they run, so one lookup
 * can make several objects, each finished before the one that needs it. The dashboard's factory
 * instead passes a callback that reaches the tile controller through the asking widget.
 */
#include "app/main/feature_controllers.h"

#include "app/api/network_helper.h"
#include "app/blocs/app_category/app_category_bloc.h"
#include "app/blocs/ask_doubt/ask_doubt_bloc.h"
#include "app/blocs/authentication/authentication_bloc.h"
#include "app/blocs/bonus_episodes/bonus_episodes_cubit.h"
#include "app/blocs/cart/cart_bloc.h"
#include "app/blocs/course_demo/course_demo_bloc.h"
#include "app/blocs/courses/linked_courses/linked_courses_bloc.h"
#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/blocs/daily_quiz/daily_quiz_bloc.h"
#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/blocs/doubt/doubt_bloc.h"
#include "app/blocs/download_progress/download_progress_cubit.h"
#include "app/blocs/download_test/download_test_cubit.h"
#include "app/blocs/featured_classes/featured_classes_bloc.h"
#include "app/blocs/featured_discount_coupons/featured_discount_coupons_bloc.h"
#include "app/blocs/folder_content/folder_initial_content_bloc.h"
#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/blocs/free_courses/free_courses_bloc.h"
#include "app/blocs/free_paid_course/free_paid_course_bloc.h"
#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/blocs/help/help_bloc.h"
#include "app/blocs/instructors/instructors_bloc.h"
#include "app/blocs/live_test_titles/live_test_titles_bloc.h"
#include "app/blocs/mock_test/mock_test_bloc.h"
#include "app/blocs/notification/notification_bloc.h"
#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/blocs/on_player_controls/on_player_controls_bloc.h"
#include "app/blocs/orlenby_dashboard/orlenby_dashboard_bloc.h"
#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/purchases/purchases_bloc.h"
#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"
#include "app/blocs/quick_links/quick_links_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/blocs/secondary_home/secondary_home_bloc.h"
#include "app/blocs/sub_folder_courses/sub_folder_courses_bloc.h"
#include "app/blocs/subjective_test_attempt/subjective_test_attempt_bloc.h"
#include "app/blocs/test_maker_home/test_maker_home_bloc.h"
#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"
#include "app/blocs/test_result/test_result_bloc.h"
#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/test_result_data/test_result_data_bloc.h"
#include "app/blocs/test_series/test_series_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/blocs/test_terms/test_terms_bloc.h"
#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/blocs/testimonials/testimonial_bloc.h"
#include "app/blocs/testpass/testpass_bloc.h"
#include "app/blocs/testpass_purchase/test_pass_purchase_bloc.h"
#include "app/blocs/timetable_video/timetable_video_bloc.h"
#include "app/blocs/update_profile/update_profile_bloc.h"
#include "app/blocs/video_shorts/video_shorts_bloc.h"
#include "app/blocs/video_timestamp/video_timestamp_bloc.h"
#include "app/blocs/view_answers/view_answer_bloc.h"
#include "app/blocs/webinar/webinar_bloc.h"
#include "app/blocs/workshop/work_shop_session_bloc.h"
#include "app/blocs/workshop/workshop_bloc.h"
#include "app/blocs/zoom/zoom_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/provider/provider_scope.h"

#include <QTimer>

#include <memory>

namespace {

// Makes a controller that takes the shared API client.
template<typename Controller>
std::function<std::unique_ptr<Controller>()> withApiClient(NetworkHelper api)
{
    // Each call builds a new Controller; that there is one per type is the scope's doing, not this
    // closure's. The class must be constructible from a NetworkHelper alone, so a controller with
    // other needs gets a lambda of its own below.
    return [api] { return std::make_unique<Controller>(api); };
}

// The answer journal's messages go to the page on screen, whichever it is.
void showJournalMessage(const QString& text)
{
    // The page is looked up when the message arrives, not when the journal is made. With no page
    // in the navigator the message is dropped.
    if (const QWidget* context = tk::rootNavigatorKey().currentContext())
        UIHelper::showMessage(context, text);
}

} // namespace

// Has to run before a screen looks up one of these types. Since the calls below only store
// factories, a factory may use a type that is registered further down, as the dashboard's does
// with SecondaryHomeBloc; what matters is that both are registered by the time it runs.
void provideFeatureControllers(tk::ProviderScope& scope)
{
    // The factories that use this client capture it by value, because they run after this function
    // has returned. A capture by reference would dangle.
    const NetworkHelper api;

    // The registry, in its order. Only the authentication controller is sent
    // an event when made: the stored-user check the splash waits for. It goes
    // out on the next turn of the event loop, as a queued event would, so the
    // screen whose lookup made the controller is listening by then.
    scope.provide<AuthenticationBloc>([&scope, make = withApiClient<AuthenticationBloc>(api)] {
        // Held in a local first, so that the timer can be given a raw pointer. Returning the
        // unique_ptr moves the ownership but not the object, so that pointer stays valid.
        std::unique_ptr<AuthenticationBloc> bloc = make();
        // The scope is the timer's context object: if it is destroyed before the event loop turns,
        // Qt drops the call and the pointer is not used. Adding the event directly here would send
        // it while the lookup is still running.
        QTimer::singleShot(0, &scope, [made = bloc.get()] { made->add(IsUserLoggedIn{}); });
        return bloc;
    });
    // The usual form. The type is named twice, first as the key that screens look up and then as
    // the class to build; keep the two the same.
    scope.provide<OtpAuthenticationBloc>(withApiClient<OtpAuthenticationBloc>(api));
    scope.provide<UpdateProfileBloc>(withApiClient<UpdateProfileBloc>(api));
    scope.provide<PaidCoursesBloc>(withApiClient<PaidCoursesBloc>(api));
    // The dashboard hands each configuration it loads to the tile controller
    // of the dashboard that asked.
    scope.provide<DashboardBloc>([api] {
        return std::make_unique<DashboardBloc>(
            api, [](QObject* context, const std::optional<ConfigurationModel>& configuration) {
                // The cast gives null for a null context or for an object that is no widget, and
                // the configuration is then dropped. Otherwise the lookup starts from the
                // dashboard that asked, and makes the tile controller if nothing has looked it up
                // before. An empty configuration is passed on as it is, so the receiver of
                // LoadDashBoardTiles has to handle nullopt.
                if (const auto* dashboard = qobject_cast<const QWidget*>(context))
                    tk::read<SecondaryHomeBloc>(dashboard).add(LoadDashBoardTiles{configuration});
            });
    });
    scope.provide<SecondaryHomeBloc>(withApiClient<SecondaryHomeBloc>(api));
    // The test attempt's controllers share the answer journal, which is made
    // first and so outlives them.
    scope.provide<AttemptJournal>([] { return std::make_unique<AttemptJournal>(showJournalMessage); });
    // If a screen looks up TestPaperBloc first, this factory's find() makes the journal, and only
    // then is the controller built; IsAttemptedBloc and EndTestAttemptBloc, looked up later, get
    // the same journal. The pointer is dereferenced without a check, so the journal's registration
    // has to stay as long as one of these three does.
    scope.provide<TestPaperBloc>(
        [&scope, api] { return std::make_unique<TestPaperBloc>(api, *scope.find<AttemptJournal>()); });
    scope.provide<IsAttemptedBloc>(
        [&scope] { return std::make_unique<IsAttemptedBloc>(*scope.find<AttemptJournal>()); });
    // Takes neither the client nor the journal, so it stands outside the order in which the other
    // attempt controllers are made.
    scope.provide<QuestionNumberBloc>([] { return std::make_unique<QuestionNumberBloc>(); });
    // The client is captured by value but the scope by reference: the scope keeps this factory, so
    // the reference is good whenever the factory runs.
    scope.provide<EndTestAttemptBloc>(
        [&scope, api] { return std::make_unique<EndTestAttemptBloc>(api, *scope.find<AttemptJournal>()); });
    scope.provide<TestResultDataBloc>(withApiClient<TestResultDataBloc>(api));
    scope.provide<TranslationQuestionBloc>([] { return std::make_unique<TranslationQuestionBloc>(); });
    scope.provide<PurchasedCourseBloc>(withApiClient<PurchasedCourseBloc>(api));
    scope.provide<LinkedCoursesBloc>(withApiClient<LinkedCoursesBloc>(api));
    scope.provide<RecordedPlayerBloc>(withApiClient<RecordedPlayerBloc>(api));
    // Made without arguments, so withApiClient(), which always passes the client, does not fit.
    // The same goes for NotificationBloc, OnPlayerControlsBloc, HandRaiseBloc, CartBloc and the
    // two download cubits further down.
    scope.provide<PdfOnPlayerBloc>([] { return std::make_unique<PdfOnPlayerBloc>(); });
    scope.provide<VideoTimestampBloc>(withApiClient<VideoTimestampBloc>(api));
    scope.provide<TestSeriesBloc>(withApiClient<TestSeriesBloc>(api));
    scope.provide<TestTitleBloc>(withApiClient<TestTitleBloc>(api));
    scope.provide<DailyQuizBloc>(withApiClient<DailyQuizBloc>(api));
    scope.provide<NotificationBloc>([] { return std::make_unique<NotificationBloc>(); });
    scope.provide<WorkshopBloc>(withApiClient<WorkshopBloc>(api));
    scope.provide<WorkShopSessionBloc>(withApiClient<WorkShopSessionBloc>(api));
    scope.provide<FreeCoursesBloc>(withApiClient<FreeCoursesBloc>(api));
    scope.provide<FreePaidCourseBloc>(withApiClient<FreePaidCourseBloc>(api));
    scope.provide<SavedQuestionsBloc>(withApiClient<SavedQuestionsBloc>(api));
    scope.provide<OnPlayerControlsBloc>([] { return std::make_unique<OnPlayerControlsBloc>(); });
    scope.provide<TestResultBloc>(withApiClient<TestResultBloc>(api));
    scope.provide<TestTermsBloc>(withApiClient<TestTermsBloc>(api));
    scope.provide<SubFolderCoursesBloc>(withApiClient<SubFolderCoursesBloc>(api));
    // The scope keeps one object per type. As FolderInitialContentBloc and SubFolderContentBloc
    // are two types, both can be alive at once, each with its own state.
    scope.provide<FolderInitialContentBloc>(withApiClient<FolderInitialContentBloc>(api));
    scope.provide<SubFolderContentBloc>(withApiClient<SubFolderContentBloc>(api));
    scope.provide<TestpassBloc>(withApiClient<TestpassBloc>(api));
    scope.provide<CourseDemoBloc>(withApiClient<CourseDemoBloc>(api));
    scope.provide<InstructorsBloc>(withApiClient<InstructorsBloc>(api));
    scope.provide<TimetableVideoBloc>(withApiClient<TimetableVideoBloc>(api));
    scope.provide<QuickLinksBloc>(withApiClient<QuickLinksBloc>(api));
    scope.provide<FeaturedClassesBloc>(withApiClient<FeaturedClassesBloc>(api));
    // The category controller sends through an API client of its own.
    scope.provide<AppCategoryBloc>([] { return std::make_unique<AppCategoryBloc>(NetworkHelper()); });
    scope.provide<OrlenbyDashboardBloc>(withApiClient<OrlenbyDashboardBloc>(api));
    scope.provide<VideoShortsBloc>(withApiClient<VideoShortsBloc>(api));
    scope.provide<BonusEpisodesCubit>(withApiClient<BonusEpisodesCubit>(api));
    scope.provide<LiveTestTitlesBloc>(withApiClient<LiveTestTitlesBloc>(api));
    scope.provide<MockTestBloc>(withApiClient<MockTestBloc>(api));
    scope.provide<DownloadTestCubit>([] { return std::make_unique<DownloadTestCubit>(); });
    scope.provide<DownloadProgressCubit>([] { return std::make_unique<DownloadProgressCubit>(); });
    // The test maker's controllers send through API clients of their own.
    scope.provide<TestMakerHomeBloc>([] { return std::make_unique<TestMakerHomeBloc>(NetworkHelper()); });
    // NetworkHelper() is called inside the factory, so this client is made together with the
    // controller and not at registration, and it is a different object from the one
    // TestMakerHomeBloc gets.
    scope.provide<TestMakerSectionsBloc>([] { return std::make_unique<TestMakerSectionsBloc>(NetworkHelper()); });
    scope.provide<QRCodePaymentBloc>(withApiClient<QRCodePaymentBloc>(api));
    // The webinar controller sends through an API client of its own.
    scope.provide<WebinarBloc>([] { return std::make_unique<WebinarBloc>(NetworkHelper()); });
    scope.provide<ZoomBloc>(withApiClient<ZoomBloc>(api));
    scope.provide<HandRaiseBloc>([] { return std::make_unique<HandRaiseBloc>(); });
    scope.provide<TestPassPurchaseBloc>(withApiClient<TestPassPurchaseBloc>(api));
    scope.provide<FeaturedDiscountCouponsBloc>(withApiClient<FeaturedDiscountCouponsBloc>(api));
    scope.provide<PurchasesBloc>(withApiClient<PurchasesBloc>(api));
    scope.provide<CartBloc>([] { return std::make_unique<CartBloc>(); });
    scope.provide<HelpBloc>(withApiClient<HelpBloc>(api));
    scope.provide<TestimonialBloc>(withApiClient<TestimonialBloc>(api));
    // The OMR attempt and its countdown share the seconds per question, made
    // first and so outliving them.
    scope.provide<OmrQuestionTimes>([] { return std::make_unique<OmrQuestionTimes>(); });
    // Looks up the question times but not the countdown. The dependency runs one way, from
    // countdown to attempt; a find() for the countdown in here would make the two factories call
    // each other without end.
    scope.provide<OmrTestBloc>(
        [&scope, api] { return std::make_unique<OmrTestBloc>(api, *scope.find<OmrQuestionTimes>()); });
    scope.provide<OmrTestTimerBloc>([&scope] {
        // C++ leaves open which of the two arguments is evaluated first, but the result is the
        // same. Should the countdown be the first of the three to be looked up, finding
        // OmrTestBloc runs its factory, which finds the question times; so the times are finished
        // first, then the attempt, then the countdown. Both objects it is given therefore exist
        // before it.
        return std::make_unique<OmrTestTimerBloc>(*scope.find<OmrTestBloc>(), *scope.find<OmrQuestionTimes>());
    });
    scope.provide<DoubtBloc>(withApiClient<DoubtBloc>(api));
    scope.provide<SubjectiveTestAttemptBloc>(withApiClient<SubjectiveTestAttemptBloc>(api));
    scope.provide<AskDoubtBloc>(withApiClient<AskDoubtBloc>(api));
    // A further controller is added as one more provide() call. If it needs another object of the
    // scope, the find() belongs inside its factory; called out here, it would make that object
    // during start-up, before a screen has asked for it.
    scope.provide<ViewAnswerBloc>(withApiClient<ViewAnswerBloc>(api));
}
