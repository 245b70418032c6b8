#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/live/group_chat_room_model.h"

#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>

#include <qcoro/qcorotask.h>

class ScreenFactories;

// A course's groups tab: the student's rooms of the course, one card each
// (StyleHelper::getGroupChatRoomCard), read once when the tab is made. The
// loading view until they are in; "No Active Rooms" for none; rooms that
// cannot be read show the reason and a retry.
class GroupChatRooms final : public tk::Screen {
    Q_OBJECT

public:
    static inline const QString kNoRooms = QStringLiteral("No Active Rooms");

    GroupChatRooms(AllCourseData course, bool isFolderCourse, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GroupChatRooms)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void fetchChatRooms();
    [[nodiscard]] static QCoro::Task<> readChatRooms(QPointer<GroupChatRooms> self);
    void showRooms(const QList<GroupChatRoomModel>& rooms);

    AllCourseData m_course;
    bool m_isFolderCourse;
    tk::ChildSlot* m_slot = nullptr;
};

// Registers the groups tab, its room card and the room opened by id.
void addGroupChatScreens(ScreenFactories& factories);
