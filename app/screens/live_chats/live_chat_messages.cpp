#include "app/screens/live_chats/live_chat_messages.h"

#include "app/helpers/logging_helper.h"
#include "platform/firebase/database/data_snapshot.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace live_chat {

QString viewTitle(ChatView view)
{
    return view == ChatView::SelfChats ? QStringLiteral("Self Chats") : QStringLiteral("All Chats");
}

std::optional<qint64> postedAtMs(const LiveCommentModel& message)
{
    if (message.postedAt.is_number_integer())
        return message.postedAt.get<qint64>();
    // The institute's side writes some times as decimals (1.7e12, or
    // "1700000000000.0"): the same instant, not the epoch.
    const auto wholeMs = [](double ms) -> std::optional<qint64> {
        if (!std::isfinite(ms) || std::abs(ms) > 9.0e15)
            return std::nullopt;
        return qint64(std::trunc(ms));
    };
    if (message.postedAt.is_number())
        return wholeMs(message.postedAt.get<double>());
    const QString text = tk::dartText(message.postedAt);
    if (const std::optional<qint64> whole = tk::parseInteger(text))
        return whole;
    if (const std::optional<double> decimal = tk::parseDouble(text))
        return wholeMs(*decimal);
    return std::nullopt;
}

QList<LiveCommentModel> commentsIn(const firebase::DataSnapshot& snapshot, const QString& errorPrefix)
{
    QList<LiveCommentModel> comments;
    if (!snapshot.exists())
        return comments;
    for (const firebase::DataSnapshot& child : snapshot.children()) {
        try {
            comments.append(LiveCommentModel::fromJson(child.value()));
        } catch (...) {
            dLog(errorPrefix + QString::fromStdString(tk::describeError(std::current_exception())));
        }
    }
    return comments;
}

QList<LiveCommentModel> withoutAdminMessages(QList<LiveCommentModel> messages)
{
    messages.removeIf([](const LiveCommentModel& message) { return message.userId == kAdminUserId; });
    return messages;
}

QList<LiveCommentModel> combinedMessages(const QList<LiveCommentModel>& messages,
                                         const QList<LiveCommentModel>& adminMessages)
{
    // Each message's time is read once, not at every comparison: a page of
    // the institute's messages comes in while a hundred of the student's
    // are kept.
    std::vector<std::pair<qint64, const LiveCommentModel*>> timed;
    timed.reserve(std::size_t(messages.size() + adminMessages.size()));
    for (const QList<LiveCommentModel>* list : {&messages, &adminMessages}) {
        for (const LiveCommentModel& message : *list)
            timed.emplace_back(postedAtMs(message).value_or(0), &message);
    }
    std::ranges::stable_sort(timed, {}, &std::pair<qint64, const LiveCommentModel*>::first);
    QList<LiveCommentModel> combined;
    combined.reserve(qsizetype(timed.size()));
    for (const auto& [time, message] : timed)
        combined.append(*message);
    return combined;
}

QList<LiveCommentModel> shownMessages(const QList<LiveCommentModel>& emitted, bool onlyOwnAndAdmin,
                                      const QString& userId)
{
    if (!onlyOwnAndAdmin)
        return emitted;
    QList<LiveCommentModel> shown;
    for (const LiveCommentModel& message : emitted) {
        if (message.userId == userId || message.userId == kAdminUserId)
            shown.append(message);
    }
    return shown;
}

std::optional<LiveCommentModel> newestPinned(const QList<LiveCommentModel>& messages)
{
    std::optional<LiveCommentModel> newest;
    for (const LiveCommentModel& message : messages) {
        if (message.pinstatus != QStringLiteral("1"))
            continue;
        if (!newest || postedAtMs(message).value_or(0) > postedAtMs(*newest).value_or(0))
            newest = message;
    }
    return newest;
}

} // namespace live_chat
