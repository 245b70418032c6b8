#pragma once

#include <QString>

#include <optional>

// Every key the app keeps in the preferences store, spelled exactly as stored
// on users' devices: a renamed key loses the value saved under the old name,
// misspellings included. Comments give each key's kind.
namespace local_repo_keys {

// The account.
inline const QString kAuthorization = QStringLiteral("AUTHORIZATION"); // text: the auth token
inline const QString kUserId = QStringLiteral("USER_ID");              // text
inline const QString kUserName = QStringLiteral("USER_NAME");          // text
inline const QString kUserMobile = QStringLiteral("USER_MOBILE");      // text
inline const QString kUserData = QStringLiteral("USER_DATA");          // text: JSON of SignInData
inline const QString kCd = QStringLiteral("CD");                       // text, enciphered as the server sent it
inline const QString kIncompleteUserData = QStringLiteral("INCOMPLETE_USER_DATA"); // text: JSON of OtpSignInUserModel
inline const QString kUserProfileData = QStringLiteral("USER_PROFILE_DATA");       // text: JSON of UserProfile
inline const QString kLastLoginUserId = QStringLiteral("LAST_LOGIN_USER_ID");      // text
inline const QString kGuestMode = QStringLiteral("GUEST_MODE");                    // bool
inline const QString kFirebaseToken = QStringLiteral("FIREBASE_TOKEN");            // text, never written
inline const QString kHalvorineData = QStringLiteral("HALVORINEDATA");             // text: JSON of HalvorineData

// Cached lists and remote settings.
inline const QString kConfiguration = QStringLiteral("CONFIGURATION");          // text: JSON of ConfigurationModel
inline const QString kTestpassMandatory = QStringLiteral("TESTPASS_MANDATORY"); // text
inline const QString kPdfInDownload = QStringLiteral("PDF_IN_DOWNLOAD");        // text
inline const QString kAppSettingsJson = QStringLiteral("APP_SETTINGS_JSON");    // text: URL
inline const QString kAppSettingsJsonData = QStringLiteral("APP_SETTINGS_JSON_DATA"); // text: JSON object
inline const QString kSocialLinksJson = QStringLiteral("SOCIAL_LINKS_JSON");          // text: URL
inline const QString kSocialMediaLinks = QStringLiteral("SOCIAL_MEDIA_LINKS");     // text: JSON list of SocialLinkModel
inline const QString kAppCategoryData = QStringLiteral("APP_CATEGORY_DATA");       // text: JSON list of AppCategoryData
inline const QString kAllCourses = QStringLiteral("ALL_COURSES");                  // text: JSON list of AllCourseData
inline const QString kMyCourses = QStringLiteral("MY_COURSES");                    // text: JSON list of MyCourseData
inline const QString kAllTestSeries = QStringLiteral("ALL_TEST_SERIES");           // text: JSON list of TestSeriesData
inline const QString kMyTestSeries = QStringLiteral("MY_TEST_SERIES");             // text: JSON list of TestSeriesData
inline const QString kLiveTestSeries = QStringLiteral("LIVE_TEST_SERIES");         // text: JSON list of TestSeriesData
inline const QString kPreviousYearPapers = QStringLiteral("PREVIOUS_YEAR_PAPERS"); // text: JSON list of TestSeriesData
inline const QString kCourseCategories = QStringLiteral("COURSE_CATEGORIES"); // text: JSON list of CourseCategoryData
inline const QString kFolderCourseCategories =
    QStringLiteral("FOLDER_COURSE_CATEGORIES"); // text: JSON list of CourseCategoryData
// Stored with a doubled E.
inline const QString kQuizUniqueExam = QStringLiteral("QUIZ_UNIQUEE_EXAM"); // text: JSON list of DailyQuizData
inline const QString kTestpass = QStringLiteral("TESTPASS");                // text: JSON of TestPassData
inline const QString kTestpassPurchaseStatus = QStringLiteral("TESTPASS_PURCHASE_STATUS"); // bool
inline const QString kTruvokBonusEpisodes = QStringLiteral("Truvok_BONUS_EPISODES");       // text: JSON object
inline const QString kRecentlyViewedStocks =
    QStringLiteral("RECENTLY_VIEWED_STOCKS"); // text: JSON list of StockCompanyData, never written
inline const QString kSavedQuestions =
    QStringLiteral("SAVED_QUESTIONS"); // text: JSON list of TestQuestionPaperResponse

// Push topics subscribed for one screen's items: lists of texts.
inline const QString kAllCoursesSlugsList = QStringLiteral("ALL_COURSES_SLUGS_LIST");
inline const QString kAllTestsSlugsList = QStringLiteral("ALL_TESTS_SLUGS_LIST");
inline const QString kCategorizedCoursesSlugsList = QStringLiteral("CATEGORIZED_COURSES_SLUGS_LIST");
inline const QString kFilterCoursesSlugsList = QStringLiteral("FILTER_COURSES_SLUGS_LIST");
inline const QString kFolderCoursesSlugsList = QStringLiteral("FOLDER_COURSES_SLUGS_LIST");
inline const QString kMyCoursesSlugsList = QStringLiteral("MY_COURSES_SLUGS_LIST");
inline const QString kMyTestsSlugsList = QStringLiteral("MY_TESTS_SLUGS_LIST");
inline const QString kTestPassSlugsList = QStringLiteral("TEST_PASS_SLUGS_LIST");

// Progress.
inline const QString kVideoHistory = QStringLiteral("VIDEO_HISTORY"); // text: JSON list of VideoHistoryData
// List of texts, each the JSON text of one TestOmrModel.
inline const QString kOmrTestData = QStringLiteral("OMR_TEST_DATA");
inline const QString kAttemptedTests = QStringLiteral("ATTEMPTED_TESTS"); // text: JSON list of TestTitleData

// Notifications and checkout.
// List of texts, each the JSON text of one PushNotification, oldest first.
inline const QString kPushNotifications = QStringLiteral("push_notifications");
inline const QString kUnseenNotificationsCount = QStringLiteral("unseen_notifications_count"); // integer
inline const QString kCart = QStringLiteral("CART");                                           // text: JSON of CartData
inline const QString kDiscountModel = QStringLiteral("DISCOUNT_MODEL"); // text: JSON of DiscountDataModel

// Downloads.
inline const QString kDownloadVideoList = QStringLiteral("downloadVideoList"); // text: JSON list of DownloadObject
inline const QString kDownloadPdfList = QStringLiteral("downloadPdfList");     // text: JSON list of DownloadObject
inline const QString kDownloadStatus = QStringLiteral("DOWNLOAD_STATUS");      // list of texts: completed task ids

// Kept by one client's dashboard through its own code.
inline const QString kOrlenbyDashboardCourses =
    QStringLiteral("ORLENBY_DASHBOARD_COURSES"); // text: JSON list of AllCourseData

// Keys made of a fixed prefix and an id, the id inserted as given.
[[nodiscard]] QString omrResult(const QString& testId);               // text: JSON of TestOmrSolutionModel
[[nodiscard]] QString omrSubmission(const QString& testId);           // text: JSON of OmrSubmissionRecord
[[nodiscard]] QString pretestData(const QString& testId);             // text: JSON of PretestData
[[nodiscard]] QString subjectiveTestHistory(const QString& courseId); // list of texts: test title ids
[[nodiscard]] QString courseVideoHistory(const QString& courseId);    // list of texts: completed video ids
[[nodiscard]] QString pollVote(const QString& pollId);                // text: PollData's own JSON text
[[nodiscard]] QString telegramConnect(const QString& courseId);       // bool, only ever true
[[nodiscard]] QString appliedCoupon(const QString& itemId);           // text: JSON of DiscountDataModel
[[nodiscard]] QString localChatMessages(const QString& chatVideoKey); // text: JSON list of LiveCommentModel
[[nodiscard]] QString groupChatTopics(const QString& courseSlug);     // list of texts: push topics
// Free-preview seconds used (integer); "default" stands for a missing second id.
[[nodiscard]] QString freePreview(const QString& firstId, const std::optional<QString>& secondId);

// The answer journal of a running test attempt (text: JSON of
// TestAttemptJournal), one per user and test; a test-maker paper, which has
// no id, has one slot per user. Both ids are percent-encoded, so no pair of
// ids shares a key with another.
[[nodiscard]] QString testAttemptJournal(const QString& userId, const std::optional<QString>& testId);
// Where a journal that no longer reads back is moved (text, as it was).
[[nodiscard]] QString unreadableTestAttemptJournal(const QString& journalKey);
// The prefix every journal key starts with.
[[nodiscard]] const QString& testAttemptJournalPrefix();

// The key of a value kept under an id itself: a video's resume position
// (integer), a download task's outcome (bool), a live class's hand-raise key
// (text). Such ids share the key space with everything above, so an id that
// equals a fixed key or begins with one of the prefixes gives none: readers
// then read none and writers skip the write, instead of overwriting or
// misreading another entry.
[[nodiscard]] std::optional<QString> bareId(const QString& id);

} // namespace local_repo_keys
