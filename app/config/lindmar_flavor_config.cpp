#include "app/config/lindmar_flavor_config.h"

#include "config/build_settings.h"
#include "config/runtime_settings.h"

#include <utility>

namespace {

const QString kAlias = QStringLiteral("lindmar");
// Also the key of its alias: the tab stands for the screen the alias names.
const QString kDoubtAiLabel = QStringLiteral("Doubt AI");

constexpr tk::Color kWhite{0xFFFFFFFF};
constexpr tk::Color kBlack{0xFF000000};
constexpr tk::Color kTransparent{0x00000000};
// The toolkit's standard blue.
constexpr tk::Color kBlue{0xFF2196F3};

// Glyphs of the Material Icons font. The font has a single style, so the
// rounded and outlined forms the drawer asks for use its regular glyphs.
constexpr MaterialIcon kSupportAgentIcon{0xF0E2};
constexpr MaterialIcon kDownloadIcon{0xF090};
constexpr MaterialIcon kLiveTvIcon{0xE639};
constexpr MaterialIcon kDataExplorationIcon{0xE76F};

// A bottom-bar tab whose item shows the same flavor picture whether selected
// or not.
BottomNavTab tab(const QString& label, const QString& imageFile, ScreenRequest screen)
{
    const QString image = QStringLiteral("assets/images/flavors/") + kAlias + u'/' + imageFile;
    return {{label, image, image}, std::move(screen)};
}

ScreenRequest dashboard()
{
    return {ScreenId::Dashboard, {}};
}

// The help chat, made with its switch on.
ScreenRequest helpChat()
{
    return {ScreenId::ChatScreen, {true}};
}

// The downloads screen, made with 0 and on.
ScreenRequest downloads()
{
    return {ScreenId::Downloads, {0, true}};
}

QList<BottomNavTab> bottomNav()
{
    return {
        tab(QStringLiteral("Home"), QStringLiteral("bottom_nav_home.png"), dashboard()),
        tab(QStringLiteral("Store"), QStringLiteral("bottom_nav_store.png"),
            // Folder ids, exam id, title, then three switches; the second keeps
            // the tab alive while another tab shows.
            {ScreenId::FilterFolderCoursesScreen,
             {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("9"),
              QStringLiteral("Store"), false, true, true}}),
        tab(QStringLiteral("My Courses"), QStringLiteral("bottom_nav_my_courses.png"),
            {ScreenId::MyZone, {false, QStringLiteral("My Courses")}}),
        tab(QStringLiteral("Help"), QStringLiteral("bottom_nav_help.png"), helpChat()),
        // A stand-in: the bar opens the aliased screen instead.
        tab(kDoubtAiLabel, QStringLiteral("bottom_nav_doubt_buddy.png"), {ScreenId::DummyScreen, {}}),
    };
}

QList<BottomNavTab> bottomNavReview()
{
    return {
        tab(QStringLiteral("Home"), QStringLiteral("bottom_nav_home.png"), dashboard()),
        tab(QStringLiteral("Downloads"), QStringLiteral("bottom_nav_downloads.png"), downloads()),
        tab(QStringLiteral("Help"), QStringLiteral("bottom_nav_help.png"), helpChat()),
    };
}

QMap<QString, ScreenRequest> bottomNavAlias()
{
    return {{kDoubtAiLabel, {ScreenId::DoravUvezo, {true}}}};
}

NavDrawerItem drawerItem(MaterialIcon icon, const QString& title, ScreenRequest goTo, bool showInTestMode = false)
{
    return {.icon = icon,
            .title = title,
            .goTo = std::move(goTo),
            .showInGuestMode = false,
            .showInTestMode = showInTestMode,
            .showOnlyInReviewMode = false,
            .itemType = NavDrawerItemType::none};
}

// The flavor's own drawer items, in drawer order.
QList<NavDrawerItem> drawerItems()
{
    const QString myDoubts = QStringLiteral("My Doubts");
    const QString liveClasses = QStringLiteral("Live Classes");
    // The timetable's title and eight switches: the first, second, third and
    // sixth on, the others at the screen's defaults.
    const QVariant byDefault;
    const QVariantList timetable = {liveClasses, true, true, true, byDefault, byDefault, true};
    return {
        drawerItem(kSupportAgentIcon, myDoubts, {ScreenId::Discussion, {myDoubts, true, QStringLiteral("-1"), true}},
                   /*showInTestMode=*/true),
        drawerItem(kDownloadIcon, QStringLiteral("Downloads"), downloads()),
        drawerItem(kLiveTvIcon, liveClasses, {ScreenId::VideoTimetable, timetable}),
        drawerItem(kDataExplorationIcon, QStringLiteral("Student Progress Report"), {ScreenId::StudentReport, {}}),
    };
}

QList<TileType> customTileSequence()
{
    return {TileType::folderFilter4,  TileType::folderFilter1, TileType::folderFilter3,     TileType::folderFilter7,
            TileType::folderFilter2,  TileType::folderFilter5, TileType::folderFilter6,     TileType::notes,
            TileType::featuredVideos, TileType::freeTests,     TileType::freeFolderCourses, TileType::blog,
            TileType::store};
}

QString fromSetting(const char* value)
{
    return QString::fromUtf8(value);
}

firebase::FirebaseOptions firebaseOptions()
{
    firebase::FirebaseOptions options;
    options.apiKey = fromSetting(settings::kFirebaseApiKey);
    options.appId = fromSetting(settings::kFirebaseAppId);
    options.messagingSenderId = fromSetting(settings::kFirebaseMessagingSenderId);
    options.projectId = fromSetting(settings::kFirebaseProjectId);
    // The same database as firebaseUrl, so one override moves both.
    options.databaseUrl = settings::databaseRoot();
    options.storageBucket = fromSetting(settings::kFirebaseStorageBucket);
    options.bundleId = fromSetting(settings::kFirebaseBundleId);
    options.identityToolkitRoot = QUrl(settings::identityToolkitRoot());
    options.secureTokenRoot = QUrl(settings::secureTokenRoot());
    return options;
}

TileStyle tileStyle()
{
    return {.textStyle = TextStyle{.color = kWhite},
            .gradient = LinearGradient{.colors = {tk::Color(0xFF336D93), tk::Color(0xFF56B9F9)},
                                       .begin = Alignment::centerLeft(),
                                       .end = Alignment::centerRight(),
                                       .tileMode = LinearGradient::TileMode::Clamp},
            .boxShadow =
                QList<BoxShadow>{
                    {.color = tk::Color(0x401E3039), .offset = QPointF(0, 4), .blurRadius = 4, .spreadRadius = 0}},
            .showArrow = false,
            .hideBorder = true,
            .keptSwitch1 = false,
            .keptSwitch2 = false,
            .keptSwitch3 = true};
}

} // namespace

FlavorConfig::FlavorConfig(Tables tables)
{
    flavor = Flavors::lindmar;
    appType = AppType::quorvel;
    appTitle = QStringLiteral("Lindmar Classes");
    alias = kAlias;
    theme = Themes::themeEighteen;
    fontFamily = Fonts::poppins;
    primaryColor = tk::Color(0xFFFA6F2C);
    secondaryColor = kWhite;
    firebaseOptions = ::firebaseOptions();
    razorPayApi = fromSetting(settings::kRazorpayKeyId);
    appId = fromSetting(settings::kAppStoreId);
    packageName = QString();

    baseUrl = settings::apiRoot();
    baseUrlAlias = settings::apiRootAlias();
    firebaseUrl = settings::databaseRoot();
    websiteDomainUrl = fromSetting(settings::kWebsiteDomainUrl);
    termsAndConditionsLink = fromSetting(settings::kTermsAndConditionsLink);
    enableAppSettings = true;

    bottomNav = std::move(tables.bottomNav);
    bottomNavReview = std::move(tables.bottomNavReview);
    bottomNavAlias = std::move(tables.bottomNavAlias);
    bottomNavSelectedIndex = 0;
    navDrawerItems = std::move(tables.navDrawerItems);
    courseTabOrdering = std::move(tables.courseTabOrdering);
    customTileSequence = std::move(tables.customTileSequence);
    secondaryHomeConfig = std::move(tables.secondaryHomeConfig);

    guestMode = false;
    testMode = false;
    separateLoginSessionsForIOS = false;
    isClientSideLoggingEnabled = false;
    savedQuestionsList = QList<QuestionDetails>();

    splashDuration = 1500.0;
    isSplashFull = false;
    enableGifOnSplash = false;
    enableVideoOnSplash = false;

    vodTitle = QStringLiteral("VOD");
    purchaseCourseMessage = QStringLiteral("Purchase the course to view this content");
    noDownloadedVideosMessage = QStringLiteral("You have no videos downloaded at the moment");
    testimonialsTitle = QStringLiteral("What our students have to say");
    socialLinksTitle = QStringLiteral("Follow us");
    whatsappInHelpLabel = QStringLiteral("Whatsapp");
    whatsappInHelp = QString();
    telegramInHelp = QString();
    phoneNumber = QString();
    socialLinks = QList<SocialLinkModel>();
    customHelpChatMessage = QStringLiteral("Write to us we will get back to you");
    aadharVerificationTextTitle = QStringLiteral("Please upload your aadhaar card\n(Must include both Front & Back)");

    dateTimeInRecorded = true;
    showDateTimeInCourseContent = false;
    showCourseValidityInDescription = false;

    hideSlider = false;
    hideDashboardSliderFromTop = false;
    sliderConfig = SliderConfig{.position2 = 1.0};
    showDashboardBanner = true;
    showDashboardBackgroundImage = false;
    showHomeScreenBackgroundImage = false;
    useDefaultHomeAppbar = true;
    dashboardAppLogoInCenter = true;
    hideLogoFromAppbar = false;
    homeAppBarColor = kWhite;
    homeAppBarIconColor = kBlack;
    bottomNavItemColor = kBlack;
    bottomNavUnselectedItemColor = kBlack;
    bottomNavBackgroundColor = kWhite;
    tileSpan = QMap<tk::ScreenType, int>{{tk::ScreenType::Mobile, 2}, {tk::ScreenType::Tablet, 2}};
    tileSpanReview = tileSpan;
    tileStyle = ::tileStyle();
    tileWiseStyle = QMap<TileType, TileStyle>();
    customTileIcons = QMap<TileType, QString>();
    tileScrollDirection = Axis::Vertical;
    useStaggeredTileBuilder = false;
    hideTiles = false;
    hideAllContentBelowTile = false;
    testPassTileAfterPurchase = true;
    standAloneTestPass = false;
    webinarFlow = false;
    customWidgetsOnDashboardAboveSlider = QList<ScreenPart>();
    customWidgetsOnDashboardAboveTiles = QList<ScreenPart>();
    customWidgetsOnDashboardBelowTiles = QList<ScreenPart>();
    showCustomWidgetsOnDashboardBelowTilesInReview = false;
    customWidgetsOnBottomOfDashboard = QList<ScreenPart>();
    recentCoursesConfig = RecentCoursesConfig{.position2 = tk::Color(0xFF56B34E),
                                              .position3 = Axis::Horizontal,
                                              .position4 = QStringLiteral("Popular Courses"),
                                              .position6 = false,
                                              .position10 = 5.0,
                                              .position11 = 8.0,
                                              .position12 = false,
                                              .position16 = true,
                                              .position17 = false,
                                              .position29 = false};
    appCategoryConfig = AppCategoryConfig{.position1 = false,
                                          .position2 = false,
                                          .position3 = false,
                                          .position4 = QStringLiteral("Select Category"),
                                          .position7 = false,
                                          .position8 = true,
                                          .position10 = false,
                                          .position11 = true,
                                          .position12 = true};
    showCategoryInFolderLevelCourses = false;
    myZoneConfig = MyZoneConfig{.hasLiveAndUpcoming = true, .hasCourses = true, .hasTests = true};
    greetingNameConfig = GreetingNameConfig{.position2 = true};
    navDrawerConfig =
        NavDrawerConfig{.position1 = kWhite, .position2 = kBlack, .position3 = true, .position6 = kTransparent};
    openQuickLinksInExternal = false;
    appBarIconAsImage = false;

    primaryTextColor = kWhite;
    openingTextColor = kBlack;
    showOpeningBackgroundImage = false;
    hideIconFromLogin = false;
    hideToolbarFromLoginAndRegistration = false;
    customLoginWidgetAlignment = Alignment::center();
    showSocialLinksOnLogin = false;
    allowInternationalPhoneNumberForLogin = true;
    otpFieldStyle = OtpFieldStyle();
    registrationConfig =
        RegistrationConfig{.position1 = false, .position2 = QStringLiteral("City"), .position3 = false};
    showInputFieldLabelOnRegistrationScreen = true;
    passwordInRegistration = true;
    termsAndConditionsInRegistration = true;
    enableEmailSignUp = true;
    showStateInRegistration = true;
    additionalRegistrationFields = AdditionalRegistrationFieldsData{
        .position26 = true, .position27 = true, .position28 = true, .position29 = true, .position30 = true};
    profileUpdateRestriction = true;
    showProfileImageInSettingsScreen = false;
    cursorColor = kBlue;
    notificationThemeConfig = NotificationThemeConfig();

    courseOverviewAfterPurchase = false;
    separatePreviousLiveSessionsTab = true;
    showCompletedClassInLiveSection = false;
    dynamicFolderThumbnail = false;
    twoLineTitleInSubFolderContent = false;
    openFeaturedClassesInExternal = false;
    folderCourseStyleConfig = FolderCourseStyleConfig{.position3 = false,
                                                      .contentTitle = QStringLiteral("Content"),
                                                      .overviewTitle = QStringLiteral("Overview"),
                                                      .liveTitle = QStringLiteral("Live"),
                                                      .coursesTitle = QStringLiteral("Courses"),
                                                      .demoTitle = QStringLiteral("Demo"),
                                                      .testsTitle = QStringLiteral("Tests"),
                                                      .feedTitle = QStringLiteral("Feed"),
                                                      .telegramTitle = QStringLiteral("Telegram"),
                                                      .allDoubtsTitle = QStringLiteral("All Doubts"),
                                                      .myDoubtsTitle = QStringLiteral("My Doubts"),
                                                      .groupsTitle = QStringLiteral("Groups"),
                                                      .position15 = false,
                                                      .position16 = false};
    folderCourseContentConfig = FolderCourseContentConfig{.videoLabel = QStringLiteral("Video"),
                                                          .testLabel = QStringLiteral("Test"),
                                                          .fileLabel = QStringLiteral("File"),
                                                          .separator = QStringLiteral("|"),
                                                          .pluralSuffix = QStringLiteral("s")};
    folderLevelCourseCardConfig = FolderLevelCourseCardConfig();
    videoTimeTableCardConfig = VideoTimeTableCardConfig();
    featuredDiscountCardConfig = FeaturedDiscountCardConfig();
    myCourseCardConfig = MyCourseCardConfig();
    freeCourseConfig = FreeCourseConfig{.showLive = true, .showRecorded = true};
    TobrinetCourseTopicInGrid = false;
    oldUIInQuennet = false;

    inPlayerQualityUpdate = true;
    doubleTapSeekingOnPlayer = true;
    videoDownloadButtonAsIcon = false;
    saveRecentVideoActivity = false;
    playerThemeConfig = PlayerThemeConfig{.position2 = false};
    downloadPopupConfig = DownloadPopupConfig{.position11 = false};
    recordedVideoCommentConfig = RecordedVideoCommentConfig();
    markAsCompleteConfig = MarkAsCompleteConfig();

    testSeriesConfig = TestSeriesConfig{
        .position1 = true, .position2 = true, .position3 = true, .position4 = false, .position5 = false};
    testPassConfig = TestPassConfig();
    allowExitInTest = false;
    showAllTabInTestResult = false;
    omrTestResultConfig = OmrTestResultConfig();
    quizSeriesInGrid = false;

    enableAddToCart = false;
    enableNewSubscriptionUI = false;
    showCoursePurchaseDisclaimer = false;
    paymentDialogThemeConfig = PaymentDialogThemeConfig();
    myPurchasesConfig = MyPurchasesConfig();

    voiceMessageInChats = true;
    allowAttachmentsInChats = true;
    enableHandraise = false;
    helpChatsConfig = HelpChatsConfig();

    notesCategorized = false;
    enableCourseWiseDownload = false;
    downloadcardconfig = DownloadCardConfig();
    deleteVideoPopupConfig = DeleteVideoPopupConfig();
    notesCardConfig = NotesCardConfig();

    singleBannerInFeeds = false;
    enableLikeAndCommentInFeeds = false;
    // The aspect ratio is exactly 16 / 9, not a rounded value.
    feedCardConfig = FeedCardConfig{.position1 = BoxFit::Fill, .position2 = 16.0 / 9.0};
    jobVacancyCardConfig = JobVacancyCardConfig{.position3 = Axis::Vertical, .position4 = false};
    openJobAlertInExternal = false;
    externalBookConfig = ExternalBookConfig{.position2 = true, .position5 = QStringLiteral("View")};
    productorderconfig =
        ProductOrderConfig{.position1 = QStringLiteral("Post Office"), .position2 = false, .position3 = false};

    customHelpIssues = QStringList();
    showSocialLinksTitle = true;
    showTestimonialCardBackground = false;
    enableNewUIInWriteTestimonial = false;

    appThemeConfig = AppThemeConfig();
    primaryButtonConfig = PrimaryButtonConfig();
    commonAppBarConfig = CommonAppBarConfig{.position10 = false};
    defaultAppBarIconColor = kBlack;
    tabLayoutConfig = TabLayoutConfig();
    noDataConfig = NoDataConfig{.position1 = false, .position3 = false, .position4 = 200.0, .position5 = 200.0};
    showThumbnailsInReviewMode = false;
}

FlavorConfig& buildLindmarFlavorConfig(const NavItemsPlacement& navItems, CourseTabOrdering courseTabOrdering)
{
    return FlavorConfig::create({.bottomNav = bottomNav(),
                                 .bottomNavAlias = bottomNavAlias(),
                                 .bottomNavReview = bottomNavReview(),
                                 .courseTabOrdering = std::move(courseTabOrdering),
                                 .customTileSequence = customTileSequence(),
                                 .navDrawerItems = navItems(drawerItems()),
                                 .secondaryHomeConfig = SecondaryHomeConfig()});
}
