/*
 * Keeps one list of messages sorted by "postedAt" and folds live snapshots into it. Each snapshot
 * child is first compared, still as JSON, with the held messages of its time, and only unknown
 * ones are parsed. The binary search and the final merge both depend on the sorted order that
 * reset and prepend take on trust.
 */
#include "app/firebase/chat_message_list.h"

#include "platform/firebase/database/data_snapshot.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <QAnyStringView>
#include <QDebug>

#include <algorithm>

namespace {

bool postedBefore(const ChatData& a, const ChatData& b)
{
    return a.postedAt < b.postedAt;
}

// Whether `text` is what the child's `key` holds: both absent (or null), or
// the same text.
bool sameText(const std::optional<QString>& text, const tk::Json& child, const char* key)
{
    const auto found = child.find(key);
    if (found == child.end() || found->is_null())
        return !text;
    if (!text || !found->is_string())
        return false;
    const std::string& stored = found->get_ref<const std::string&>();
    return QAnyStringView::equal(*text, QUtf8StringView(stored.data(), qsizetype(stored.size())));
}

} // namespace

void ChatMessageList::reset(QList<ChatData> messages)
{
    m_messages = std::move(messages);
}

void ChatMessageList::prepend(const QList<ChatData>& olderPage)
{
    // Joins without sorting or looking for duplicates, so the page must end no later than the
    // first held message.
    m_messages = olderPage + m_messages;
}

qsizetype ChatMessageList::merge(const firebase::DataSnapshot& snapshot)
{
    QList<ChatData> added;
    for (const firebase::DataSnapshot& child : snapshot.children()) {
        const tk::Json value = child.value();
        if (!value.is_object())
            continue;
        const auto postedAt = value.find("postedAt");
        if (postedAt == value.end() || !postedAt->is_number_integer())
            continue;
        const qint64 time = postedAt->get<qint64>();
        // Narrows the comparison to messages of the same time: with 100, 200, 200, 300 held, a
        // child at 200 is checked against the middle two only.
        const auto [first, last] =
            std::equal_range(m_messages.cbegin(), m_messages.cend(), ChatData{.postedAt = time}, postedBefore);
        if (std::any_of(first, last, [&](const ChatData& held) {
                return sameText(held.userId, value, "userId") && sameText(held.userComment, value, "userComment");
            }))
            continue;
        try {
            // An empty result is skipped silently and a FormatError with a warning; m_messages is
            // still untouched here.
            if (std::optional<ChatData> message = ChatData::fromRTDB(value))
                added.append(std::move(*message));
        } catch (const tk::FormatError& error) {
            qWarning().noquote() << QStringLiteral("Skipping the unreadable message ") + child.key() +
                                        QStringLiteral(": ") + QString::fromUtf8(error.what());
        }
    }
    if (added.isEmpty())
        return 0;
    std::stable_sort(added.begin(), added.end(), postedBefore);
    const qsizetype held = m_messages.size();
    m_messages.append(added);
    // Both halves are sorted by now, and ties keep held messages first: held 100, 300 and new 200,
    // 300 give 100, 200, held 300, new 300.
    std::inplace_merge(m_messages.begin(), m_messages.begin() + held, m_messages.end(), postedBefore);
    return added.size();
}
