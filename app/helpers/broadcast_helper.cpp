/*
 * Picks the broadcasts dated after the last sync and hands them to the help-chat copy. The sync
 * time, the broadcasts and the stored course slugs are read first, then a filter that does no I/O
 * chooses among them. The write runs only when something was chosen.
 */
#include "app/helpers/broadcast_helper.h"

#include "app/firebase/firebase_helper.h"
#include "app/models/live/chat_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"

#include <algorithm>

namespace {

bool isMeantFor(const ChatData& broadcast, const std::optional<QStringList>& studentTopics)
{
    if (!broadcast.topics || broadcast.topics->get().isEmpty())
        return true;
    // Checked after the untargeted case, so a student without a stored list still gets the
    // broadcasts for everyone.
    if (!studentTopics)
        return false;
    const QStringList& meantFor = broadcast.topics->get();
    return std::any_of(meantFor.cbegin(), meantFor.cend(),
                       [&](const QString& topic) { return studentTopics->contains(topic); });
}

} // namespace

QCoro::Task<> BroadcastHelper::syncNewBroadcastMessages()
{
    const FirebaseHelper firebaseHelper;
    const QString userId = LocalRepo().getUserId();
    const std::optional<qint64> lastSynced = co_await firebaseHelper.getLastSyncedBroadcastTimestamp();
    const QList<ChatData> broadcasts = co_await firebaseHelper.getBroadcastMessages();
    const std::optional<QStringList> topics = LocalRepo().getSlugs(local_repo_keys::kMyCoursesSlugsList);
    QList<ChatData> chosen = broadcastsToCopy(broadcasts, lastSynced, topics);
    if (chosen.isEmpty())
        co_return;
    co_await firebaseHelper.pushBroadcastMessagesToHelpChats(userId, std::move(chosen), lastSynced);
}

QList<ChatData> BroadcastHelper::broadcastsToCopy(const QList<ChatData>& broadcasts, std::optional<qint64> lastSynced,
                                                  const std::optional<QStringList>& studentTopics)
{
    QList<ChatData> chosen;
    for (const ChatData& broadcast : broadcasts) {
        // Strictly later: with lastSynced 1000, a broadcast posted at 1000 is skipped and one at
        // 1001 goes on to the topic check.
        if ((!lastSynced || broadcast.postedAt > *lastSynced) && isMeantFor(broadcast, studentTopics))
            chosen.append(broadcast);
    }
    return chosen;
}
