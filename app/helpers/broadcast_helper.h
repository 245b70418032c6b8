#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <optional>

struct ChatData;

// Copies the institute's broadcasts meant for the signed-in student into the
// student's help chat, once each. Holds no state.
class BroadcastHelper final {
public:
    BroadcastHelper() = delete;

    // Reads the sync time and the newest broadcasts, and copies those that
    // broadcastsToCopy chooses (FirebaseHelper::pushBroadcastMessagesToHelpChats).
    // Nothing chosen leaves the sync time alone. Fails with the first error
    // of a read or a write.
    [[nodiscard]] static QCoro::Task<> syncNewBroadcastMessages();

    // Of `broadcasts` (newest first), in their order, those dated after
    // `lastSynced` (all when none) that are meant for every student (no or
    // empty "topics") or name one of `studentTopics` exactly. Without a
    // stored topic list, a broadcast that names topics is not chosen.
    [[nodiscard]] static QList<ChatData> broadcastsToCopy(const QList<ChatData>& broadcasts,
                                                          std::optional<qint64> lastSynced,
                                                          const std::optional<QStringList>& studentTopics);
};
