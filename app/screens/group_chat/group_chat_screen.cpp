/*
 * Joins a room's message source to the widgets that show it. GroupChatMessages is made and started
 * in the constructor, before build() has made any widget, so data may arrive early: showPinned
 * does nothing until its slot exists, and build() calls it once to catch up. The message view
 * holds no list of its own here but asks for the current one through a callback, and asks the same
 * source for older pages.
 */
#include "app/screens/group_chat/group_chat_screen.h"

#include "app/screens/chat_screen/chat_message_view.h"
#include "app/screens/chat_screen/chat_pane.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/group_chat/group_chat_messages.h"
#include "app/screens/group_chat/pinned_comment_card.h"
#include "app/screens/live_chats/live_chat_style.h"
#include "app/storage/local_repo.h"
#include "app/ui/chat_input/chat_input_field.h"
#include "toolkit/widgets/child_slot.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kArrowDownwardIcon{0xE5DB};
// The button back to the newest message floats this far above the bottom.
constexpr int kScrollButtonLift = 150;

} // namespace

// m_messages is built from m_properties, not from the moved-from parameter, so m_properties must
// stay declared before it in the class.
GroupChatScreen::GroupChatScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_messages(new GroupChatMessages(m_properties.isFolderCourse, m_properties.roomId, this))
{
    setObjectName(QStringLiteral("GroupChatScreen"));
    // Connected before start(), so that no change of the pin is missed.
    connect(m_messages, &GroupChatMessages::pinnedChanged, this, [this] { showPinned(); });
    m_messages->start();
}

GroupChatScreen::~GroupChatScreen() = default;

QWidget* GroupChatScreen::build()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pinnedSlot = new tk::ChildSlot;
    column->addWidget(m_pinnedSlot);
    // Shows a pin that came in before the slot was made.
    showPinned();

    m_view = new ChatMessageView({.messages = [this]() -> const QList<ChatData>& { return m_messages->messages(); },
                                  .isGroupChat = true,
                                  .currentUserId = LocalRepo().getUserId(),
                                  .loadMoreDistance = kLoadMoreDistance,
                                  .loadMore = [this] { m_messages->loadMoreMessages(); }});
    // Takes the view as an argument, so the view has to be made first; the widget returned sits
    // between the pin and the messages.
    column->addWidget(followChatMessages(m_messages, m_view));
    column->addWidget(m_view, 1);
    // Where only admins write, no input is made and the messages take its height.
    if (!m_properties.room.onlyAdminCanMessage) {
        column->addWidget(new ChatInputField({.roomId = m_properties.roomId,
                                              .isFolderCourse = m_properties.isFolderCourse,
                                              .isGroupChat = true,
                                              .scrollToNewest =
                                                  [view = QPointer(m_view)] {
                                                      // The pointer is guarded, so a call after the view
                                                      // is destroyed does nothing.
                                                      if (view)
                                                          view->scrollToNewest();
                                                  },
                                              .course = m_properties.course}));
    }
    grid->addWidget(content, 0, 0);
    // Shares the cell with the content and is added after it, so it is stacked on top. The
    // alignment keeps the holder at its own size in the corner; without it the holder would fill
    // the cell and cover the messages and the input.
    grid->addWidget(scrollToNewestButton(), 0, 0, Qt::AlignRight | Qt::AlignBottom);
    return new CustomScaffold({.body = page,
                               .showAppBar = m_properties.showAppBar,
                               .backgroundColor = tk::Color(0xFFF5F5F5),
                               .title = m_properties.title});
}

QWidget* GroupChatScreen::scrollToNewestButton()
{
    auto* holder = new QWidget;
    auto* box = new QVBoxLayout(holder);
    // The lift is a bottom margin inside the holder, which the grid aligns to the bottom edge.
    box->setContentsMargins(0, 0, 16, kScrollButtonLift);
    box->addWidget(live_chat_style::roundIconButton(
        kArrowDownwardIcon, live_chat_style::kScrollButtonSize, QColor(0x61, 0x61, 0x61),
        [this] { m_view->scrollToNewest(); }, QStringLiteral("groupChatScrollToNewest")));
    return holder;
}

void GroupChatScreen::showPinned()
{
    if (!m_pinnedSlot)
        return;
    const std::optional<PinnedComment>& pinned = m_messages->pinned();
    // A card never changes its comment, so each new pin gets a new card, and no pin passes null.
    m_pinnedSlot->setChild(pinned ? new PinnedCommentCard(*pinned) : nullptr);
}
