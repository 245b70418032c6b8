#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One group-chat room of a course, as its Realtime Database child holds it.
struct GroupChatRoomModel final {
    // None when the child has no "room_id".
    std::optional<QString> roomId;
    QString roomName;
    bool onlyAdminCanMessage = false;
    // Milliseconds since 1970.
    qint64 createdAt = 0;

    friend bool operator==(const GroupChatRoomModel&, const GroupChatRoomModel&) = default;
};
