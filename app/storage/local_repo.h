#pragma once

#include "app/storage/key_serialiser.h"
#include "platform/preferences/preferences_store.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct HalvorineData;
struct OtpSignInUserModel;
struct AllCourseData;
struct CartData;
struct DiscountDataModel;
struct LiveCommentModel;
struct PollData;
struct PretestData;
struct PushNotification;
struct OmrSubmissionRecord;
struct TestOmrModel;
struct TestOmrSolutionModel;
struct TestAttemptJournal;
class AttemptJournalWriter;
struct TestTitleData;
struct VideoHistoryData;
struct AppCategoryData;
struct ConfigurationModel;
struct CourseCategoryData;
struct DailyQuizData;
struct MyCourseData;
struct NavDrawerModel;
struct SignInData;
struct SocialLinkModel;
struct StockCompanyData;
struct TestPassData;
struct TestQuestionPaperResponse;
struct TestSeriesData;
struct TileModel;
struct UserProfile;

// The app's persistent key-value store: the account, caches, progress marks,
// notification history, checkout state and download records, under the keys
// of local_repo_keys.h. It holds no state of its own (all of it is in the
// process-wide SharedStore), so instances are interchangeable and made freely.
//
// The operations are built from the typed helpers below; each helper first
// gets the shared handle, so when the store could not be opened every
// operation fails with that error. Reads come from the store's memory copy and
// so are plain synchronous calls; a write is in that copy as soon as it is
// made. A writing operation completes in one of three ways:
//   waits   - `co_await` the Persisted of its write: it completes when the
//             write is on disk, with the store's success flag;
//   applies - returns the Persisted of its last write, which the caller may
//             drop: its writes are already visible to every operation called
//             after it;
//   starts  - startChange(): it returns at once and its read, change and
//             write run in the background, in the key's turn.
// An operation that reads a key, suspends and then writes the key back takes
// the key's turn first (takeTurn), so two of them never lose a change. One
// that writes what an awaited request brought (or that waits for its turn)
// writes only while the session that started it lasts (SessionFence), so a
// reply landing after a sign-out never brings the previous account back.
//
// Errors pass to the caller unchanged: preferences::OpenError when the store
// could not be opened, preferences::KindError for a key that holds another
// kind, tk::FormatError for JSON that does not decode to what is asked.
class LocalRepo final {
public:
    using Persisted = preferences::Persisted;
    using Turn = KeySerialiser::Turn;

    // The account (local_repo_account.cpp). Texts read as the empty text when
    // missing; records as none when missing or blank.
    [[nodiscard]] QString getAuth() const;
    [[nodiscard]] QString getUserId() const;
    [[nodiscard]] QString getUserName() const;
    [[nodiscard]] QString getUserMobile() const;
    // The signed-in user; none means signed out.
    [[nodiscard]] std::optional<SignInData> getUserData() const;
    // Applies: the token, id, name, the whole record, the phone and "cd" ("" for
    // none), in that order.
    Persisted setUserData(const SignInData& user) const;
    // Starts: after a profile change the server accepted, replaces the stored
    // user's name and phone, and its photo when one is given (an empty text
    // too), then stores it with setUserData and runs the guest-user and
    // test-user checks. Without a stored user it stores
    // nothing and the failure goes to the uncaught-error handler; after a
    // sign-out since the call it does nothing.
    void updateUserData(const QString& name, const QString& phone, const std::optional<QString>& photo) const;
    // The OTP user who has not finished signing up, read as a signed-in record:
    // "photo" is "" and "is_blank" is dropped.
    [[nodiscard]] std::optional<SignInData> getIncompleteUserData() const;
    // Applies: the token, the id and the whole OTP record, in that order, but
    // no user data, so the user can call the API without being signed in.
    // Throws tk::FormatError when the token or the id is not a text; what was
    // written before the failing one stays written.
    Persisted setUserIdForIncompleteUser(const OtpSignInUserModel& user) const;
    // The stored profile; fetched from the server and stored (without waiting
    // for the write) when none is stored or `reset` is set; not stored when
    // the session ends before the reply. A failed fetch throws and stores
    // nothing.
    [[nodiscard]] QCoro::Task<UserProfile> getUserProfileData(bool reset = false) const;
    // Applies.
    Persisted setUserProfileData(const UserProfile& profile) const;
    // Starts: after the server accepted an Aadhaar upload, sets the stored
    // profile's Aadhaar image (fetching the profile when none is stored);
    // nothing after a sign-out since the call. A failure goes to the
    // uncaught-error handler.
    void updateUserProfileData(const QString& aadhaarImageUrl) const;
    // The user whose notification history is on the device.
    [[nodiscard]] QString getLastLoginUserId() const;
    // Applies; an empty id is stored as it is.
    Persisted setLastLoginUserId(const QString& userId) const;
    // Applies.
    Persisted enableGuestMode() const;
    // None, not false, when guest mode was never enabled.
    [[nodiscard]] std::optional<bool> isGuestUser() const;
    // Nothing writes it, so always the empty text.
    [[nodiscard]] QString getFirebaseToken() const;
    // Applies. The chosen institute of a multi-institute login; never read back.
    Persisted setHalvorineAppData(const HalvorineData& institute) const;
    // The stored "cd" deciphered with the field cipher; the empty text when
    // none is stored. Throws CipherError for a value that does not decipher.
    [[nodiscard]] QString getCD() const;

    // Cached lists (local_repo_lists.cpp): each reader gives the records in
    // stored order, an empty list when nothing is stored, and throws
    // tk::FormatError for a stored list that does not read. Writers apply
    // unless marked otherwise.
    Persisted setAllCourses(const QList<AllCourseData>& courses) const;
    [[nodiscard]] QList<AllCourseData> getAllCourses() const;
    Persisted setMyCourses(const QList<MyCourseData>& courses) const;
    [[nodiscard]] QList<MyCourseData> getMyCourses() const;
    Persisted setAllTestSeries(const QList<TestSeriesData>& series) const;
    [[nodiscard]] QList<TestSeriesData> getAllTestSeries() const;
    Persisted setMyTestSeries(const QList<TestSeriesData>& series) const;
    [[nodiscard]] QList<TestSeriesData> getMyTestSeries() const;
    Persisted setLiveTestSeries(const QList<TestSeriesData>& series) const;
    [[nodiscard]] QList<TestSeriesData> getLiveTestSeries() const;
    Persisted setPreviousYearPapers(const QList<TestSeriesData>& papers) const;
    [[nodiscard]] QList<TestSeriesData> getPreviousYearPapers() const;
    Persisted setCourseCategories(const QList<CourseCategoryData>& categories) const;
    [[nodiscard]] QList<CourseCategoryData> getCourseCategories() const;
    Persisted setFolderCourseCategories(const QList<CourseCategoryData>& categories) const;
    [[nodiscard]] QList<CourseCategoryData> getFolderCourseCategories() const;
    // Waits.
    Persisted setAppCategories(const QList<AppCategoryData>& categories) const;
    [[nodiscard]] QList<AppCategoryData> getAppCategories() const;
    // Waits. An empty list writes nothing, keeps FlavorConfig's links and
    // completes with false, so a failed download never erases the links.
    [[nodiscard]] QCoro::Task<bool> setSocialMediaLinks(QList<SocialLinkModel> links) const;
    [[nodiscard]] QList<SocialLinkModel> getSocialMediaLinks() const;
    Persisted setQuizUniqueExam(const QList<DailyQuizData>& exams) const;
    // Each element's exam name only.
    [[nodiscard]] QList<DailyQuizData> geQuizUniqueExams() const;
    // Never read back.
    Persisted setSavedQuestions(const QList<TestQuestionPaperResponse>& questions) const;
    // Nothing writes it; a stored text must be a JSON list.
    [[nodiscard]] QList<StockCompanyData> getRecentlyViewedStocks() const;
    // Waits.
    Persisted setTestpassData(const TestPassData& testPass) const;
    [[nodiscard]] std::optional<TestPassData> getTestpassData() const;

    // Remote settings (local_repo_cache.cpp). Missing values read as none.
    // Applies: the test-pass "TEST_PASS_MANDATORY" and basic
    // "PDF_IN_DOWNLOADS" values ("null" for none), then the cached copy.
    // FlavorConfig is left as it is.
    Persisted setConfiguration(const ConfigurationModel& configuration) const;
    // The configuration in FlavorConfig::remoteAppConfig, else the cached copy,
    // which then becomes FlavorConfig's; none without either. Throws
    // tk::FormatError for a cached copy that does not read back.
    [[nodiscard]] std::optional<ConfigurationModel> getConfiguration() const;
    // The remote configuration's test-pass "TEST_PASS_MANDATORY" and basic
    // "PDF_IN_DOWNLOADS" as setConfiguration last wrote them ("null" for
    // none).
    [[nodiscard]] std::optional<QString> isTestpassMandatory() const;
    [[nodiscard]] std::optional<QString> isPDFInDownload() const;
    // Applies. Where the app-settings document was last downloaded from.
    Persisted setAppSettingsJsonUrl(const QString& url) const;
    [[nodiscard]] std::optional<QString> getAppSettingsJsonUrl() const;
    // Applies. The app-settings document as the server sent it. Throws
    // tk::FormatError, storing nothing, for a text that does not read as the
    // readers below read it (a JSON object whose tiles and drawer items
    // read), so a bad download never replaces a good document.
    Persisted setAppSettingsJsonData(const QString& json) const;
    // The home tiles and drawer items of the stored app-settings document, in
    // order; empty when there is none or it does not read (never throws).
    [[nodiscard]] QList<TileModel> getAppSettingsData() const;
    [[nodiscard]] QList<NavDrawerModel> getAppSettingsNavDrawerData() const;
    // Applies. Where the social links are downloaded from; "" when the
    // server named none.
    Persisted setSocialNetworksJsonUrl(const QString& url) const;
    [[nodiscard]] std::optional<QString> getSocialNetworksJsonUrl() const;
    // Waits.
    Persisted setCanPurchaseTestpass(bool canPurchase) const;
    [[nodiscard]] std::optional<bool> getCanPurchaseTestpass() const;
    // Waits. The push topics subscribed for one screen's items, under `key`.
    Persisted setSlugs(const QStringList& slugs, const QString& key) const;
    [[nodiscard]] std::optional<QStringList> getSlugs(const QString& key) const;
    // Waits. One client's bonus episodes: a JSON object.
    Persisted setBonusEpisodes(const tk::Json& episodes) const;
    // Throws tk::FormatError when the stored text is not a JSON object.
    [[nodiscard]] std::optional<tk::Json> getBonusEpisodes() const;

    // Progress and per-item records (local_repo_progress.cpp). Lists read as
    // empty, records as none and flags as false when missing; ids go into the
    // keys as given.
    // The recent video history; empty when missing, blank or unreadable
    // (never throws).
    [[nodiscard]] QList<VideoHistoryData> getVideoHistory() const;
    // The course's completed videos as the server has them, stored in place
    // of the local list (waiting for the write) unless the session ended
    // before the reply; an empty list, leaving the stored one as it was, when
    // the request fails. Never throws.
    [[nodiscard]] QCoro::Task<QStringList> getPlayedVideos(QString courseId) const;
    [[nodiscard]] QStringList getLocalVideoHistory(const QString& courseId) const;
    [[nodiscard]] bool getVideoWatchHistoryById(const QString& courseId, const QString& videoId) const;
    // Waits. The completed-video ids a completion toggle answered with.
    Persisted toggleVideoCompletion(const QString& courseId, const QStringList& videoIds) const;
    // Whole seconds to resume the video from, kept under the video id itself;
    // none for an id that collides with another key (local_repo_keys.h).
    [[nodiscard]] std::optional<qint64> getVideoWatchTime(const QString& videoId) const;
    // Waits; a colliding id is not stored (false).
    Persisted setVideoWatchTime(const QString& videoId, qint64 seconds) const;
    // The OMR attempts on this device, read with TestOmrModel::fromJson in
    // stored order. One that does not read is logged and left out (its text
    // stays stored).
    [[nodiscard]] QList<TestOmrModel> getTestOMRModelsList() const;
    // Applies.
    Persisted saveTestOMRModelsList(const QList<TestOmrModel>& models) const;
    // Applies: every stored attempt with the model's id goes and the model is
    // appended last. The other attempts' texts are written back as they were
    // read, unreadable ones too, so a write serialises the one model only.
    Persisted updateTestOmrModelById(const TestOmrModel& model) const;
    // The first stored attempt with that id that reads.
    [[nodiscard]] std::optional<TestOmrModel> getTestOmrModelById(const QString& testId) const;
    // Waits, with the store's success flag.
    Persisted setOmrTestSolution(const TestOmrSolutionModel& solution, const QString& testId) const;
    [[nodiscard]] std::optional<TestOmrSolutionModel> getOmrTestSolution(const QString& testId) const;
    // The OMR submission of the test begun on this device and not yet taken
    // by the server; none when there is none or it does not read (logged).
    [[nodiscard]] std::optional<OmrSubmissionRecord> getOmrSubmission(const QString& testId) const;
    // Waits.
    Persisted setOmrSubmission(const OmrSubmissionRecord& submission) const;
    // Waits.
    Persisted removeOmrSubmission(const QString& testId) const;
    // Waits: appends the id to the course's list unless it is there already,
    // in which case nothing is written.
    Persisted markSubjectiveTestAttempted(const QString& courseId, const QString& testTitleId) const;
    [[nodiscard]] QStringList getAttemptedSubjectiveTests(const QString& courseId) const;
    // Starts: every stored test with the test's "id" goes and the test is
    // appended last.
    void addAttemptedTest(const TestTitleData& test) const;
    [[nodiscard]] QList<TestTitleData> getAttemptedTests() const;
    // Applies.
    Persisted savePretestData(const QString& testId, const PretestData& answers) const;
    [[nodiscard]] std::optional<PretestData> getPretestData(const QString& testId) const;
    // Waits. The user's own vote, `poll` carrying the choice.
    Persisted recordPollVote(const PollData& poll, const QString& pollId) const;
    // None only when missing: a blank text fails to decode.
    [[nodiscard]] std::optional<PollData> getPollVote(const QString& pollId) const;
    // Waits; nothing is written when no vote is stored.
    Persisted clearPollVote(const QString& pollId) const;
    // Applies. The database key of the user's hand-raise request, under the
    // live class id itself; never read back; a colliding id is not stored.
    Persisted setLiveClassHandRaiseKey(const QString& liveClassId, const QString& requestKey) const;
    // Waits, with the store's success flag.
    Persisted setTelegramConnectStatusByCourseId(const QString& courseId) const;
    [[nodiscard]] bool getTelegramConnectStatusByCourseId(const QString& courseId) const;

    // Notification history, local chat and checkout records
    // (local_repo_history.cpp).
    // Waits. Stamps the notification with the current time and appends it,
    // dropping the oldest beyond kNotificationHistoryLimit, and raises the
    // unseen counter; a notification whose id, title and body equal a stored
    // one's changes nothing. Throws tk::FormatError when a stored one does
    // not read.
    Persisted addNotification(PushNotification notification) const;
    // Oldest first. Throws tk::FormatError when one does not read.
    [[nodiscard]] QList<PushNotification> getNotifications() const;
    // Waits. Marks every readable notification read; the others stay as
    // stored. Writes nothing for an empty history.
    Persisted markAllNotificationsAsRead() const;
    // Applies: an empty history; the unseen counter stays.
    Persisted clearNotification() const;
    // Applies. Stores the user's own messages of a live chat whole; a failure
    // is only logged (false).
    Persisted saveLocalChatMessages(const QString& chatVideoKey, const QList<LiveCommentModel>& messages) const;
    // In sending order; empty when missing or unreadable (never throws).
    [[nodiscard]] QList<LiveCommentModel> getLocalChatMessages(const QString& chatVideoKey) const;
    // Applies. Keeps the last kLocalChatLimit messages; writes nothing when
    // there are no more; a failure is only logged.
    Persisted trimLocalChatMessages(const QString& chatVideoKey) const;
    // Waits.
    Persisted updateCart(const CartData& cart) const;
    [[nodiscard]] std::optional<CartData> getCartData() const;
    // Applies. The discount of the checkout in progress.
    Persisted setDiscountModel(const DiscountDataModel& discount) const;
    // None only when missing: a blank text fails to decode.
    [[nodiscard]] std::optional<DiscountDataModel> getDiscountModel() const;
    // Waits, with the store's success flag. The coupon chosen for one item.
    Persisted setAppliedCoupon(const QString& itemId, const DiscountDataModel& coupon) const;
    [[nodiscard]] std::optional<DiscountDataModel> getAppliedCoupon(const QString& itemId) const;
    // Waits, with the store's success flag.
    Persisted clearAppliedCoupon(const QString& itemId) const;

    // Answer journals of running test attempts (local_repo_attempts.cpp),
    // under the keys of local_repo_keys::testAttemptJournal. None when
    // missing; throws tk::FormatError or preferences::KindError for one that
    // does not read back.
    [[nodiscard]] std::optional<TestAttemptJournal> getTestAttemptJournal(const QString& key) const;
    // Waits.
    Persisted setTestAttemptJournal(const QString& key, const TestAttemptJournal& journal) const;
    // The same, with the text of the questions `writer` wrote before and
    // that did not change since taken from it: for a journal written again
    // at every answer.
    Persisted setTestAttemptJournal(const QString& key, const TestAttemptJournal& journal,
                                    AttemptJournalWriter& writer) const;
    // Waits: a journal that does not read back is moved, as stored, to
    // local_repo_keys::unreadableTestAttemptJournal(key) (one of another kind
    // is dropped), and the key is free for a new attempt.
    Persisted setAsideTestAttemptJournal(const QString& key) const;

    static constexpr qsizetype kNotificationHistoryLimit = 100;
    static constexpr qsizetype kLocalChatLimit = 100;

    // Download records and clearing the store (local_repo_downloads.cpp). The
    // download lists are the downloads feature's JSON texts, kept as given.
    [[nodiscard]] std::optional<QString> getDownloadedVideos() const;
    // Applies.
    Persisted setDownloadedVideos(const QString& videos) const;
    [[nodiscard]] std::optional<QString> getDownloadedPdfs() const;
    // Applies.
    Persisted setDownloadedPdfs(const QString& pdfs) const;
    // The ids of the completed download tasks, in the order first completed.
    [[nodiscard]] QStringList getDownloadedStatus() const;
    // Applies.
    Persisted setDownloadedStatus(const QStringList& taskIds) const;
    // The task's outcome, kept under the task id itself: true completed,
    // false failed; none when missing or for an id that collides with
    // another key.
    [[nodiscard]] std::optional<bool> getDownloadStatus(const QString& taskId) const;
    // Applies: the id joins the completed list unless there, and its flag is
    // true. A colliding id changes nothing (false).
    Persisted markDownloadAsComplete(const QString& taskId) const;
    // Applies: the flag is false; the completed list stays. A colliding id
    // changes nothing (false).
    Persisted markDownloadAsFailed(const QString& taskId) const;
    // Applies.
    Persisted remove(const QString& key) const;
    // Waits. The wipe of a logout or an ended sign-in: the whole store is
    // replaced, in memory at once and on disk in one transaction (saved again
    // when that fails, and the file made anew when that fails too, as
    // PreferencesStore does for every clear), by what is kept: the
    // notification history as stored (its last kNotificationHistoryLimit
    // readable entries, their texts unchanged) with the unseen counter set to
    // their number and the signed-in user recorded as theirs, and, unless
    // `dropDownloads`, the two download lists, the completed list and the
    // flag of each completed task, and every user's test-attempt journals
    // (they name their user, so an exam resumes after signing in again).
    // Anything unreadable
    // is left behind rather than stopping the wipe; only a store that cannot
    // be opened throws (preferences::OpenError), before anything changed.
    Persisted clearData(bool dropDownloads) const;

    [[nodiscard]] static bool hasKey(const QString& key);

    // Plain text with a default: the empty text when missing.
    [[nodiscard]] static QString readText(const QString& key);
    // Plain text without a default: none when missing. Both give a blank text
    // as stored.
    [[nodiscard]] static std::optional<QString> readOptText(const QString& key);
    [[nodiscard]] static std::optional<bool> readOptBool(const QString& key);
    [[nodiscard]] static std::optional<qint64> readOptInteger(const QString& key);
    // A copy: changing it leaves the store as it was.
    [[nodiscard]] static std::optional<QStringList> readOptTextList(const QString& key);

    // The JSON text of one record: none when missing or blank (empty or only
    // white space); otherwise it must be a JSON object, which `fromJson`
    // (e.g. &UserProfile::fromJson) makes into the record.
    template<typename FromJson>
    [[nodiscard]] static std::optional<std::invoke_result_t<FromJson&, const tk::Json&>> readRecord(const QString& key,
                                                                                                    FromJson fromJson)
    {
        const std::optional<tk::Json> object = readJson(key, tk::JsonKind::Object);
        if (!object) {
            return std::nullopt;
        }
        return fromJson(*object);
    }

    // The JSON text of a list of records: empty when missing or blank;
    // otherwise a JSON array of objects, each made into a record by `fromJson`
    // in array order. Errors name the element ("[2].title").
    template<typename FromJson>
    [[nodiscard]] static QList<std::invoke_result_t<FromJson&, const tk::Json&>> readRecords(const QString& key,
                                                                                             FromJson fromJson)
    {
        QList<std::invoke_result_t<FromJson&, const tk::Json&>> records;
        const std::optional<tk::Json> list = readJson(key, tk::JsonKind::List);
        if (!list) {
            return records;
        }
        records.reserve(static_cast<qsizetype>(list->size()));
        for (std::size_t index = 0; index < list->size(); ++index) {
            const tk::Json& element = objectAt(*list, index);
            try {
                records.push_back(fromJson(element));
            } catch (const tk::FormatError& error) {
                throw error.within(elementPath(index));
            }
        }
        return records;
    }

    // No writer takes an absent value: one with nothing to store skips the
    // write.
    static Persisted writeText(const QString& key, const QString& value);
    static Persisted writeBool(const QString& key, bool value);
    // Refuses what would silently convert to bool (a pointer, a number).
    template<typename T>
    static Persisted writeBool(const QString& key, T value) = delete;
    static Persisted writeInteger(const QString& key, qint64 value);
    // Stores a copy: changing `value` afterwards leaves the store as it was.
    static Persisted writeTextList(const QString& key, const QStringList& value);
    // Compact JSON text.
    static Persisted writeJson(const QString& key, const tk::Json& value);

    // The record's toJson() as compact JSON text.
    template<typename Record>
    static Persisted writeRecord(const QString& key, const Record& record)
    {
        return writeJson(key, record.toJson());
    }

    // A JSON array of the records' toJson(), in list order.
    template<typename Record>
    static Persisted writeRecords(const QString& key, const QList<Record>& records)
    {
        tk::Json list = tk::Json::array();
        for (const Record& record : records) {
            list.push_back(record.toJson());
        }
        return writeJson(key, list);
    }

    // Removing a missing key is no error.
    static Persisted removeKey(const QString& key);
    static Persisted clearAll();
    // Every entry replaced by `entries` (preferences::PreferencesStore::replaceAll).
    static Persisted replaceAll(const std::vector<preferences::SetEntry>& entries);
    // The Persisted of a write that was not made: skipped (false) or not
    // needed (true). It has completed already.
    [[nodiscard]] static Persisted settled(bool result);

    // Completes when every turn on `key` asked for earlier has ended; the key
    // is the caller's until the Turn is destroyed.
    [[nodiscard]] static QCoro::Task<Turn> takeTurn(QString key);

    // Runs `change` in the background once the key's turn comes. A failure
    // goes to the uncaught-error handler, as nobody waits for it. The captures
    // of a lambda passed here live until the change has finished.
    static void startChange(QString key, std::function<QCoro::Task<>()> change);

private:
    // Adds the stored test-attempt journals to what a wipe keeps.
    static void keepTestAttemptJournals(std::vector<preferences::SetEntry>& kept);
    // The key's text decoded as JSON of `kind`; none when missing or blank.
    [[nodiscard]] static std::optional<tk::Json> readJson(const QString& key, tk::JsonKind kind);
    [[nodiscard]] static const tk::Json& objectAt(const tk::Json& list, std::size_t index);
    [[nodiscard]] static std::string elementPath(std::size_t index);
    static QCoro::Task<> changeInTurn(QString key, std::function<QCoro::Task<>()> change);
};
