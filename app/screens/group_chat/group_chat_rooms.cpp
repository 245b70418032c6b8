/*
 * Reads a course's rooms and shows them as a list, with one slot that holds the loading view, the
 * list, the empty notice or the failure in turn. build() makes the slot and starts the read;
 * readChatRooms hands its result to showRooms, or offers a retry that leads back to
 * fetchChatRooms. The last function lets other screens make these widgets by id, without their
 * headers.
 */
#include "app/screens/group_chat/group_chat_rooms.h"

#include "app/config/screen_factories.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/group_chat/group_chat_by_id_screen.h"
#include "app/screens/group_chat/group_chat_room_card.h"
#include "app/ui/lazy_list.h"
#include "app/ui/load_failed_view.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/text/dart_text.h"

#include <QVBoxLayout>

#include <exception>

namespace {

// A card with the room list's margins around it.
QWidget* spacedRoomCard(QWidget* card)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    // The 6 below one card and the 6 above the next add up to 12, the same as the margin at the
    // sides.
    column->setContentsMargins(12, 6, 12, 6);
    column->addWidget(card);
    return box;
}

} // namespace

GroupChatRooms::GroupChatRooms(AllCourseData course, bool isFolderCourse, QWidget* parent)
    : tk::Screen(parent), m_course(std::move(course)), m_isFolderCourse(isFolderCourse)
{
    setObjectName(QStringLiteral("GroupChatRooms"));
}

QWidget* GroupChatRooms::build()
{
    m_slot = new tk::ChildSlot;
    fetchChatRooms();
    return new CustomScaffold({.body = m_slot, .showAppBar = false, .backgroundColor = tk::Color(0xFFFFFFFF)});
}

void GroupChatRooms::fetchChatRooms()
{
    m_slot->setChild(new Loading);
    tk::detach(readChatRooms(this));
}

QCoro::Task<> GroupChatRooms::readChatRooms(QPointer<GroupChatRooms> self)
{
    // What the query needs is copied out before the co_await, after which the screen may be gone.
    const QString courseId = courseText(self->m_course.id);
    // The slug's text form: "null" for a course without one.
    const QString courseKey = tk::dartText(self->m_course.courseSlug);
    const bool isFolderCourse = self->m_isFolderCourse;
    QList<GroupChatRoomModel> rooms;
    std::optional<QString> failure;
    try {
        const FirebaseHelper firebase;
        rooms = co_await firebase.getChatRooms(courseId, courseKey, isFolderCourse);
    } catch (...) {
        failure = QString::fromStdString(tk::describeError(std::current_exception()));
    }
    // The tab can be closed during the read; its slot must not be touched then, whether the read
    // failed or not.
    if (!self)
        co_return;
    if (failure)
        self->m_slot->setChild(new LoadFailedView(*failure, [self] {
            if (self)
                self->fetchChatRooms();
        }));
    else
        self->showRooms(rooms);
}

void GroupChatRooms::showRooms(const QList<GroupChatRoomModel>& rooms)
{
    if (rooms.isEmpty()) {
        m_slot->setChild(new NoData(kNoRooms, NoDataScreenType::defaultType));
        return;
    }
    // The builder holds its own copies of the rooms and the course, so a card made later does not
    // depend on this screen's members. The count passed is that of the same list, which keeps
    // `index` within it.
    m_slot->setChild(new LazyList(
        rooms.size(),
        [rooms, course = m_course, isFolderCourse = m_isFolderCourse](int index) {
            return spacedRoomCard(
                StyleHelper::getGroupChatRoomCard(course, QVariant::fromValue(rooms.at(index)), isFolderCourse));
        },
        Axis::Vertical, false));
}

// Arguments are unpacked by position, and the order differs per screen: the folder flag is second
// for the first two and first for the last. A missing or wrongly typed argument raises no error;
// QVariant gives a default value, such as false or an empty string.
void addGroupChatScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::GroupChatRooms, [](const ScreenRequest& spec) {
        return new GroupChatRooms(spec.arguments.value(0).value<AllCourseData>(), spec.arguments.value(1).toBool());
    });
    factories.add(ScreenId::GroupChatRoomCard, [](const ScreenRequest& spec) {
        return new GroupChatRoomCard(spec.arguments.value(0).value<GroupChatRoomModel>(),
                                     spec.arguments.value(1).toBool(), spec.arguments.value(2).value<AllCourseData>());
    });
    // Room id before course id. Both are strings, so a caller that swaps them gets no type error.
    factories.add(ScreenId::GroupChatByIdScreen, [](const ScreenRequest& spec) {
        return new GroupChatByIdScreen(spec.arguments.value(0).toBool(), spec.arguments.value(1).toString(),
                                       spec.arguments.value(2).toString());
    });
}
