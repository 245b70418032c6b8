#pragma once

#include "app/models/live/chat_data.h"

#include <QList>

namespace firebase {
class DataSnapshot;
} // namespace firebase

// The messages a chat screen holds, by ascending "postedAt" (messages of the
// same time in the order they came). Older pages go in front; a live value,
// which repeats every message of its query, adds only what the list does not
// hold yet.
class ChatMessageList final {
public:
    [[nodiscard]] const QList<ChatData>& messages() const { return m_messages; }
    [[nodiscard]] qsizetype size() const { return m_messages.size(); }
    [[nodiscard]] bool isEmpty() const { return m_messages.isEmpty(); }

    // `messages` in ascending "postedAt".
    void reset(QList<ChatData> messages);
    // An older page, in ascending "postedAt", in front of the others.
    void prepend(const QList<ChatData>& olderPage);

    // Adds the message children of `snapshot` for which the list holds no
    // message of the same time, sender and text (so two messages sent within
    // the same millisecond with the same text count as one), and puts the list back in order; children that are not
    // messages, or do not read as one, are skipped. Answers how many were
    // added. Only the new children are read in full, as every value of a
    // live query repeats the messages already shown.
    qsizetype merge(const firebase::DataSnapshot& snapshot);

private:
    QList<ChatData> m_messages;
};
