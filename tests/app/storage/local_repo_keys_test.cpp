#include "app/storage/local_repo_keys.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

namespace keys = local_repo_keys;

const QString kId = QStringLiteral("7");

TEST(LocalRepoKeys, PrefixKeysJoinPrefixAndIdWithNothingBetween)
{
    const std::vector<std::pair<QString, const char*>> cases = {
        {keys::omrResult(kId), "OMR_RESULT-7"},
        {keys::omrSubmission(kId), "OMR_SUBMISSION-7"},
        {keys::pretestData(kId), "PRETEST_DATA_7"},
        {keys::subjectiveTestHistory(kId), "Subjective_Test_History_7"},
        {keys::courseVideoHistory(kId), "Video_History_7"},
        {keys::pollVote(kId), "Poll_7"},
        {keys::telegramConnect(kId), "TELEGRAM_CONNECT-7"},
        {keys::appliedCoupon(kId), "APPLIED_COUPON-7"},
        {keys::localChatMessages(kId), "LOCAL_CHAT_MESSAGES_7"},
        {keys::groupChatTopics(kId), "GROUP_CHAT_TOPICS_7"},
        {keys::freePreview(kId, QStringLiteral("9")), "preview_7_9"},
        {keys::freePreview(kId, std::nullopt), "preview_7_default"},
        {keys::pollVote(QStringLiteral(" a/b ")), "Poll_ a/b "},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(key, QString::fromUtf8(expected));
    }
}

TEST(LocalRepoKeys, BareIdsThatWouldLandOnAnotherEntryAreRefused)
{
    const std::vector<QString> refused = {
        keys::kAuthorization,          keys::kGuestMode,
        keys::kQuizUniqueExam,         keys::kPushNotifications,
        keys::kDownloadStatus,         keys::kOrlenbyDashboardCourses,
        keys::omrResult(kId),          keys::omrSubmission(kId),
        keys::pretestData(kId),        keys::subjectiveTestHistory(kId),
        keys::courseVideoHistory(kId), keys::pollVote(kId),
        keys::pollVote(QString()),     keys::telegramConnect(kId),
        keys::appliedCoupon(kId),      keys::localChatMessages(kId),
        keys::groupChatTopics(kId),    keys::freePreview(kId, std::nullopt),
    };
    for (const QString& id : refused) {
        EXPECT_EQ(keys::bareId(id), std::nullopt) << id.toStdString();
    }
}

TEST(LocalRepoKeys, RealIdsKeepTheBareIdForm)
{
    const std::vector<QString> accepted = {
        QStringLiteral("48213"),      QStringLiteral("5b1f0c2e-8d4a-4c3e-9f71-0a2b3c4d5e6f"),
        QStringLiteral("poll_7"),     QStringLiteral("AUTHORIZATION2"),
        QStringLiteral("OMR_RESULT"), QStringLiteral(""),
    };
    for (const QString& id : accepted) {
        EXPECT_EQ(keys::bareId(id), id) << id.toStdString();
    }
}

} // namespace
