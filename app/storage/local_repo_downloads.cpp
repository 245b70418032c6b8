#include "app/storage/local_repo.h"

#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"

#include <exception>
#include <vector>

namespace keys = local_repo_keys;

namespace {

using Entries = std::vector<preferences::SetEntry>;

// What `read` gives, or its empty value when it fails (a value of another
// kind, a text that does not decode): the wipe keeps what it can read and
// leaves the rest behind instead of stopping.
template<typename Read>
auto orEmptyOnFailure(Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

bool readsAsNotification(const QString& text)
{
    try {
        (void)PushNotification::fromJson(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The history as stored, texts and times unchanged, without the entries that
// do not read; recorded as the signed-in user's, so that the next user to
// sign in does not see it.
void keepNotifications(Entries& kept)
{
    QStringList history;
    for (const QString& text : orEmptyOnFailure([] {
                                   return LocalRepo::readOptTextList(keys::kPushNotifications);
                               }).value_or(QStringList())) {
        if (readsAsNotification(text)) {
            history.append(text);
        }
    }
    if (history.isEmpty()) {
        return;
    }
    history = history.last(qMin(history.size(), LocalRepo::kNotificationHistoryLimit));
    const QString userId = orEmptyOnFailure([] { return LocalRepo::readText(keys::kUserId); });
    kept.push_back({keys::kPushNotifications, history});
    kept.push_back({keys::kUnseenNotificationsCount, qint64(history.size())});
    kept.push_back({keys::kLastLoginUserId, userId});
}

// A missing flag reads as false; none when the key holds another kind.
std::optional<bool> taskFlag(const QString& key)
{
    try {
        return LocalRepo::readOptBool(key).value_or(false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void keepText(Entries& kept, const QString& key)
{
    if (const std::optional<QString> text = orEmptyOnFailure([&key] { return LocalRepo::readOptText(key); })) {
        kept.push_back({key, *text});
    }
}

// The two lists, the completed task ids (an empty list when none are stored)
// and the flag of each completed task, a missing flag as false. Only ids that
// name a task's own key are followed, so a list naming another key ("USER_ID")
// cannot carry that key through the wipe.
void keepDownloads(Entries& kept)
{
    keepText(kept, keys::kDownloadPdfList);
    keepText(kept, keys::kDownloadVideoList);
    const QStringList completed =
        orEmptyOnFailure([] { return LocalRepo::readOptTextList(keys::kDownloadStatus); }).value_or(QStringList());
    kept.push_back({keys::kDownloadStatus, completed});
    for (const QString& taskId : completed) {
        const std::optional<QString> key = keys::bareId(taskId);
        if (!key) {
            continue;
        }
        if (const std::optional<bool> flag = taskFlag(*key)) {
            kept.push_back({*key, *flag});
        }
    }
}

} // namespace

std::optional<QString> LocalRepo::getDownloadedVideos() const
{
    return readOptText(keys::kDownloadVideoList);
}

LocalRepo::Persisted LocalRepo::setDownloadedVideos(const QString& videos) const
{
    return writeText(keys::kDownloadVideoList, videos);
}

std::optional<QString> LocalRepo::getDownloadedPdfs() const
{
    return readOptText(keys::kDownloadPdfList);
}

LocalRepo::Persisted LocalRepo::setDownloadedPdfs(const QString& pdfs) const
{
    return writeText(keys::kDownloadPdfList, pdfs);
}

QStringList LocalRepo::getDownloadedStatus() const
{
    return readOptTextList(keys::kDownloadStatus).value_or(QStringList());
}

LocalRepo::Persisted LocalRepo::setDownloadedStatus(const QStringList& taskIds) const
{
    return writeTextList(keys::kDownloadStatus, taskIds);
}

std::optional<bool> LocalRepo::getDownloadStatus(const QString& taskId) const
{
    const std::optional<QString> key = keys::bareId(taskId);
    return key ? readOptBool(*key) : std::nullopt;
}

LocalRepo::Persisted LocalRepo::markDownloadAsComplete(const QString& taskId) const
{
    const std::optional<QString> key = keys::bareId(taskId);
    if (!key) {
        return settled(false);
    }
    QStringList completed = getDownloadedStatus();
    if (!completed.contains(taskId)) {
        completed.append(taskId);
        (void)setDownloadedStatus(completed);
    }
    return writeBool(*key, true);
}

LocalRepo::Persisted LocalRepo::markDownloadAsFailed(const QString& taskId) const
{
    const std::optional<QString> key = keys::bareId(taskId);
    return key ? writeBool(*key, false) : settled(false);
}

LocalRepo::Persisted LocalRepo::remove(const QString& key) const
{
    return removeKey(key);
}

// Everything kept is read before anything changes, and the store is replaced
// without suspending, so no other operation ever sees it half wiped.
LocalRepo::Persisted LocalRepo::clearData(bool dropDownloads) const
{
    // Opens the store: a failure throws here, before anything changed.
    (void)SharedStore::get();
    Entries kept;
    keepNotifications(kept);
    if (!dropDownloads) {
        keepDownloads(kept);
    }
    keepTestAttemptJournals(kept);
    return replaceAll(kept);
}
