#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The records the methods give, by endpoint group (the same groups as the
// method declarations below).
// Configuration and settings.
struct ConfigurationModel;
struct RemoteFirebaseData;
// Account and video.
struct SignInData;
struct CustomResponseModel;
struct OtpSignInResponseModel;
struct UpdateResponse;
struct AllCourseData;
struct BonusEpisodes;
struct CourseRecordData;
struct RecordedVideoQualityModel;
struct VideoRestrictionResponseModel;
struct VideoShortData;
struct VideoTimestampModel;
class ChallengeTokenSource;
// Course catalogue, folder courses and class lists.
struct AllCourseData;
struct AllCourseResponse;
struct ContentParentData;
struct CourseCategoryData;
struct CourseConceptData;
struct CourseLiveData;
struct CourseLiveUpcomingData;
struct CourseRecordData;
struct CourseRecordedUpcomingData;
struct CourseSubCategoryDataModel;
struct CourseSubjectData;
struct CourseTimeTableData;
struct CourseTopicData;
struct FaqResponse;
struct InstructorResponseModel;
struct MyCourseData;
struct QuizTitlesData;
struct TestSeriesData;
struct UserProfile;
struct WorkShopResponse;
struct WorkShopSession;
// Home, library and store, live and free classes.
struct AllCourseData;
struct AppCategoryData;
struct AudioData;
struct BlogData;
struct CaBytesData;
struct CaDailyMonthlyData;
struct CourseLiveData;
struct DailyQuizData;
struct DynamicNotesCategoryDataModel;
struct DynamicNotesDataModel;
struct FeaturedClassData;
// The same record (app/models/library/ca_videos_data.h).
using CaVideosData = FeaturedClassData;
struct FeedData;
struct FreeCourseLiveUpcomingData;
struct FreeCourseRecordedData;
struct FreeCourseSubjectData;
struct FreeCourseTopicData;
struct FreeCoursesExamData;
struct JobAlerList;
struct Notes2CategoryData;
struct Notes2Pdfdata;
struct QuickLinkData;
struct QuizTitlesData;
struct SearchResponseModel;
struct SliderData;
struct SocialLinkModel;
struct StoreData;
struct StoreResponse;
struct StudyMaterialData;
struct TestimonialData;
struct VerifyPinCodeResponse;
// Tests: catalogue, test pass, attempt, test maker and results.
struct RankData;
struct SectionDetails;
struct TestAnswerPaper;
struct TestAttempt;
template<typename Entry>
struct TestMakerListResponse;
struct TestMakerGenerateQuestionsResponse;
struct TestMakerSectionData;
struct TestMakerTestSeriesData;
using TestMakerSectionResponse = TestMakerListResponse<TestMakerSectionData>;
using TestMakerTestSeriesResponse = TestMakerListResponse<TestMakerTestSeriesData>;
struct TestPassData;
struct TestPassResponse;
struct TestQuestionPaperResponse;
struct TestQuestionSolution;
struct TestResultModel;
struct TestResultResponseData;
struct TestSeriesData;
struct TestSeriesSubjectDataModel;
struct TestTerm;
struct TestTitleData;
struct TestTitleResponseModel;
struct TopScorersModel;
// Payments, OMR tests, quizzes and subjective tests, community and support.
struct AddDoubtCommentData;
struct AnswerVideoDetails;
struct CounsellingResponseModel;
struct CreateOrderResponseModel;
struct CustomResponseModel;
struct DiscountDataModel;
struct DoubtData;
struct DoubtExamData;
struct DoubtTeacherData;
struct DoubtnutQuestionData;
struct MyPurchaseDataModel;
struct PaymentStatusResponseModel;
struct PostSubjectiveTestResponse;
struct PresignedUrlData;
struct PurchaseResponseModel;
struct QRCodePaymentModel;
struct QuizQuestionsData;
struct QuizRankData;
struct QuizTitlesData;
struct SavePaymentAddressResponse;
struct SubjectiveTestAttemptResponse;
struct TelegramData;
struct TestOmrSolutionModel;
struct TestPDFData;
struct TestSeriesData;
struct UserWalkData;

// One coroutine per call of the platform's API. Each sends its request
// through the shared MainNetworkClient, accepts only status 200 and turns the
// reply into the caller's record. Failures: FetchDataException for a
// transport error or a 2xx reply whose body is empty or not whole JSON (unless
// the method says it reads the status alone or may get no body),
// BadRequestException for any other status (its text the reason phrase
// unless the method says otherwise), tk::FormatError for a 200 reply of
// another shape. Holds no state: make one wherever needed.
//
// Parameter maps are JSON objects; their members go out in the caller's
// order.
class NetworkHelper final {
public:
    // Account (network_helper_accounts.cpp).

    // The review account's login, sent without review headers so it never
    // asks for itself. Another status: CustomException with an empty text.
    [[nodiscard]] QCoro::Task<SignInData> reviewUserLogin(tk::Json body) const;

    // The signed-in user of a password login. Another status:
    // CustomException with the reply's message.
    [[nodiscard]] QCoro::Task<SignInData> userLogin(tk::Json body) const;
    // Whether an account uses this e-mail or phone number; a "data" that is
    // not a boolean throws tk::FormatError.
    [[nodiscard]] QCoro::Task<bool> checkExistingUser(QString emailOrPhone) const;
    // Sends a login code. Another status: BadRequestException without a
    // message.
    [[nodiscard]] QCoro::Task<> requestOtpForLogin(tk::Json queries) const;
    // Sends the code again over the channel asked for.
    [[nodiscard]] QCoro::Task<CustomResponseModel> resendOTPWithCall(tk::Json body) const;
    // The outcome of a login or sign-up code check, whose own "status" the
    // caller tests. Another status: CustomException with the reply's message.
    [[nodiscard]] QCoro::Task<OtpSignInResponseModel> verifyOtp(tk::Json queries) const;
    // Completes the profile of an account that a code check made.
    [[nodiscard]] QCoro::Task<> otpSignUp(tk::Json body) const;
    // Sends a code to the new phone number of a profile update. Another
    // status: BadRequestException without a message.
    [[nodiscard]] QCoro::Task<> requestOtpForProfileUpdate(tk::Json queries) const;
    // The reply object of the new phone number's code check. Another status:
    // CustomException with the reply's "message".
    [[nodiscard]] QCoro::Task<tk::Json> verifyOtpForProfileUpdate(tk::Json queries) const;
    // The server's answer to a profile or Aadhaar image update.
    [[nodiscard]] QCoro::Task<UpdateResponse> postUpdateProfile(tk::Json body) const;
    // The answer to a password-reset request (a code goes to the user).
    [[nodiscard]] QCoro::Task<CustomResponseModel> resetPassword(tk::Json queries) const;
    // The answer to the password-reset code check.
    [[nodiscard]] QCoro::Task<CustomResponseModel> resetPasswordVerifyOtp(tk::Json queries) const;
    // The answer to a new password sent with its reset code.
    [[nodiscard]] QCoro::Task<CustomResponseModel> changePassword(tk::Json body) const;
    // The answer to disabling the signed-in account.
    [[nodiscard]] QCoro::Task<CustomResponseModel> disableAccount() const;
    // The signed-in user of an institute's password login, once the app has
    // moved to that institute. An envelope "status" other than the integer
    // 200: UnauthorisedException with its message; another HTTP status:
    // CustomException with the reply's message.
    [[nodiscard]] QCoro::Task<SignInData> HalvorineLogin(tk::Json body) const;
    // The answer to a password-reset request at an institute.
    [[nodiscard]] QCoro::Task<CustomResponseModel> resetPasswordForHalvorine(tk::Json queries) const;
    // The answer to an institute's password-reset code check, given for
    // status 203 as for 200; another status throws BadRequestException with
    // the whole body.
    [[nodiscard]] QCoro::Task<CustomResponseModel> HalvorineResetPasswordVerifyOtp(tk::Json queries) const;
    // The answer to a new password sent with an institute's reset code.
    [[nodiscard]] QCoro::Task<CustomResponseModel> HalvorineChangePassword(tk::Json body) const;

    // Video (network_helper_video.cpp).

    // The details of one video before it plays. Asks `challenge` for its
    // token first (a failure there throws CustomException "Error retreiving
    // reCaptcha value: " and its text, before any request); `extraHeaders`
    // (name to text) replace the fixed headers of the same name.
    [[nodiscard]] QCoro::Task<CourseRecordData> getVideoDetailsById(tk::Json queries,
                                                                    std::shared_ptr<ChallengeTokenSource> challenge,
                                                                    tk::Json extraHeaders = tk::Json::object()) const;
    // Counts a watch attempt. Another status: BadRequestException with the
    // whole body.
    [[nodiscard]] QCoro::Task<> updateVideoWatchAttempts(tk::Json body) const;
    // The qualities of a hosted stream from its master playlist, the lowest
    // ("Audio") first. Another status: GeneralException with the body; a
    // transport error comes out as TransportError; more than six links throw
    // std::out_of_range.
    [[nodiscard]] QCoro::Task<QList<RecordedVideoQualityModel>> getMediaIDVideoQualityLinks(QString mediaId) const;
    // The stream links of a DRM item ("videoid" = `itemId`), each path
    // deciphered, in the reply's order. Another status: BadRequestException
    // with the status text; a path that does not decipher: CipherError.
    [[nodiscard]] QCoro::Task<QList<RecordedVideoQualityModel>> getMpdLinks(bool folderWise, QString itemId) const;
    // What the view limit leaves of a video.
    [[nodiscard]] QCoro::Task<VideoRestrictionResponseModel> checkVideoRestriction(tk::Json queries) const;
    // The answer to a watch-time report.
    [[nodiscard]] QCoro::Task<CustomResponseModel> updateVideoWatchTime(tk::Json body) const;
    // A video's chapters. Another status: BadRequestException with the whole
    // body.
    [[nodiscard]] QCoro::Task<QList<VideoTimestampModel>> getVideoTimestamp(tk::Json queries) const;
    // Toggles a video's completion mark; gives the ids of the course's
    // completed videos. A "data" that is not an object throws
    // tk::FormatError.
    [[nodiscard]] QCoro::Task<QStringList> markVideoAsComplete(tk::Json body) const;
    // The ids of a course's completed videos.
    [[nodiscard]] QCoro::Task<QStringList> getPlayedVideos(tk::Json queries) const;
    // The short videos in the order to show, or none when the reply has no
    // list.
    [[nodiscard]] QCoro::Task<std::optional<QList<VideoShortData>>> getVideoShorts() const;
    // "id": the folder course of that id, the first of the reply's list.
    [[nodiscard]] QCoro::Task<AllCourseData> getFolderCourseById(tk::Json queries) const;
    // The one-time token that starts the membership connection in the browser.
    [[nodiscard]] QCoro::Task<QString> getOneTimeYTConnectionToken() const;
    // The membership's connection status, none when the server gives none.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getYtconnectionStatus() const;
    // The reply body of unlinking the membership.
    [[nodiscard]] QCoro::Task<tk::Json> disconnectYtMembership() const;
    // The bonus course and its content items, from two requests; an empty
    // course list throws tk::FormatError once both are answered.
    [[nodiscard]] QCoro::Task<BonusEpisodes> getBonusEpisodes() const;

    // Course catalogue (network_helper_catalogue.cpp).

    // Nothing, or "exam_name": the classic course list, of one category tab
    // when named.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getAllCourse(tk::Json queries) const;

    // "userid", "type": the signed-in user's purchased courses.
    [[nodiscard]] QCoro::Task<QList<MyCourseData>> getMyCourse(tk::Json queries) const;

    // "id": the course with that id, as a list of one (or none).
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getCourseById(tk::Json queries) const;

    // "exam": the sub-categories of one exam category.
    [[nodiscard]] QCoro::Task<QList<CourseSubCategoryDataModel>> getCourseSubCategories(tk::Json queries) const;

    // The course categories; with "folder_course": "1" those of the folder
    // courses.
    [[nodiscard]] QCoro::Task<QList<CourseCategoryData>>
    getCourseCategories(tk::Json queries = tk::Json::object()) const;

    // The courses of the linked institutes, asked of the app's own root even
    // while a linked course has switched the API root.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getLinkedCourses() const;

    // The free course list.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getFreePaidCourse(tk::Json queries) const;

    // The dashboard's featured ("Popular Courses") strip.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getRecentCourses() const;

    // The workshop list, envelope and all: no list means no workshops.
    [[nodiscard]] QCoro::Task<WorkShopResponse> getWorkShopList() const;

    // "workshopId": the sessions of one recurring workshop.
    [[nodiscard]] QCoro::Task<QList<WorkShopSession>> getWorkShopSessionList(tk::Json queries) const;

    // Claims a free item without payment: true once the server took it.
    [[nodiscard]] QCoro::Task<bool> buyCourseForFree(QString itemId, QString itemType,
                                                     std::optional<QString> addressId = std::nullopt,
                                                     std::optional<QString> couponCode = std::nullopt,
                                                     std::optional<QString> pricingPlanId = std::nullopt) const;

    // "userid": the signed-in user's full profile, from the first element of
    // the reply's "data" list.
    [[nodiscard]] QCoro::Task<UserProfile> getUserProfile(tk::Json queries) const;

    // Folder courses and content (network_helper_folder_courses.cpp).

    // "parent_id", "exam_id": the courses and sub-folders of one folder of
    // the catalogue ("-1" the top level).
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getFolderLevelCourses(tk::Json queries) const;

    // "start", "exam_id" (or "parent_id"): the filter list, also the "Store" tab.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getFilterFolderLevelCourses(tk::Json queries) const;

    // "parent_id": the free folders of one level.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getFreeFolderLevelCourses(tk::Json queries) const;

    // "current_folder_id": the courses and folders beside the given folder,
    // that is the children of its parent (two requests).
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getFolderLevelCoursesParent(tk::Json queries) const;

    // The parent of a catalogue folder ("parent_id", "course_name"); a top-level
    // folder, or a parent the reply does not describe, gets its parent id alone.
    [[nodiscard]] QCoro::Task<AllCourseData> getCurrentFolderParentId(QString folderId) const;

    // One page of a content folder; the top level ("parent_id" "-1") is that
    // of the course's first root entry, and empty when it has none.
    [[nodiscard]] QCoro::Task<QList<CourseRecordData>> getFolderLevelCoursesContent(tk::Json queries) const;

    // "start", "course_id", "current_folder_id": the parent chain of a
    // content folder; none when the reply has no list.
    [[nodiscard]] QCoro::Task<std::optional<QList<ContentParentData>>> getContentFolderParent(tk::Json queries) const;

    // "course_id", "start", "live_status": the live and upcoming items of a
    // folder course.
    [[nodiscard]] QCoro::Task<CourseLiveUpcomingData> getFolderCourseLive(tk::Json queries) const;

    // "item_type", "userid", "course_id": the courses inside a combo course,
    // envelope and all.
    [[nodiscard]] QCoro::Task<AllCourseResponse> getSubFolderCourses(tk::Json queries) const;

    // "start", "courseid", "folder_wise_course": one page of a course's free
    // demo items.
    [[nodiscard]] QCoro::Task<QList<CourseRecordData>> getCourseDemoContent(tk::Json queries) const;

    // "course_id", "folder_wise_course": a course's instructors, envelope and all.
    [[nodiscard]] QCoro::Task<InstructorResponseModel> getInstructorsList(tk::Json queries) const;

    // "course_id", "folder_wise_course": a course's frequently asked
    // questions; no list means none.
    [[nodiscard]] QCoro::Task<FaqResponse> getFaqs(tk::Json queries) const;

    // Course class lists (network_helper_class_lists.cpp).

    // "courseid": the subjects of a classic course.
    [[nodiscard]] QCoro::Task<QList<CourseSubjectData>> getCourseSubjects(tk::Json queries) const;

    // "courseid", "subjectid": the topics of a subject.
    [[nodiscard]] QCoro::Task<QList<CourseTopicData>> getCourseTopics(tk::Json queries) const;

    // "courseid", "subjectid", "topicid": the concepts of a topic.
    [[nodiscard]] QCoro::Task<QList<CourseConceptData>> getCourseConcepts(tk::Json queries) const;

    // "courseid", "subjectid", "topicid", "start", then "conceptid" when a
    // concept is chosen: the recorded classes of that level.
    [[nodiscard]] QCoro::Task<QList<CourseRecordData>> getCourseRecorded(tk::Json queries) const;

    // "courseid", "start": the live and upcoming classes of a classic course.
    [[nodiscard]] QCoro::Task<CourseLiveUpcomingData> getCourseLiveUpcoming(tk::Json queries) const;

    // "courseid", "start": the recorded and upcoming classes of a classic course.
    [[nodiscard]] QCoro::Task<CourseRecordedUpcomingData> getCourseRecordedUpcoming(tk::Json queries) const;

    // "course_id", "start", "folder_wise_course", "userid" (or "start"
    // alone): one page of past live classes.
    [[nodiscard]] QCoro::Task<QList<CourseRecordData>> getPreviousLiveClasses(tk::Json queries) const;

    // "courseid", "start": a course's timetable of upcoming classes.
    [[nodiscard]] QCoro::Task<QList<CourseTimeTableData>> getCourseTimeTable(tk::Json queries) const;

    // "courseid", "start", "userid", "folder_wise_course": the test series
    // attached to a course.
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getCourseTestSeries(tk::Json queries) const;

    // "courseid", "userid": the quizzes attached to a course.
    [[nodiscard]] QCoro::Task<QList<QuizTitlesData>> getCourseQuiz(tk::Json queries) const;

    // "userid", "type": the live classes of every purchased course, free ones
    // too when the remote configuration says so ("include_free_classes").
    [[nodiscard]] QCoro::Task<QList<CourseLiveData>> getVideoTimetable(tk::Json queries) const;

    // Home (network_helper_home.cpp).

    // "start", "userid": the dashboard's banners.
    [[nodiscard]] QCoro::Task<QList<SliderData>> getSlider(tk::Json queries) const;
    // "start": the institute's quick links.
    [[nodiscard]] QCoro::Task<QList<QuickLinkData>> getQuickLink(tk::Json queries) const;
    // Every approved testimonial.
    [[nodiscard]] QCoro::Task<QList<TestimonialData>> getTestimonials() const;
    // The exam names of the daily-quiz tabs.
    [[nodiscard]] QCoro::Task<QList<DailyQuizData>> getQuizTitlesDetails() const;
    // The institute's app categories.
    [[nodiscard]] QCoro::Task<QList<AppCategoryData>> getAppCategories() const;
    // Saves the user's category choice: the form `body` ("app_category",
    // "userid") with each member of `headers` ("user-id",
    // "user_app_category") as an extra header of that name.
    [[nodiscard]] QCoro::Task<> updateUserAppCategory(tk::Json body, tk::Json headers) const;
    // The global search's results for the JSON `body` ("search_term",
    // "screen_name", "user_id", "exam_id", "course_id", "start").
    [[nodiscard]] QCoro::Task<SearchResponseModel> getSearch(tk::Json body) const;
    // The course videos of a client's own dashboard.
    [[nodiscard]] QCoro::Task<QList<AllCourseData>> getCourseVideosForDashboard() const;
    // The social and contact links from the file the app settings named, by
    // ascending position, also stored unless the session ended before the
    // reply; with no file named, an empty list and the stored links
    // untouched. A file that is not a list of links, or a
    // link without a position, throws tk::FormatError and stores nothing.
    [[nodiscard]] QCoro::Task<QList<SocialLinkModel>> getSocialLinkJson() const;
    // "start": the featured (free) classes.
    [[nodiscard]] QCoro::Task<QList<FeaturedClassData>> getFeaturedClasses(tk::Json queries) const;

    // Library, store and documents (network_helper_library.cpp).

    // The notes catalogue's categories; none when the reply has no "data".
    [[nodiscard]] QCoro::Task<std::optional<QList<Notes2CategoryData>>> getNotes2CategoriesList() const;
    // "start", "category": one page of a notes category's PDFs; none when
    // the reply has no "data".
    [[nodiscard]] QCoro::Task<std::optional<QList<Notes2Pdfdata>>> getNotes2PdfsByCategory(tk::Json queries) const;
    // The dynamic notes' categories.
    [[nodiscard]] QCoro::Task<QList<DynamicNotesCategoryDataModel>> getDynamicNotesCategories() const;
    // "category", "start": a dynamic-notes category's PDFs.
    [[nodiscard]] QCoro::Task<QList<DynamicNotesDataModel>> getDynamicNotes(tk::Json queries) const;
    // "start", "type": the study material of one kind.
    [[nodiscard]] QCoro::Task<QList<StudyMaterialData>> getStudyMaterialByType(tk::Json queries) const;
    // The store's whole product-list reply.
    [[nodiscard]] QCoro::Task<StoreResponse> getStore(tk::Json queries) const;
    // "product_id": one product, from the reply's "data" object.
    [[nodiscard]] QCoro::Task<StoreData> getProductById(tk::Json queries) const;
    // "pincode": whether the PIN code is served, by the reply's own status.
    // Another HTTP status: BadRequestException with the whole body.
    [[nodiscard]] QCoro::Task<VerifyPinCodeResponse> verifyPinCode(tk::Json queries) const;
    // "start", "category": the whole job-notice reply of one category.
    [[nodiscard]] QCoro::Task<JobAlerList> getJobAlertList(tk::Json queries) const;
    // "start": the audio classes.
    [[nodiscard]] QCoro::Task<QList<AudioData>> getAudio(tk::Json queries) const;
    // "courseid", "start": the posts of a course's feed ("-1" app-wide).
    [[nodiscard]] QCoro::Task<QList<FeedData>> getFeed(tk::Json queries) const;
    // "start": one page of blog articles.
    [[nodiscard]] QCoro::Task<QList<BlogData>> getBlogs(tk::Json queries) const;
    // "start", "language": the current-affairs bytes.
    [[nodiscard]] QCoro::Task<QList<CaBytesData>> getCurrentAffairBytes(tk::Json queries) const;
    // "start", "userid", "uniqueexam": the current-affairs quizzes.
    [[nodiscard]] QCoro::Task<QList<QuizTitlesData>> getCurrentAffairQuiz(tk::Json queries) const;
    // "start": the daily and monthly digests in one list.
    [[nodiscard]] QCoro::Task<QList<CaDailyMonthlyData>> getCurrentAffairDailyMonthly(tk::Json queries) const;
    // "start": the current-affairs videos.
    [[nodiscard]] QCoro::Task<QList<CaVideosData>> getCurrentAffairVideos(tk::Json queries) const;

    // Live and free classes (network_helper_live.cpp).

    // "stream_id" (in the query of an empty form POST): one live class, from
    // the reply's "data" object.
    [[nodiscard]] QCoro::Task<CourseLiveData> getLiveVideoDetails(tk::Json queries) const;
    // "meeting_id", "stream_id": true when the webinar may be joined.
    // Another status: BadRequestException with the whole body.
    [[nodiscard]] QCoro::Task<bool> authenticateWebinarId(tk::Json body) const;
    // Tells the institute's admins of a chat message ({"message": {"topic",
    // "data"}}); gives the reply's "message" text.
    [[nodiscard]] QCoro::Task<QString> sendAdminNotification(tk::Json body) const;
    // The exams that have free classes.
    [[nodiscard]] QCoro::Task<QList<FreeCoursesExamData>> getFreeExam(tk::Json queries) const;
    // "examid": an exam's free-class subjects.
    [[nodiscard]] QCoro::Task<QList<FreeCourseSubjectData>> getFreeCoursesSubject(tk::Json queries) const;
    // "subjectid", "examid": a subject's free-class topics.
    [[nodiscard]] QCoro::Task<QList<FreeCourseTopicData>> getFreeCoursesTopics(tk::Json queries) const;
    // "subjectid", "examid", "topicid", "start": a topic's recorded free
    // classes.
    [[nodiscard]] QCoro::Task<QList<FreeCourseRecordedData>> getFreeCoursesRecorded(tk::Json queries) const;
    // "start", "examid", "type": an exam's free live classes.
    [[nodiscard]] QCoro::Task<QList<FreeCourseLiveUpcomingData>> getFreeCoursesLive(tk::Json queries) const;
    // "start", "examid": an exam's free live and upcoming classes.
    [[nodiscard]] QCoro::Task<QList<FreeCourseLiveUpcomingData>> getFreeCoursesLiveUpcoming(tk::Json queries) const;

    // Test catalogue and test pass (network_helper_test_catalogue.cpp).

    // "start": every test series, from the list offset on ("-1": all).
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getAllTestSeries(tk::Json queries) const;
    // "userid": the series the user has bought.
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getMyTestSeries(tk::Json queries) const;
    // "start": the live test series.
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getLiveTestSeries(tk::Json queries) const;
    // "start": the free previous-year series.
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getPreviousYear(tk::Json queries) const;
    // "id": one series; none when the reply's "data" is not an object with
    // at least one member.
    [[nodiscard]] QCoro::Task<std::optional<TestSeriesData>> getTestSeriesById(tk::Json queries) const;
    // "testseries_id": the subjects of a series.
    [[nodiscard]] QCoro::Task<QList<TestSeriesSubjectDataModel>> getTestSeriesSubjects(tk::Json queries) const;
    // "start", "testseriesid", "userid", "subject_id": the timed, PDF and
    // subjective tests of a series, optionally of one subject.
    [[nodiscard]] QCoro::Task<TestTitleResponseModel> getTestSeries(tk::Json queries) const;
    // "start", "id", "userid": one timed test.
    [[nodiscard]] QCoro::Task<TestTitleData> getTestTitleById(tk::Json queries) const;
    // "exam_id" and "search" (each only when not empty), "start",
    // "client_api_url": the test series of the test-pass API.
    [[nodiscard]] QCoro::Task<QList<TestSeriesData>> getTestpassTests(tk::Json queries) const;
    // The exam categories of the test-pass API. Another status:
    // BadRequestException carrying the whole body.
    [[nodiscard]] QCoro::Task<TestPassResponse> loadTestPassCategories() const;
    // The test pass on offer, read from any 2xx reply; none when there is
    // none. A reply without a usable JSON body throws tk::FormatError.
    [[nodiscard]] QCoro::Task<std::optional<TestPassData>> loadTestPass() const;

    // Test attempt and test maker (network_helper_test_attempt.cpp).

    // "testtitleid": a test's instructions, asked of the app's own root.
    [[nodiscard]] QCoro::Task<TestTerm> getTestTerms(tk::Json queries) const;
    // "test_id", "user_id": whether another attempt is allowed; a 404 means
    // the attempts are used up. Another 2xx status: BadRequestException
    // carrying the whole body.
    [[nodiscard]] QCoro::Task<bool> checkTestAttempts(tk::Json queries) const;
    // The questions of the paper file at `url`, in file order; sent without
    // "Authorization".
    [[nodiscard]] QCoro::Task<QList<TestQuestionPaperResponse>> getQuestionPaper(QString url) const;
    // "test_title_id": the sections of a test, in test order.
    [[nodiscard]] QCoro::Task<QList<SectionDetails>> getTestSectionList(tk::Json queries) const;
    // "id", "answer", "time_remaining", "marks", optionally
    // "additional_attributes": ends the attempt and gives what the server
    // recorded.
    [[nodiscard]] QCoro::Task<TestAttempt> getEndTestAttemptResponse(tk::Json body) const;
    // "user_id", "test_id", "question_id", "issue": whether the report was
    // taken (status 200); never BadRequestException.
    [[nodiscard]] QCoro::Task<bool> reportQuestion(tk::Json body) const;
    // "question_id", "test_series_id", "test_id": whether the question is
    // saved now. A transport error throws FetchDataException without a reply.
    [[nodiscard]] QCoro::Task<bool> toggleQuestion(tk::Json body, QString questionId) const;
    // The test series the test maker offers.
    [[nodiscard]] QCoro::Task<TestMakerTestSeriesResponse> getTestMakerTestSeries() const;
    // "test_series_id", "start": a page of the sections of the chosen series.
    [[nodiscard]] QCoro::Task<TestMakerSectionResponse> getTestMakerSections(tk::Json queries) const;
    // "test_series_id", "test_sections", "total_time": a generated paper; the
    // caller judges its "status" and "data".
    [[nodiscard]] QCoro::Task<TestMakerGenerateQuestionsResponse> generateTestMakerQuestions(tk::Json body) const;

    // Test results (network_helper_test_results.cpp).

    // "user_id", "test_id": the stored attempt with its file addresses.
    [[nodiscard]] QCoro::Task<TestResultResponseData> getTestResult(tk::Json queries) const;
    // The answer file at `url`, whether labelled as JSON or as text; sent
    // without "Authorization".
    [[nodiscard]] QCoro::Task<TestAnswerPaper> getTestAnswerUrl(QString url) const;
    // The solutions of the paper file at `url`, in file order; sent without
    // "Authorization".
    [[nodiscard]] QCoro::Task<QList<TestQuestionSolution>> getTestSolutions(QString url) const;
    // "test_id", "user_id", "marks", "test_series_id": the user's rank.
    [[nodiscard]] QCoro::Task<RankData> getUserTestRank(tk::Json queries) const;
    // "test_id": the top scorers. Another status: BadRequestException
    // carrying the whole body.
    [[nodiscard]] QCoro::Task<QList<TopScorersModel>> getTopTestScorers(tk::Json queries) const;
    // "test_id": the server's analysis of the test, downloaded from the
    // address the first reply gives; none when that address is blank. A
    // status other than 200 on the first request: BadRequestException with
    // the body's "message".
    [[nodiscard]] QCoro::Task<std::optional<TestResultModel>> getTestResultAnalysis(tk::Json queries) const;
    // The user's saved questions. A transport error throws
    // FetchDataException without a reply.
    [[nodiscard]] QCoro::Task<QList<TestQuestionPaperResponse>> getSavedQuestion() const;

    // Payments and orders (network_helper_payments.cpp).

    // The delivery address of a store or book order; a filled map gets the
    // signed-in user's name under "name" ("" without one) first.
    [[nodiscard]] QCoro::Task<SavePaymentAddressResponse> savePaymentAddress(tk::Json body) const;
    // "courseid", "folder_wise_course": the course's featured coupons.
    // Another status: BadRequestException with the whole body.
    [[nodiscard]] QCoro::Task<QList<DiscountDataModel>> getDiscountCoupon(tk::Json queries) const;
    // The coupon a typed "coupon_code" stands for; the code goes out trimmed
    // and in capitals. A 404 throws CustomException "Invalid Coupon".
    [[nodiscard]] QCoro::Task<DiscountDataModel> applyDiscount(tk::Json queries) const;
    // The pending purchase recorded before its order.
    [[nodiscard]] QCoro::Task<PurchaseResponseModel> postPurchase(tk::Json body) const;
    // The gateway order, or with `subscription` the recurring subscription,
    // made at the app's own root even while a linked tenant's is current.
    [[nodiscard]] QCoro::Task<CreateOrderResponseModel> createOrder(tk::Json body, bool subscription) const;
    // The state of the gateway order `orderId`.
    [[nodiscard]] QCoro::Task<PaymentStatusResponseModel> getPaymentStatus(QString orderId) const;
    // The answer to cancelling the gateway order `orderId` after a failed
    // payment (a PUT of "{}").
    [[nodiscard]] QCoro::Task<CustomResponseModel> cancelOrder(QString orderId) const;
    // The QR payment session for the payment's fields.
    [[nodiscard]] QCoro::Task<QRCodePaymentModel> createQRPayment(tk::Json body) const;
    // "qrCodeId": whether the QR payment has arrived.
    [[nodiscard]] QCoro::Task<bool> checkQRCodePaymentStatus(tk::Json queries) const;
    // "userid": the user's purchases, none when the reply has no list.
    [[nodiscard]] QCoro::Task<std::optional<QList<MyPurchaseDataModel>>> getPurchases(tk::Json queries) const;
    // "purchaseId": the address of the purchase's signed invoice.
    [[nodiscard]] QCoro::Task<QString> generateInvoiceUrl(tk::Json queries) const;
    // The answer to cancelling a membership subscription.
    [[nodiscard]] QCoro::Task<CustomResponseModel> cancelSubscription(tk::Json body) const;
    // "item_type", "item_id": the answer whose own "status" says whether the
    // bought item's Telegram invite link is ready (200), not yet (404) or
    // already used (409).
    [[nodiscard]] QCoro::Task<CustomResponseModel> getTelegramLink(tk::Json queries) const;

    // OMR tests, quizzes and subjective tests (network_helper_quizzes.cpp).

    // "id", "userid": the OMR test of that id.
    [[nodiscard]] QCoro::Task<TestPDFData> getOmrTestById(tk::Json queries) const;
    // "test_id", "user_id": whether another attempt is allowed (a 404 says
    // no). A 2xx other than 200: BadRequestException with the whole body.
    [[nodiscard]] QCoro::Task<bool> checkOMRTestAttempts(tk::Json queries) const;
    // True once an OMR attempt has started. Another status:
    // BadRequestException with the whole body, as for the next two.
    [[nodiscard]] QCoro::Task<bool> startOmrTest(tk::Json body) const;
    // True once a new OMR attempt has started.
    [[nodiscard]] QCoro::Task<bool> reattemptOmrTest(tk::Json body) const;
    // The answer key in the file at `url` (a JSON list), fetched without
    // "Authorization". Another status: BadRequestException with the whole
    // body.
    [[nodiscard]] QCoro::Task<TestOmrSolutionModel> getOmrSolutionFromUrl(QString url) const;
    // True once the OMR attempt has been submitted.
    [[nodiscard]] QCoro::Task<bool> endOmrTest(tk::Json body) const;
    // "start", "userid", "uniqueexam": the quizzes of one exam.
    [[nodiscard]] QCoro::Task<QList<QuizTitlesData>> getQuizTitles(tk::Json queries) const;
    // "start", "quizid": the questions of one quiz.
    [[nodiscard]] QCoro::Task<QList<QuizQuestionsData>> getQuizQuestions(tk::Json queries) const;
    // "user_id", "quiz_id", "marks", "max_marks": the user's rank after a
    // quiz.
    [[nodiscard]] QCoro::Task<QuizRankData> getQuizRank(tk::Json queries) const;
    // "start": one page of quiz series (each a TestSeriesData), none when
    // the reply has no list.
    [[nodiscard]] QCoro::Task<std::optional<QList<TestSeriesData>>> getQuizSeries(tk::Json queries) const;
    // "id": the subjective test of that id.
    [[nodiscard]] QCoro::Task<TestPDFData> getTestSubjectiveById(tk::Json queries) const;
    // "userid", "test_id": the student's submission, none for a 2xx other
    // than 200 or a reply without a body; never BadRequestException.
    [[nodiscard]] QCoro::Task<std::optional<SubjectiveTestAttemptResponse>>
    getSubjectiveTestAttempt(tk::Json queries) const;
    // The answer to a subjective test submission, read from any 2xx reply;
    // the caller judges it by its message.
    [[nodiscard]] QCoro::Task<PostSubjectiveTestResponse> postSubjectiveTestAnswer(tk::Json body) const;

    // Community and support (network_helper_community.cpp).

    // "course_id", "start", "user_id": a course's doubts; a missing or blank
    // "user_id" asks for the signed-in user's own.
    [[nodiscard]] QCoro::Task<QList<DoubtData>> getdoubt(tk::Json queries) const;
    // "start": the exams a doubt can be filed under.
    [[nodiscard]] QCoro::Task<QList<DoubtExamData>> getDoubtExam(tk::Json queries) const;
    // "courseid": the teachers a doubt can be addressed to.
    [[nodiscard]] QCoro::Task<QList<DoubtTeacherData>> getDoubtTecher(tk::Json queries) const;
    // True once the doubt is stored.
    [[nodiscard]] QCoro::Task<bool> addDoubt(tk::Json body) const;
    // "doubt_id": whether the doubt was removed; a 2xx other than 200 gives
    // false, not BadRequestException.
    [[nodiscard]] QCoro::Task<bool> deleteDoubt(tk::Json body) const;
    // "comment_id": whether the comment was removed, read as deleteDoubt is.
    [[nodiscard]] QCoro::Task<bool> deleteDoubtComment(tk::Json body) const;
    // "doubt_id", "start": the comments on a doubt.
    [[nodiscard]] QCoro::Task<QList<AddDoubtCommentData>> getDoubtComment(tk::Json queries) const;
    // True once the comment is stored.
    [[nodiscard]] QCoro::Task<bool> addcomment(tk::Json body) const;
    // "image_url": the questions of the doubt service that match the photo;
    // with the service out of reach, a placeholder question without matches.
    [[nodiscard]] QCoro::Task<DoubtnutQuestionData> postDoubt(tk::Json body) const;
    // "parent_id", "question_id": the video answer of a matched question.
    [[nodiscard]] QCoro::Task<AnswerVideoDetails> postViewAnswer(tk::Json body) const;
    // "view_id", "engage_time", "video_time": reports how long an answer was
    // watched; any 2xx will do.
    [[nodiscard]] QCoro::Task<> postUpdateView(tk::Json body) const;
    // The answer to the help form.
    [[nodiscard]] QCoro::Task<CustomResponseModel> postHelp(tk::Json body) const;
    // Stores a testimonial. Another status: BadRequestException with the
    // whole body.
    [[nodiscard]] QCoro::Task<> addTestimonials(tk::Json body) const;
    // "start": the counselling offers.
    [[nodiscard]] QCoro::Task<CounsellingResponseModel> getCounsellingList(tk::Json queries) const;
    // "course_id", "item_type": the Telegram groups of a course or series.
    [[nodiscard]] QCoro::Task<QList<TelegramData>> getTelegram(tk::Json queries) const;
    // "no_of_steps", "walking_time": the answer, whose own "status" 200 means
    // the walk was stored.
    [[nodiscard]] QCoro::Task<CustomResponseModel> postWalkingData(tk::Json body) const;
    // The signed-in user's walks.
    [[nodiscard]] QCoro::Task<QList<UserWalkData>> getWalkingRecord() const;

    // Presigned uploads (network_helper_uploads.cpp).

    // "filePath": where to PUT a file and its final URL; none when the
    // reply has no "data".
    [[nodiscard]] QCoro::Task<std::optional<PresignedUrlData>> getFileUploadPathfromPresignedUrl(tk::Json body) const;
    // PUTs the file's bytes to `presignedUrl` (https, or plain http to a
    // loopback address) with its own client, so no API header goes along;
    // gives `finalUrl`. A status other than 2xx throws GeneralException
    // "Upload failed with status code: " and the status; an unreadable file
    // throws GeneralException; no answer throws TransportError.
    [[nodiscard]] QCoro::Task<QString> uploadFile(QString presignedUrl, QString filePath, QString finalUrl,
                                                  QString contentType) const;

    // Configuration and settings (network_helper_settings.cpp).

    // The remote configuration; any rule the document breaks throws
    // tk::FormatError.
    [[nodiscard]] QCoro::Task<ConfigurationModel> getConfiguration() const;

    // Stores the social-links URL and, when the app takes its home tiles and
    // drawer from the server (and not in review mode), brings the
    // app-settings document up to date. Never throws: false means there are
    // no usable app settings, and a failure (the document and the API root's
    // copy both failing included) with cached tiles is reported as a
    // degraded start and gives true. Nothing is stored when the session ends
    // before the replies.
    [[nodiscard]] QCoro::Task<bool> getAppSettings() const;

    // Downloads the app-settings document at `url` (the stored URL when
    // blank) unless the same URL's tiles are cached. Falls back to the API
    // root's copy when the download gets no answer; a status other than 200
    // throws BadRequestException, and a document that does not read (one
    // that is no JSON object among them) throws tk::FormatError, both
    // keeping the cached document.
    [[nodiscard]] QCoro::Task<bool> handleAppSettingsJson(QString url) const;

    // "client_api_url", "linked_course_id": the linked institute's Firebase
    // settings, asked of the app's own root.
    [[nodiscard]] QCoro::Task<RemoteFirebaseData> getClientFirebaseDetails(tk::Json queries) const;

    // The custom token that signs the user in to the Realtime Database.
    [[nodiscard]] QCoro::Task<QString> getFirebaseAuthToken() const;

private:
    [[nodiscard]] QCoro::Task<bool> appSettingsFallback() const;
};
