#include "app/storage/local_repo_keys.h"

#include <QStringList>
#include <QUrl>

namespace local_repo_keys {
namespace {

const QString kOmrResultPrefix = QStringLiteral("OMR_RESULT-");
const QString kOmrSubmissionPrefix = QStringLiteral("OMR_SUBMISSION-");
const QString kPretestDataPrefix = QStringLiteral("PRETEST_DATA_");
const QString kSubjectiveTestHistoryPrefix = QStringLiteral("Subjective_Test_History_");
const QString kCourseVideoHistoryPrefix = QStringLiteral("Video_History_");
const QString kPollVotePrefix = QStringLiteral("Poll_");
const QString kTelegramConnectPrefix = QStringLiteral("TELEGRAM_CONNECT-");
const QString kAppliedCouponPrefix = QStringLiteral("APPLIED_COUPON-");
const QString kLocalChatMessagesPrefix = QStringLiteral("LOCAL_CHAT_MESSAGES_");
const QString kGroupChatTopicsPrefix = QStringLiteral("GROUP_CHAT_TOPICS_");
const QString kFreePreviewPrefix = QStringLiteral("preview_");
const QString kTestAttemptJournalPrefix = QStringLiteral("TEST_ATTEMPT_JOURNAL-");
const QString kUnreadableTestAttemptJournalPrefix = QStringLiteral("UNREADABLE_");

const QStringList& prefixes()
{
    static const QStringList all = {kOmrResultPrefix,
                                    kOmrSubmissionPrefix,
                                    kPretestDataPrefix,
                                    kSubjectiveTestHistoryPrefix,
                                    kCourseVideoHistoryPrefix,
                                    kPollVotePrefix,
                                    kTelegramConnectPrefix,
                                    kAppliedCouponPrefix,
                                    kLocalChatMessagesPrefix,
                                    kGroupChatTopicsPrefix,
                                    kFreePreviewPrefix,
                                    kTestAttemptJournalPrefix,
                                    kUnreadableTestAttemptJournalPrefix};
    return all;
}

const QStringList& fixedKeys()
{
    static const QStringList all = {kAuthorization,
                                    kUserId,
                                    kUserName,
                                    kUserMobile,
                                    kUserData,
                                    kCd,
                                    kIncompleteUserData,
                                    kUserProfileData,
                                    kLastLoginUserId,
                                    kGuestMode,
                                    kFirebaseToken,
                                    kHalvorineData,
                                    kConfiguration,
                                    kTestpassMandatory,
                                    kPdfInDownload,
                                    kAppSettingsJson,
                                    kAppSettingsJsonData,
                                    kSocialLinksJson,
                                    kSocialMediaLinks,
                                    kAppCategoryData,
                                    kAllCourses,
                                    kMyCourses,
                                    kAllTestSeries,
                                    kMyTestSeries,
                                    kLiveTestSeries,
                                    kPreviousYearPapers,
                                    kCourseCategories,
                                    kFolderCourseCategories,
                                    kQuizUniqueExam,
                                    kTestpass,
                                    kTestpassPurchaseStatus,
                                    kTruvokBonusEpisodes,
                                    kRecentlyViewedStocks,
                                    kSavedQuestions,
                                    kAllCoursesSlugsList,
                                    kAllTestsSlugsList,
                                    kCategorizedCoursesSlugsList,
                                    kFilterCoursesSlugsList,
                                    kFolderCoursesSlugsList,
                                    kMyCoursesSlugsList,
                                    kMyTestsSlugsList,
                                    kTestPassSlugsList,
                                    kVideoHistory,
                                    kOmrTestData,
                                    kAttemptedTests,
                                    kPushNotifications,
                                    kUnseenNotificationsCount,
                                    kCart,
                                    kDiscountModel,
                                    kDownloadVideoList,
                                    kDownloadPdfList,
                                    kDownloadStatus,
                                    kOrlenbyDashboardCourses};
    return all;
}

} // namespace

QString omrResult(const QString& testId)
{
    return kOmrResultPrefix + testId;
}

QString omrSubmission(const QString& testId)
{
    return kOmrSubmissionPrefix + testId;
}

QString pretestData(const QString& testId)
{
    return kPretestDataPrefix + testId;
}

QString subjectiveTestHistory(const QString& courseId)
{
    return kSubjectiveTestHistoryPrefix + courseId;
}

QString courseVideoHistory(const QString& courseId)
{
    return kCourseVideoHistoryPrefix + courseId;
}

QString pollVote(const QString& pollId)
{
    return kPollVotePrefix + pollId;
}

QString telegramConnect(const QString& courseId)
{
    return kTelegramConnectPrefix + courseId;
}

QString appliedCoupon(const QString& itemId)
{
    return kAppliedCouponPrefix + itemId;
}

QString localChatMessages(const QString& chatVideoKey)
{
    return kLocalChatMessagesPrefix + chatVideoKey;
}

QString groupChatTopics(const QString& courseSlug)
{
    return kGroupChatTopicsPrefix + courseSlug;
}

QString freePreview(const QString& firstId, const std::optional<QString>& secondId)
{
    return kFreePreviewPrefix + firstId + QLatin1Char('_') + secondId.value_or(QStringLiteral("default"));
}

QString testAttemptJournal(const QString& userId, const std::optional<QString>& testId)
{
    QString key = kTestAttemptJournalPrefix + QString::fromLatin1(QUrl::toPercentEncoding(userId));
    if (testId)
        key += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(*testId));
    return key;
}

QString unreadableTestAttemptJournal(const QString& journalKey)
{
    return kUnreadableTestAttemptJournalPrefix + journalKey;
}

const QString& testAttemptJournalPrefix()
{
    return kTestAttemptJournalPrefix;
}

std::optional<QString> bareId(const QString& id)
{
    if (fixedKeys().contains(id)) {
        return std::nullopt;
    }
    for (const QString& prefix : prefixes()) {
        if (id.startsWith(prefix)) {
            return std::nullopt;
        }
    }
    return id;
}

} // namespace local_repo_keys
