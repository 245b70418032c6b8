#pragma once

#include "app/screens/live_chats/live_chats.h"
#include "toolkit/json/json.h"

#include <QString>

// Live chat messages and panels as the tests of the chat panel make them.
namespace live_chat_samples {

inline const QString kChatKey = QStringLiteral("class_7731");

// A message in the database's shape.
inline tk::Json message(const QString& userId, const QString& userName, qint64 postedAt, const QString& comment,
                        const QString& pinstatus = QStringLiteral("0"))
{
    return {{"pinstatus", pinstatus}, {"postedAt", postedAt}, {"userComment", comment}, {"userFlag", "0"},
            {"userId", userId},       {"userName", userName}, {"userTime", "5:07 PM"}};
}

inline tk::Json adminMessage(qint64 postedAt, const QString& comment, const QString& pinstatus = QStringLiteral("0"))
{
    return message(QStringLiteral("-1"), QStringLiteral("Lindmar Faculty"), postedAt, comment, pinstatus);
}

// The panel of the sample class, beside the video or over it.
inline LiveChats::Properties panelOf(bool onPlayer, std::optional<QString> chatStatus = std::nullopt)
{
    LiveVideoPlayerModel live;
    live.recordingSchedule = kChatKey;
    live.chatStatus = std::move(chatStatus);
    return {.live = live,
            .chatId = std::nullopt,
            .onPlayer = onPlayer,
            .toggleAlignment = std::nullopt,
            .sheetInput = onPlayer};
}

} // namespace live_chat_samples
