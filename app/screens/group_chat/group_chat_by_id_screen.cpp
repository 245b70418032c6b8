/*
 * Finds one room by its id and shows its chat in place of a loading view. build() makes the slot
 * and starts readRoom, which awaits the course first and the rooms second, because the room query
 * takes a key from the course's slug. Each outcome ends in one setChild on that slot, and a retry
 * goes through fetchChatRooms again.
 */
#include "app/screens/group_chat/group_chat_by_id_screen.h"

#include "app/api/network_helper.h"
#include "app/firebase/firebase_helper.h"
#include "app/models/courses/course_text.h"
#include "app/models/live/group_chat_room_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/group_chat/group_chat_screen.h"
#include "app/ui/load_failed_view.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <algorithm>
#include <exception>

GroupChatByIdScreen::GroupChatByIdScreen(bool isFolderCourse, QString roomId, QString courseId, QWidget* parent)
    : tk::Screen(parent), m_isFolderCourse(isFolderCourse), m_roomId(std::move(roomId)), m_courseId(std::move(courseId))
{
    setObjectName(QStringLiteral("GroupChatByIdScreen"));
}

QWidget* GroupChatByIdScreen::build()
{
    m_slot = new tk::ChildSlot;
    // Needs the slot made above, since it puts the loading view there at once.
    fetchChatRooms();
    return new CustomScaffold({.body = m_slot, .backgroundColor = tk::Color(0xFFFFFFFF), .title = QString()});
}

void GroupChatByIdScreen::fetchChatRooms()
{
    m_slot->setChild(new Loading);
    tk::detach(readRoom(this));
}

// Static and with its arguments by value, so it can finish after the screen is gone. A folder
// course is returned as it is read; a classic one comes as a list, of which the first entry
// counts.
QCoro::Task<std::optional<AllCourseData>> GroupChatByIdScreen::getCourseDetails(bool isFolderCourse, QString courseId)
{
    const NetworkHelper api;
    const tk::Json query = {{"id", courseId}};
    if (isFolderCourse)
        co_return co_await api.getFolderCourseById(query);
    const QList<AllCourseData> courses = co_await api.getCourseById(query);
    if (courses.isEmpty())
        co_return std::nullopt;
    co_return courses.constFirst();
}

QCoro::Task<> GroupChatByIdScreen::readRoom(QPointer<GroupChatByIdScreen> self)
{
    // Copied before the first co_await, while the screen is still there; after it `self` may be
    // null.
    const bool isFolderCourse = self->m_isFolderCourse;
    const QString courseId = self->m_courseId;
    std::optional<AllCourseData> course;
    QList<GroupChatRoomModel> rooms;
    std::optional<QString> failure;
    try {
        course = co_await getCourseDetails(isFolderCourse, courseId);
        // No course or no slug: no push topics of its own.
        const QString courseKey = course && !course->courseSlug.is_null() ? courseText(course->courseSlug) : QString();
        const FirebaseHelper firebase;
        rooms = co_await firebase.getChatRooms(courseId, courseKey, isFolderCourse);
    } catch (...) {
        failure = QString::fromStdString(tk::describeError(std::current_exception()));
    }
    // This check stands before both the failure and the success path, as either would touch the
    // slot of a closed screen.
    if (!self)
        co_return;
    if (failure) {
        self->m_slot->setChild(new LoadFailedView(*failure, [self] {
            if (self)
                self->fetchChatRooms();
        }));
        co_return;
    }
    // A listed room without an id never matches, not even an empty m_roomId.
    const auto room = std::find_if(rooms.cbegin(), rooms.cend(),
                                   [&](const GroupChatRoomModel& listed) { return listed.roomId == self->m_roomId; });
    if (room == rooms.cend()) {
        self->m_slot->setChild(new NoData(kNoRoom, NoDataScreenType::defaultType));
        co_return;
    }
    // `course` can still be empty here, when a classic id gave no course but its rooms were found.
    self->m_slot->setChild(new GroupChatScreen({.showAppBar = false,
                                                .isFolderCourse = isFolderCourse,
                                                .roomId = self->m_roomId,
                                                .room = *room,
                                                .title = room->roomName,
                                                .course = course}));
}
