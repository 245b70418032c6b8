#pragma once

#include "app/models/courses/all_course_data.h"

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// One room of a course opened by its ids, as a tapped group-chat
// notification opens it: the course is loaded (folder or classic), then the
// student's rooms of it; the room with that id shows its chat, and a room the
// student is not in (or no room at all) shows "No data". A load that fails
// shows the reason and a retry.
class GroupChatByIdScreen final : public tk::Screen {
    Q_OBJECT

public:
    static inline const QString kNoRoom = QStringLiteral("No data");

    GroupChatByIdScreen(bool isFolderCourse, QString roomId, QString courseId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GroupChatByIdScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void fetchChatRooms();
    [[nodiscard]] static QCoro::Task<> readRoom(QPointer<GroupChatByIdScreen> self);
    // The course, or none when a classic course's id gives none.
    [[nodiscard]] static QCoro::Task<std::optional<AllCourseData>> getCourseDetails(bool isFolderCourse,
                                                                                    QString courseId);

    bool m_isFolderCourse;
    QString m_roomId;
    QString m_courseId;
    tk::ChildSlot* m_slot = nullptr;
};
