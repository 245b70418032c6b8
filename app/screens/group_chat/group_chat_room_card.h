#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/live/group_chat_room_model.h"

#include "app/ui/tappable_card.h"

// One room in a course's list of rooms: the group picture, the room's name
// and the day it was made ("05 March 2024", local time; no line for a room
// without its time). A tap opens the room's chat with the room's name as
// its title.
class GroupChatRoomCard final : public TappableCard {
    Q_OBJECT

public:
    GroupChatRoomCard(GroupChatRoomModel room, bool isFolderCourse, AllCourseData course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GroupChatRoomCard)

    [[nodiscard]] static QString createdText(qint64 createdAtMs);

private:
    void openRoom();

    GroupChatRoomModel m_room;
    bool m_isFolderCourse;
    AllCourseData m_course;
};
