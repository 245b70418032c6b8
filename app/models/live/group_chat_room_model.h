#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One group-chat room of a course, as its Realtime Database child holds it.
struct GroupChatRoomModel final {
    // None when the child has no "room_id".
    std::optional<QString> roomId;
    QString roomName;
    bool onlyAdminCanMessage = false;
    // Milliseconds since 1970; none when the child has no "created_at".
    std::optional<qint64> createdAt;

    // A room child of the database; absent keys give the defaults. Throws
    // tk::FormatError, naming the key, when `map` is not an object or a key
    // holds another kind ("created_at" must be an integer).
    [[nodiscard]] static GroupChatRoomModel fromRTDB(const tk::Json& map);

    friend bool operator==(const GroupChatRoomModel&, const GroupChatRoomModel&) = default;
};
