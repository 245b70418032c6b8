/*
 * Reads a course's chat room strictly by kind but leniently on absence: a child without "room_id"
 * still gives a room, with no id.
 */
#include "app/models/live/group_chat_room_model.h"

#include "toolkit/json/strict_reader.h"

GroupChatRoomModel GroupChatRoomModel::fromRTDB(const tk::Json& map)
{
    const tk::StrictReader read(map);
    // "room_image" may be there; nothing shows it.
    return {.roomId = read.optText("room_id"),
            .roomName = read.optText("room_name").value_or(QString()),
            .onlyAdminCanMessage = read.optBoolean("only_admin_can_message").value_or(false),
            .createdAt = read.optInteger("created_at")};
}
