/*
 * Keeps one integer per video and course in SharedStore and derives each allowance answer from it.
 * Reads and writes build the entry name through key(), so they meet at the same entry.
 * getConsumedTime is the single reader: the remaining time, the playback test and the increment
 * build on its clamped result. Standard exceptions from the store end here as warnings.
 */
#include "app/helpers/preview_manager.h"

#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/preferences/preferences_store.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

// Turns a blank course id into none, so "", "  " and a missing id share one entry. An id with text
// passes through untrimmed.
std::optional<QString> presentCourseId(const std::optional<QString>& courseId)
{
    if (!courseId || courseId->trimmed().isEmpty())
        return std::nullopt;
    return courseId;
}

} // namespace

PreviewManager& PreviewManager::instance()
{
    static PreviewManager manager;
    return manager;
}

QString PreviewManager::allowanceId(const QString& videoId, const QString& id)
{
    return videoId.trimmed().isEmpty() ? id : videoId;
}

QString PreviewManager::key(const QString& videoId, const std::optional<QString>& courseId)
{
    return local_repo_keys::freePreview(videoId, presentCourseId(courseId));
}

int PreviewManager::getConsumedTime(const QString& videoId, const std::optional<QString>& courseId) const
{
    try {
        const std::optional<qint64> stored = SharedStore::get().integer(key(videoId, courseId));
        // Clamps in 64 bits before narrowing, so a huge stored value cannot wrap: 900 reads as
        // 600, -5 as 0.
        return int(std::clamp<qint64>(stored.value_or(0), 0, kAllowanceSeconds));
    } catch (const std::exception& failure) {
        // An unreadable entry gives the full allowance rather than none.
        qWarning() << "Free-preview time unreadable:" << failure.what();
        return 0;
    }
}

void PreviewManager::updateConsumedTime(const QString& videoId, const std::optional<QString>& courseId,
                                        int seconds) const
{
    if (seconds < 0)
        return;
    try {
        (void)SharedStore::get().setInteger(key(videoId, courseId), std::min(seconds, kAllowanceSeconds));
    } catch (const std::exception& failure) {
        qWarning() << "Free-preview time not saved:" << failure.what();
    }
}

void PreviewManager::incrementConsumedTime(const QString& videoId, const std::optional<QString>& courseId,
                                           int seconds) const
{
    if (seconds <= 0)
        return;
    // With 590 stored, adding 30 asks for 620, which updateConsumedTime caps at 600.
    updateConsumedTime(videoId, courseId, getConsumedTime(videoId, courseId) + seconds);
}

int PreviewManager::getRemainingTime(const QString& videoId, const std::optional<QString>& courseId) const
{
    return std::max(0, kAllowanceSeconds - getConsumedTime(videoId, courseId));
}

bool PreviewManager::shouldAllowPlayback(const QString& videoId, const std::optional<QString>& courseId) const
{
    // An unreadable store counts as 0 consumed, so playback is allowed then.
    return getConsumedTime(videoId, courseId) < kAllowanceSeconds;
}
