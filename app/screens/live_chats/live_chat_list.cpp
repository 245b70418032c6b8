#include "app/screens/live_chats/live_chat_list.h"

#include "app/helpers/ui_helper_input.h"
#include "app/screens/live_chats/comment_card.h"
#include "app/screens/live_chats/live_chat_style.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kScrollButtonMargin = 8;

} // namespace

LiveChatList::LiveChatList(bool onPlayer, QWidget* parent)
    : LazyList(
          0, [this](int index) { return new CommentCard(m_messages.at(index), false, m_onPlayer); }, Axis::Vertical,
          false, parent),
      m_onPlayer(onPlayer),
      m_scrollButton(live_chat_style::roundIconButton(
          live_chat_style::kArrowDownIcon, live_chat_style::kScrollButtonSize, live_chat_style::kToggleFill,
          [this] { scrollToEnd(); }, QStringLiteral("liveChatScrollDown")))
{
    setObjectName(QStringLiteral("LiveChatList"));
    setFrameShape(QFrame::NoFrame);
    // Over the video the cards' half-transparent boxes show the video.
    if (m_onPlayer) {
        viewport()->setAutoFillBackground(false);
        widget()->setAutoFillBackground(false);
    }
    enableBouncing();
    alignRowsToEnd();
    m_scrollButton->setParent(this);
    m_scrollButton->raise();
}

void LiveChatList::setMessages(QList<LiveCommentModel> messages)
{
    // The cards of the messages before the first change stay, with their
    // "read more" state and without being made again.
    const qsizetype unchanged = std::ranges::mismatch(m_messages, messages).in1 - m_messages.begin();
    m_messages = std::move(messages);
    resetItems(m_messages.size(), unchanged);
}

void LiveChatList::scrollToEnd(double extra)
{
    UIHelper::scrollToEnd(verticalScrollBar(), {.forcedScrollOffset = extra});
}

void LiveChatList::resizeEvent(QResizeEvent* event)
{
    LazyList::resizeEvent(event);
    m_scrollButton->move(width() - m_scrollButton->width() - kScrollButtonMargin,
                         height() - m_scrollButton->height() - kScrollButtonMargin);
    m_scrollButton->raise();
}
