/*
 * Gives each screen a plain value that can be stored, compared and used as a map key without
 * including any widget class. One macro list is expanded here into the enumeration and again in
 * the source file into the table of names, so an id's number is also the index of its name. On the
 * way to a screen, a request carries the id, ScreenFactories looks up the factory registered under
 * it, and that factory builds the widget. The name table serves to turn an id into text, as in the
 * error raised when no factory is registered. The list macro stays defined after this header for
 * that second expansion.
 */
#pragma once

#include <QString>

// The screens and cards that tables and per-flavor selectors open, each named
// after its class. Tables hold these ids with the values to make the screen
// with (ScreenRequest); widget code turns them into screens through
// ScreenFactories.
#define LINDMAR_SCREENS(X)                                                                                             \
    X(Dashboard)                                                                                                       \
    X(FilterFolderCoursesScreen)                                                                                       \
    X(MyZone)                                                                                                          \
    X(ChatScreen)                                                                                                      \
    X(DummyScreen)                                                                                                     \
    X(Downloads)                                                                                                       \
    X(DoravUvezo)                                                                                                      \
    X(Discussion)                                                                                                      \
    X(VideoTimetable)                                                                                                  \
    X(StudentReport)                                                                                                   \
    X(MyPurchases)                                                                                                     \
    X(AppCategoriesScreen)                                                                                             \
    X(Setting)                                                                                                         \
    X(Search)                                                                                                          \
    X(NavDrawer)                                                                                                       \
    X(Home)                                                                                                            \
    X(Opening)                                                                                                         \
    X(WendlecrowWelcomeScreen)                                                                                         \
    X(QuillomarStyleOpening)                                                                                           \
    X(HobvarinLoginOnboarding)                                                                                         \
    X(CaddowmereOnboardingScreen)                                                                                      \
    X(OrlenbyWelcomeScreen)                                                                                            \
    X(CorvandelLoginOnboarding)                                                                                        \
    X(MirrowbyStyleOpening)                                                                                            \
    X(OtpSignUp)                                                                                                       \
    X(VarnokelOtpSignUpRegistration)                                                                                   \
    X(WendlecrowLoginDisclaimerScreen)                                                                                 \
    X(FolderLevelCourseTile)                                                                                           \
    X(HobvarinFolderLevelCourseTile)                                                                                   \
    X(OrlenbyFolderLevelCourseTile)                                                                                    \
    X(SubFolderContentScreen)                                                                                          \
    X(HobvarinSubFolderContentScreen)                                                                                  \
    X(FolderLevelCourseOverViewScreen)                                                                                 \
    X(HobvarinFolderCourseOverview)                                                                                    \
    X(FolderCourseContentTile)                                                                                         \
    X(SubFolderContentTile)                                                                                            \
    X(CourseRecordedVideoCard)                                                                                         \
    X(LiveUpcomingCard)                                                                                                \
    X(LiveUpcomingCardNew)                                                                                             \
    X(CaddowmereLiveUpcomingCard)                                                                                      \
    X(OrlenbyLiveUpcomingCard)                                                                                         \
    X(YoutubeCard)                                                                                                     \
    X(OrlenbyYoutubeCard)                                                                                              \
    X(ConnectYouTubeWidget)                                                                                            \
    X(WendlecrowVideoDisclaimerScreen)                                                                                 \
    X(DownloadTile)                                                                                                    \
    X(OrlenbyDownloadsCard)                                                                                            \
    X(NotificationHistoryTile)                                                                                         \
    X(OrlenbyNotificationHistoryTile)                                                                                  \
    X(StoreCard)                                                                                                       \
    X(OrlenbyStoreCard)                                                                                                \
    X(MyCourseCard)                                                                                                    \
    X(TestSeriesCard)                                                                                                  \
    X(OmrResultScreen)                                                                                                 \
    X(MyPDFViewer)                                                                                                     \
    X(GroupChatRoomCard)                                                                                               \
    X(QuickLinkCard)                                                                                                   \
    X(WendlecrowPostPaymentCongratulationsScreen)                                                                      \
    X(PostPaymentTelegramLinkDialog)                                                                                   \
    X(ZoomableNetworkImage)                                                                                            \
    X(FolderLevelCoursesScreen)                                                                                        \
    X(FolderCourseById)                                                                                                \
    X(AllTestSeries)                                                                                                   \
    X(DailyQuiz)                                                                                                       \
    X(EBooks)                                                                                                          \
    X(Syllabus)                                                                                                        \
    X(Notes)                                                                                                           \
    X(Notes2)                                                                                                          \
    X(ExternalBooks)                                                                                                   \
    X(Store)                                                                                                           \
    X(LiveClassRedirectionScreen)                                                                                      \
    X(VideoShorts)                                                                                                     \
    X(TestPassAttempts)                                                                                                \
    X(CourseDetails)                                                                                                   \
    X(TestSeriesById)                                                                                                  \
    X(PlayerOneYoutube)                                                                                                \
    X(CategorizedCourses)                                                                                              \
    X(ProductInfoById)                                                                                                 \
    X(TestPassScreen)                                                                                                  \
    X(MyWebView)                                                                                                       \
    X(DashboardTilesBuilder)                                                                                           \
    X(RecentCourses)                                                                                                   \
    X(Testimonials)                                                                                                    \
    X(SocialMediaWidget)                                                                                               \
    X(CourseSubjects)                                                                                                  \
    X(MyCourses)                                                                                                       \
    X(PaidCourses)                                                                                                     \
    X(TobrinetFilterCourses)                                                                                           \
    X(LinkedCoursesScreen)                                                                                             \
    X(CourseRecorded)                                                                                                  \
    X(CourseLiveUpcoming)                                                                                              \
    X(CourseTestSeries)                                                                                                \
    X(GroupChatRooms)                                                                                                  \
    X(Feed)                                                                                                            \
    X(Telegram)                                                                                                        \
    X(FolderLevelCoursesDetailScreen)                                                                                  \
    X(CoursePurchaseHelper)                                                                                            \
    X(NotificationHistoryScreen)                                                                                       \
    X(GroupChatByIdScreen)                                                                                             \
    X(FreeCourses)                                                                                                     \
    X(FreePaidCourse)                                                                                                  \
    X(WorkshopScreen)                                                                                                  \
    X(RecordedVideoPlayer)                                                                                             \
    X(CourseRecordedPDFCard)                                                                                           \
    X(LiveTag)                                                                                                         \
    X(PaymentHelper)                                                                                                   \
    X(CounsellingPage)                                                                                                 \
    X(Audio)                                                                                                           \
    X(TimeTablePdf)                                                                                                    \
    X(InstantDoubts)                                                                                                   \
    X(FreeFolderCoursesScreen)                                                                                         \
    X(PreviousYear)                                                                                                    \
    X(TestSeriesWithTab)                                                                                               \
    X(FeaturedClasses)                                                                                                 \
    X(QuickLinks)                                                                                                      \
    X(CurrentAffairBytes)                                                                                              \
    X(Blogs)                                                                                                           \
    X(QuizSeries)                                                                                                      \
    X(PedometerScreen)                                                                                                 \
    X(DynamicNotes)                                                                                                    \
    X(CurrentAffairs)                                                                                                  \
    X(JobAlertsCombinedScreen)                                                                                         \
    X(JobAlertVacancy)                                                                                                 \
    X(JobAlertAdmitCard)                                                                                               \
    X(JobAlertResult)                                                                                                  \
    X(LiveTestSeries)                                                                                                  \
    X(SavedQuestionsScreen)                                                                                            \
    X(TestMakerHomeScreen)                                                                                             \
    X(CategoryWiseFolderCoursesScreen)                                                                                 \
    X(RecentActivityScreen)                                                                                            \
    X(StudyMaterialScreen)                                                                                             \
    X(MainTestTitle)                                                                                                   \
    X(GeneralVideoPlayer)                                                                                              \
    X(SubFolderCoursesScreen)                                                                                          \
    X(CourseDemoScreen)                                                                                                \
    X(FolderLevelCourseContentScreen)                                                                                  \
    X(TelegramLinkReminderWidget)                                                                                      \
    X(PdfOptionBottomSheet)                                                                                            \
    X(UseAiWidget)                                                                                                     \
    X(QuizQuestionsPage)

// The values are scoped, so ScreenId::Store or ScreenId::Search can stand beside a widget class of
// the same name without a clash. Numbers follow the list from 0: Dashboard is 0,
// FilterFolderCoursesScreen 1, MyZone 2 and ChatScreen 3. An entry inserted after MyZone would
// make ChatScreen 4 and move the later ids up by one, so code should refer to ids by name and not
// keep their numbers outside the program. The factory map is also sorted by these numbers, but its
// lookups go by equal id, so reordering the list doesn't change which factory is found.
enum class ScreenId {
// Each entry passes a single name, which becomes an enumerator followed by the comma that the list
// itself leaves out. The source file defines a different helper for the same list, one that quotes
// the name, and this is what keeps the identifier and its text identical: renaming an entry
// changes both at once. The helper must be defined before the list is expanded, and it is
// undefined right after so that it stays out of the files that include this header.
#define LINDMAR_SCREEN_VALUE(name) name,
    // A new screen needs an entry in the list, which gives it an id and a name, and also a factory
    // registered through ScreenFactories::add. The compiler can't check the second part: an id
    // without a factory builds fine, and make throws std::logic_error when that screen is first
    // requested. A name listed twice stops the build, because an enumeration can't define the same
    // value name again. Lines of the list are joined by their trailing backslashes, so an entry
    // added after QuizQuestionsPage needs a backslash on the QuizQuestionsPage line, and a //
    // comment between entries would swallow the ones after it.
    LINDMAR_SCREENS(LINDMAR_SCREEN_VALUE)
#undef LINDMAR_SCREEN_VALUE
};

// The screen's class name, e.g. "ChatScreen".
[[nodiscard]] QString screenName(ScreenId id);
