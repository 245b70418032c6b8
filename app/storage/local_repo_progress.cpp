#include "app/storage/local_repo.h"

#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/models/live/poll_data.h"
#include "app/models/tests/pretest_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/video/video_history_data.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/session_generation.h"

#include <exception>
#include <utility>

namespace keys = local_repo_keys;

namespace {

// A stored list of texts; empty when missing.
QStringList textList(const QString& key)
{
    return LocalRepo::readOptTextList(key).value_or(QStringList());
}

} // namespace

QList<VideoHistoryData> LocalRepo::getVideoHistory() const
{
    try {
        return readRecords(keys::kVideoHistory, &VideoHistoryData::fromJson);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error parsing video history: ") + QString::fromUtf8(error.what()));
        return {};
    }
}

QCoro::Task<QStringList> LocalRepo::getPlayedVideos(QString courseId) const
{
    try {
        tk::Json queries = tk::Json::object();
        queries["item_id"] = courseId;
        queries["item_type"] = QStringLiteral("10");
        const SessionFence session;
        const QStringList played = co_await NetworkHelper().getPlayedVideos(std::move(queries));
        // The store has no state, so any instance serves after the suspension.
        if (session.holds())
            (void)co_await LocalRepo().toggleVideoCompletion(courseId, played);
        co_return played;
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error getting played videos: ") + QString::fromUtf8(error.what()));
    }
    co_return QStringList();
}

QStringList LocalRepo::getLocalVideoHistory(const QString& courseId) const
{
    return textList(keys::courseVideoHistory(courseId));
}

bool LocalRepo::getVideoWatchHistoryById(const QString& courseId, const QString& videoId) const
{
    return getLocalVideoHistory(courseId).contains(videoId);
}

LocalRepo::Persisted LocalRepo::toggleVideoCompletion(const QString& courseId, const QStringList& videoIds) const
{
    return writeTextList(keys::courseVideoHistory(courseId), videoIds);
}

std::optional<qint64> LocalRepo::getVideoWatchTime(const QString& videoId) const
{
    const std::optional<QString> key = keys::bareId(videoId);
    return key ? readOptInteger(*key) : std::nullopt;
}

LocalRepo::Persisted LocalRepo::setVideoWatchTime(const QString& videoId, qint64 seconds) const
{
    const std::optional<QString> key = keys::bareId(videoId);
    return key ? writeInteger(*key, seconds) : settled(false);
}

LocalRepo::Persisted LocalRepo::markSubjectiveTestAttempted(const QString& courseId, const QString& testTitleId) const
{
    const QString key = keys::subjectiveTestHistory(courseId);
    QStringList attempted = textList(key);
    if (attempted.contains(testTitleId)) {
        return settled(true);
    }
    attempted.append(testTitleId);
    return writeTextList(key, attempted);
}

QStringList LocalRepo::getAttemptedSubjectiveTests(const QString& courseId) const
{
    return textList(keys::subjectiveTestHistory(courseId));
}

void LocalRepo::addAttemptedTest(const TestTitleData& test) const
{
    startChange(keys::kAttemptedTests, [test]() -> QCoro::Task<> {
        QList<TestTitleData> attempted = LocalRepo().getAttemptedTests();
        attempted.removeIf([&test](const TestTitleData& stored) { return stored.id == test.id; });
        attempted.append(test);
        (void)writeRecords(keys::kAttemptedTests, attempted);
        co_return;
    });
}

QList<TestTitleData> LocalRepo::getAttemptedTests() const
{
    return readRecords(keys::kAttemptedTests, &TestTitleData::fromJson);
}

LocalRepo::Persisted LocalRepo::savePretestData(const QString& testId, const PretestData& answers) const
{
    return writeRecord(keys::pretestData(testId), answers);
}

std::optional<PretestData> LocalRepo::getPretestData(const QString& testId) const
{
    return readRecord(keys::pretestData(testId), &PretestData::fromJson);
}

LocalRepo::Persisted LocalRepo::recordPollVote(const PollData& poll, const QString& pollId) const
{
    return writeText(keys::pollVote(pollId), poll.toJson());
}

std::optional<PollData> LocalRepo::getPollVote(const QString& pollId) const
{
    const std::optional<QString> vote = readOptText(keys::pollVote(pollId));
    return vote ? std::optional(PollData::fromJson(*vote)) : std::nullopt;
}

LocalRepo::Persisted LocalRepo::clearPollVote(const QString& pollId) const
{
    const QString key = keys::pollVote(pollId);
    return hasKey(key) ? removeKey(key) : settled(true);
}

LocalRepo::Persisted LocalRepo::setLiveClassHandRaiseKey(const QString& liveClassId, const QString& requestKey) const
{
    const std::optional<QString> key = keys::bareId(liveClassId);
    return key ? writeText(*key, requestKey) : settled(false);
}

LocalRepo::Persisted LocalRepo::setTelegramConnectStatusByCourseId(const QString& courseId) const
{
    return writeBool(keys::telegramConnect(courseId), true);
}

bool LocalRepo::getTelegramConnectStatusByCourseId(const QString& courseId) const
{
    return readOptBool(keys::telegramConnect(courseId)).value_or(false);
}
