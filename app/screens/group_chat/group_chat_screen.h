#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/live/group_chat_room_model.h"

#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

class ChatMessageView;
class GroupChatMessages;
class QWidget;

namespace tk {
class ChildSlot;
} // namespace tk

// One course room's chat: the pinned message, the history in pages of 20
// as the student scrolls back, new messages as they come, a button back to
// the newest, and the chat input, which a room where only the institute
// writes leaves out. A first page that cannot be read shows its reason and
// a retry.
class GroupChatScreen final : public tk::Screen {
    Q_OBJECT

public:
    // How near the oldest end a scroll asks for an older page.
    static constexpr int kLoadMoreDistance = 400;

    struct Properties {
        // With the common app bar titled `title`.
        bool showAppBar = false;
        bool isFolderCourse = false;
        QString roomId;
        GroupChatRoomModel room;
        QString title;
        std::optional<AllCourseData> course;
    };

    explicit GroupChatScreen(Properties properties, QWidget* parent = nullptr);
    ~GroupChatScreen() override;
    Q_DISABLE_COPY_MOVE(GroupChatScreen)

    [[nodiscard]] const GroupChatMessages& messages() const { return *m_messages; }
    [[nodiscard]] ChatMessageView* messageView() const { return m_view; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* scrollToNewestButton();
    void showPinned();

    Properties m_properties;
    GroupChatMessages* m_messages;
    ChatMessageView* m_view = nullptr;
    tk::ChildSlot* m_pinnedSlot = nullptr;
};
