#pragma once

#include "app/config/app_type.h"
#include "app/config/flavors.h"
#include "app/config/fonts.h"
#include "app/config/records/additional_registration_fields_data.h"
#include "app/config/records/app_category_config.h"
#include "app/config/records/app_theme_config.h"
#include "app/config/records/bottom_nav_tab.h"
#include "app/config/records/common_app_bar_config.h"
#include "app/config/records/course_tab_ordering.h"
#include "app/config/records/delete_video_popup_config.h"
#include "app/config/records/download_card_config.h"
#include "app/config/records/download_popup_config.h"
#include "app/config/records/external_book_config.h"
#include "app/config/records/featured_discount_card_config.h"
#include "app/config/records/feed_card_config.h"
#include "app/config/records/folder_course_content_config.h"
#include "app/config/records/folder_course_style_config.h"
#include "app/config/records/folder_level_course_card_config.h"
#include "app/config/records/free_course_config.h"
#include "app/config/records/greeting_name_config.h"
#include "app/config/records/help_chats_config.h"
#include "app/config/records/job_vacancy_card_config.h"
#include "app/config/records/mark_as_complete_config.h"
#include "app/config/records/my_course_card_config.h"
#include "app/config/records/my_purchases_config.h"
#include "app/config/records/my_zone_config.h"
#include "app/config/records/nav_drawer_config.h"
#include "app/config/records/nav_drawer_item.h"
#include "app/config/records/no_data_config.h"
#include "app/config/records/notes_card_config.h"
#include "app/config/records/notification_theme_config.h"
#include "app/config/records/omr_test_result_config.h"
#include "app/config/records/otp_field_style.h"
#include "app/config/records/payment_dialog_theme_config.h"
#include "app/config/records/player_theme_config.h"
#include "app/config/records/primary_button_config.h"
#include "app/config/records/product_order_config.h"
#include "app/config/records/recent_courses_config.h"
#include "app/config/records/recorded_video_comment_config.h"
#include "app/config/records/registration_config.h"
#include "app/config/records/secondary_home_config.h"
#include "app/config/records/slider_config.h"
#include "app/config/records/tab_layout_config.h"
#include "app/config/records/test_pass_config.h"
#include "app/config/records/test_series_config.h"
#include "app/config/records/tile_style.h"
#include "app/config/records/tile_type.h"
#include "app/config/records/video_time_table_card_config.h"
#include "app/config/screen_request.h"
#include "app/config/style/alignment.h"
#include "app/config/style/axis.h"
#include "app/config/style/cross_axis_alignment.h"
#include "app/config/style/edge_insets.h"
#include "app/config/style/input_decoration.h"
#include "app/config/style/linear_gradient.h"
#include "app/config/style/screen_part.h"
#include "app/config/style/text_style.h"
#include "app/config/themes.h"
#include "app/models/community/social_link_model.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/question_details.h"
#include "platform/firebase/app/firebase_options.h"
#include "toolkit/color/color.h"
#include "toolkit/media/screen_type.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The process-wide configuration of this client build (the flavor): which
// institute it serves, where its API and database live, its brand texts and
// colours, its navigation tables, its modes and the switches, texts and style
// records the screens choose their variants by.
//
// It is made once, by the flavor entry, before anything else runs, and lives
// until the process ends; it is never replaced or reset, not even at logout.
// Any code reads and writes its fields directly on the UI thread; there is no
// change notification, so a reader sees a new value the next time it reads.
//
// Every field may be absent: a field the flavor does not set stays absent and
// its readers fall back to their own defaults. The same holds inside the
// records it carries.
class FlavorConfig final {
public:
    // The tables the flavor entry builds and hands over when it creates the
    // configuration.
    struct Tables {
        QList<BottomNavTab> bottomNav;
        QMap<QString, ScreenRequest> bottomNavAlias;
        QList<BottomNavTab> bottomNavReview;
        CourseTabOrdering courseTabOrdering;
        QList<TileType> customTileSequence;
        QList<NavDrawerItem> navDrawerItems;
        SecondaryHomeConfig secondaryHomeConfig;
    };

    FlavorConfig(const FlavorConfig&) = delete;
    FlavorConfig& operator=(const FlavorConfig&) = delete;

    // The single instance. The first call makes it from `tables` and this
    // build's flavor values; every later call returns it unchanged and ignores
    // its argument.
    static FlavorConfig& create(Tables tables);

    // The instance made by create(). Throws std::logic_error before that: no
    // code may run ahead of the flavor entry.
    [[nodiscard]] static FlavorConfig& instance();

    // Identity and build settings.
    std::optional<Flavors> flavor;
    std::optional<AppType> appType;
    std::optional<QString> appTitle;
    // Short flavor name: the name of the Firebase app and the folder of the
    // flavor's images, "assets/images/flavors/" + alias + "/".
    std::optional<QString> alias;
    std::optional<Themes> theme;
    std::optional<Fonts> fontFamily;
    std::optional<tk::Color> primaryColor;
    std::optional<tk::Color> secondaryColor;
    // Holds the project's API key, a secret: never log it.
    std::optional<firebase::FirebaseOptions> firebaseOptions;
    // Razorpay key id for checkout when the remote configuration gives none.
    std::optional<QString> razorPayApi;
    // The app's store id.
    std::optional<QString> appId;
    // Names the push topics; filled from the package information at start when
    // blank.
    std::optional<QString> packageName;

    // API roots and databases. Roots end in "/".
    // Where requests go; switched to a linked course's root, the test-pass
    // root or an institute's root, and back to baseUrlAlias.
    std::optional<QString> baseUrl;
    // The app's own API root, kept while baseUrl points elsewhere.
    std::optional<QString> baseUrlAlias;
    std::optional<QString> alternateBaseUrl;
    // The app's Realtime Database.
    std::optional<QString> firebaseUrl;
    // The Realtime Database of the active linked course's institute.
    std::optional<QString> temporaryFirebaseUrl;
    // While set, every request carries the linked-course query fields.
    std::optional<QString> currentLinkedCourseId;
    std::optional<QString> websiteDomainUrl;
    std::optional<QString> termsAndConditionsLink;
    std::optional<QString> dynamicLinkDomain;
    std::optional<QMap<QString, QString>> customRequestHeaderForOpeningLinks;
    std::optional<ConfigurationModel> remoteAppConfig;
    std::optional<bool> enableAppSettings;

    // Navigation and home tables.
    std::optional<QList<BottomNavTab>> bottomNav;
    std::optional<QList<BottomNavTab>> bottomNavReview;
    // By label: the screen opened instead of a tab whose screen is a
    // DummyScreen.
    std::optional<QMap<QString, ScreenRequest>> bottomNavAlias;
    std::optional<int> bottomNavSelectedIndex;
    std::optional<QList<NavDrawerItem>> navDrawerItems;
    std::optional<CourseTabOrdering> courseTabOrdering;
    // These tile kinds come first on the home screen, in this order.
    std::optional<QList<TileType>> customTileSequence;
    std::optional<SecondaryHomeConfig> secondaryHomeConfig;
    std::optional<SecondaryHomeConfig> testSecondaryHomeConfig;

    // Modes and login state.
    // Guest login; guest and test mode together make review mode.
    std::optional<bool> guestMode;
    std::optional<bool> testMode;
    // The built-in review account once it has logged in.
    std::optional<QString> reviewAuthToken;
    std::optional<QString> reviewAuthId;
    std::optional<bool> separateLoginSessionsForIOS;
    // Filled on first need.
    std::optional<int> appVersion;
    std::optional<bool> isClientSideLoggingEnabled;
    std::optional<QList<QuestionDetails>> savedQuestionsList;

    // Splash screen.
    // Milliseconds before the first screen opens; used as whole milliseconds.
    std::optional<double> splashDuration;
    std::optional<bool> isSplashFull;
    std::optional<bool> enableGifOnSplash;
    std::optional<bool> enableVideoOnSplash;
    std::optional<tk::Color> splashBgColor;

    // Texts set by the flavor or filled at run time.
    std::optional<QString> vodTitle;
    std::optional<QString> purchaseCourseMessage;
    std::optional<QString> noDownloadedVideosMessage;
    std::optional<QString> testimonialsTitle;
    std::optional<QString> socialLinksTitle;
    std::optional<QString> whatsappInHelpLabel;
    std::optional<QString> whatsappInHelp;
    std::optional<QString> telegramInHelp;
    std::optional<QString> phoneNumber;
    std::optional<QList<SocialLinkModel>> socialLinks;
    std::optional<QString> customHelpChatMessage;
    std::optional<QString> aadharVerificationTextTitle;
    std::optional<QString> noNotificationMessage;
    std::optional<QString> buyButtonTextInCourseOverview;
    std::optional<QString> defaultVideoPlaybackQuality;

    // Course switches, replaced from the remote configuration.
    std::optional<bool> dateTimeInRecorded;
    std::optional<bool> showDateTimeInCourseContent;
    std::optional<bool> showCourseValidityInDescription;

    // Home screen, tiles and drawer.
    std::optional<bool> hideSlider;
    std::optional<bool> hideDashboardSliderFromTop;
    std::optional<SliderConfig> sliderConfig;
    std::optional<bool> showDashboardBanner;
    std::optional<bool> showDashboardBackgroundImage;
    std::optional<bool> showHomeScreenBackgroundImage;
    std::optional<bool> useDefaultHomeAppbar;
    std::optional<ScreenPart> customHomeAppbar;
    std::optional<bool> dashboardAppLogoInCenter;
    std::optional<bool> hideLogoFromAppbar;
    std::optional<tk::Color> homeAppBarColor;
    std::optional<tk::Color> homeAppBarIconColor;
    std::optional<tk::Color> bottomNavItemColor;
    std::optional<tk::Color> bottomNavUnselectedItemColor;
    std::optional<tk::Color> bottomNavBackgroundColor;
    std::optional<tk::Color> bottomNavReviewBackgroundColor;
    // Home tile columns per screen type.
    std::optional<QMap<tk::ScreenType, int>> tileSpan;
    std::optional<QMap<tk::ScreenType, int>> tileSpanReview;
    std::optional<TileStyle> tileStyle;
    std::optional<TileStyle> tileStyleReview;
    std::optional<QMap<TileType, TileStyle>> tileWiseStyle;
    // Picture names per tile kind.
    std::optional<QMap<TileType, QString>> customTileIcons;
    // Cell sizes per screen type, in logical pixels.
    std::optional<QMap<tk::ScreenType, double>> tileHeight;
    std::optional<QMap<tk::ScreenType, double>> tileWidth;
    std::optional<double> horizontalTileSpacing;
    std::optional<double> verticalTileSpacing;
    std::optional<Axis> tileScrollDirection;
    std::optional<bool> useStaggeredTileBuilder;
    std::optional<bool> hideTiles;
    std::optional<bool> hideAllContentBelowTile;
    std::optional<QVariantMap> tileVisibilityRules;
    std::optional<QVariantList> mainTilesConfiguration;
    std::optional<bool> testPassTileAfterPurchase;
    std::optional<bool> standAloneTestPass;
    std::optional<bool> webinarFlow;
    std::optional<QList<ScreenPart>> customWidgetsOnDashboardAboveSlider;
    std::optional<QList<ScreenPart>> customWidgetsOnDashboardAboveTiles;
    std::optional<QList<ScreenPart>> customWidgetsOnDashboardBelowTiles;
    std::optional<bool> showCustomWidgetsOnDashboardBelowTilesInReview;
    std::optional<QList<ScreenPart>> customWidgetsOnBottomOfDashboard;
    std::optional<ScreenPart> floatingActionWidgetOnDashboard;
    std::optional<EdgeInsets> dashboardPadding;
    std::optional<EdgeInsets> dashboardTilePadding;
    std::optional<RecentCoursesConfig> recentCoursesConfig;
    std::optional<AppCategoryConfig> appCategoryConfig;
    std::optional<bool> showCategoryInFolderLevelCourses;
    std::optional<MyZoneConfig> myZoneConfig;
    std::optional<GreetingNameConfig> greetingNameConfig;
    std::optional<NavDrawerConfig> navDrawerConfig;
    std::optional<bool> openQuickLinksInExternal;
    std::optional<bool> appBarIconAsImage;

    // Accounts, login and registration.
    std::optional<tk::Color> primaryTextColor;
    std::optional<tk::Color> loginButtonTextColor;
    std::optional<tk::Color> openingTextColor;
    std::optional<bool> showOpeningBackgroundImage;
    std::optional<bool> hideIconFromLogin;
    std::optional<bool> hideToolbarFromLoginAndRegistration;
    std::optional<tk::Color> loginFormBackgroundColor;
    std::optional<tk::Color> loginInputPopupBgColor;
    std::optional<ScreenPart> customLoginWidget;
    std::optional<Alignment> customLoginWidgetAlignment;
    std::optional<ScreenPart> loginScreenLabelWidget;
    std::optional<ScreenPart> customLoginWidgetBelowTextFields;
    std::optional<ScreenPart> customLoginButtonWidget;
    std::optional<ScreenPart> customWidgetOnLoginBelowButton;
    std::optional<bool> showSocialLinksOnLogin;
    std::optional<bool> allowInternationalPhoneNumberForLogin;
    std::optional<ScreenPart> customOtpWidget;
    std::optional<Alignment> customOtpWidgetAlignment;
    std::optional<OtpFieldStyle> otpFieldStyle;
    std::optional<ScreenPart> otpPageHeaderTitle;
    std::optional<ScreenPart> registrationPageHeader;
    std::optional<RegistrationConfig> registrationConfig;
    std::optional<InputDecoration> registrationInputFieldStyle;
    std::optional<TextStyle> inputFieldTextStyle;
    std::optional<TextStyle> inputFieldLableTextStyle;
    std::optional<bool> showInputFieldLabelOnRegistrationScreen;
    std::optional<ScreenPart> registrationButtonSuffix;
    std::optional<bool> passwordInRegistration;
    std::optional<bool> termsAndConditionsInRegistration;
    std::optional<ScreenPart> additionalTermsAndConditionCheckBoxOnSignUpScreen;
    std::optional<bool> enableEmailSignUp;
    std::optional<bool> showStateInRegistration;
    std::optional<AdditionalRegistrationFieldsData> additionalRegistrationFields;
    std::optional<bool> profileUpdateRestriction;
    std::optional<bool> showProfileImageInSettingsScreen;
    std::optional<tk::Color> cursorColor;
    std::optional<NotificationThemeConfig> notificationThemeConfig;

    // Courses, folder courses and course content.
    std::optional<bool> courseOverviewAfterPurchase;
    std::optional<bool> separatePreviousLiveSessionsTab;
    std::optional<bool> showCompletedClassInLiveSection;
    std::optional<bool> dynamicFolderThumbnail;
    std::optional<bool> twoLineTitleInSubFolderContent;
    std::optional<int> folderCourseContentThumbnailFlex;
    std::optional<bool> openFeaturedClassesInExternal;
    std::optional<ScreenPart> coursePriceSuffixInOverview;
    std::optional<FolderCourseStyleConfig> folderCourseStyleConfig;
    std::optional<FolderCourseContentConfig> folderCourseContentConfig;
    std::optional<FolderLevelCourseCardConfig> folderLevelCourseCardConfig;
    std::optional<VideoTimeTableCardConfig> videoTimeTableCardConfig;
    std::optional<FeaturedDiscountCardConfig> featuredDiscountCardConfig;
    std::optional<MyCourseCardConfig> myCourseCardConfig;
    std::optional<FreeCourseConfig> freeCourseConfig;
    std::optional<bool> TobrinetCourseTopicInGrid;
    std::optional<bool> oldUIInQuennet;

    // Video playback.
    std::optional<bool> inPlayerQualityUpdate;
    std::optional<bool> doubleTapSeekingOnPlayer;
    std::optional<bool> videoDownloadButtonAsIcon;
    std::optional<bool> saveRecentVideoActivity;
    std::optional<PlayerThemeConfig> playerThemeConfig;
    std::optional<DownloadPopupConfig> downloadPopupConfig;
    std::optional<RecordedVideoCommentConfig> recordedVideoCommentConfig;
    std::optional<MarkAsCompleteConfig> markAsCompleteConfig;

    // Tests, results, quizzes and OMR.
    std::optional<TestSeriesConfig> testSeriesConfig;
    std::optional<TestPassConfig> testPassConfig;
    std::optional<bool> allowExitInTest;
    std::optional<bool> showAllTabInTestResult;
    std::optional<OmrTestResultConfig> omrTestResultConfig;
    std::optional<bool> quizSeriesInGrid;

    // Checkout and purchases.
    std::optional<bool> enableAddToCart;
    std::optional<bool> enableNewSubscriptionUI;
    std::optional<bool> showCoursePurchaseDisclaimer;
    std::optional<PaymentDialogThemeConfig> paymentDialogThemeConfig;
    std::optional<MyPurchasesConfig> myPurchasesConfig;

    // Live classes and chat.
    std::optional<bool> voiceMessageInChats;
    std::optional<bool> allowAttachmentsInChats;
    std::optional<bool> enableHandraise;
    std::optional<HelpChatsConfig> helpChatsConfig;

    // Documents and downloads.
    std::optional<bool> notesCategorized;
    std::optional<bool> enableCourseWiseDownload;
    std::optional<DownloadCardConfig> downloadcardconfig;
    std::optional<DeleteVideoPopupConfig> deleteVideoPopupConfig;
    std::optional<NotesCardConfig> notesCardConfig;

    // Content library and store.
    std::optional<bool> singleBannerInFeeds;
    std::optional<bool> enableLikeAndCommentInFeeds;
    std::optional<FeedCardConfig> feedCardConfig;
    std::optional<JobVacancyCardConfig> jobVacancyCardConfig;
    std::optional<bool> openJobAlertInExternal;
    std::optional<ExternalBookConfig> externalBookConfig;
    std::optional<ProductOrderConfig> productorderconfig;

    // Community and support.
    // Extra entries of the help form's issue list, each its own value.
    std::optional<QStringList> customHelpIssues;
    std::optional<bool> showSocialLinksTitle;
    std::optional<TextStyle> socialLinksTitleTextStyle;
    std::optional<CrossAxisAlignment> socialLinksWidgetDashboardAlignment;
    std::optional<EdgeInsets> socialLinksWidgetDashboardPadding;
    std::optional<TextStyle> testimonialsTitleStyle;
    std::optional<bool> showTestimonialCardBackground;
    std::optional<bool> enableNewUIInWriteTestimonial;
    std::optional<InputDecoration> writeTestimonialInputFieldStyle;
    std::optional<TextStyle> writeTestimonialFieldTextStyle;

    // Shared UI kit.
    std::optional<AppThemeConfig> appThemeConfig;
    std::optional<PrimaryButtonConfig> primaryButtonConfig;
    std::optional<CommonAppBarConfig> commonAppBarConfig;
    std::optional<tk::Color> defaultAppBarIconColor;
    std::optional<TabLayoutConfig> tabLayoutConfig;
    std::optional<tk::Color> folderCourseSelectedTabColor;
    std::optional<LinearGradient> buttonGradient;
    std::optional<double> buttonRadius;
    std::optional<EdgeInsets> overAllPadding;
    std::optional<NoDataConfig> noDataConfig;
    std::optional<TextStyle> noDataTextStyle;
    std::optional<ScreenPart> searchWidget;
    std::optional<bool> showThumbnailsInReviewMode;

private:
    // Sets the given tables and every value this build's flavor defines;
    // defined with the flavor's tables in lindmar_flavor_config.cpp, the one
    // definition of this build's flavor.
    explicit FlavorConfig(Tables tables);
};
