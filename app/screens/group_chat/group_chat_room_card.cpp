/*
 * Draws one room as a bordered white card and opens its chat on a tap. The card keeps its own
 * copies of the room, the course and the folder flag, and openRoom makes a new GroupChatScreen
 * from them each time.
 */
#include "app/screens/group_chat/group_chat_room_card.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/screens/group_chat/group_chat_screen.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/date/date_format.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kGroupPictureSide = 70;

} // namespace

// The base receives a callback that uses members not yet built, so it must not run before this
// constructor has finished.
GroupChatRoomCard::GroupChatRoomCard(GroupChatRoomModel room, bool isFolderCourse, AllCourseData course,
                                     QWidget* parent)
    : TappableCard([this] { openRoom(); }, parent),
      m_room(std::move(room)),
      m_isFolderCourse(isFolderCourse),
      m_course(std::move(course))
{
    setObjectName(QStringLiteral("GroupChatRoomCard"));
    setCursor(Qt::PointingHandCursor);
    // The selector needs the object name set above. It keeps the border off the labels inside,
    // which would otherwise take the same style.
    setStyleSheet(QStringLiteral("#GroupChatRoomCard { background: white; border: 1px solid #E0E0E0; "
                                 "border-radius: 10px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    QLabel* picture = pictureOrIconLabel(AssetHelper::groups(), 40, listActionIconColor());
    picture->setFixedSize(kGroupPictureSide, kGroupPictureSide);
    row->addWidget(picture);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addStretch();
    auto* name = new QLabel(m_room.roomName);
    name->setObjectName(QStringLiteral("roomName"));
    // A name with markup in it is shown as typed; by default a QLabel would detect and render it.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    applyTextStyle(name, {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 700});
    column->addWidget(name);
    if (m_room.createdAt) {
        auto* created = new QLabel(createdText(*m_room.createdAt));
        created->setObjectName(QStringLiteral("roomCreated"));
        applyTextStyle(created, {.color = tk::Color(0xFF757575), .fontSize = 13});
        column->addWidget(created);
    }
    // Together with the stretch above the name, this centres the text vertically, with or without
    // the date line.
    column->addStretch();
    row->addLayout(column, 1);
}

// Takes milliseconds since the epoch and shows the local day: 1709596800000 is midnight UTC on 5
// March 2024, so it gives "05 March 2024" in UTC but "04 March 2024" in New York.
QString GroupChatRoomCard::createdText(qint64 createdAtMs)
{
    static const tk::DateFormat format(QStringLiteral("dd MMMM yyyy"));
    return format.format(QDateTime::fromMSecsSinceEpoch(createdAtMs).toLocalTime());
}

void GroupChatRoomCard::openRoom()
{
    // A room without an id opens with an empty one.
    moveTo(this, new GroupChatScreen({.showAppBar = true,
                                      .isFolderCourse = m_isFolderCourse,
                                      .roomId = m_room.roomId.value_or(QString()),
                                      .room = m_room,
                                      .title = m_room.roomName,
                                      .course = m_course}));
}
