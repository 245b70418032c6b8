#include "app/ui/chat_bubbles/chat_bubble_selector.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/chat_times.h"
#include "app/ui/chat_bubbles/admin_chat_bubble_selector.h"
#include "app/ui/chat_bubbles/user_chat_bubble_selector.h"

#include <QHBoxLayout>

namespace {

constexpr int kChatRowMargin = 15;

} // namespace

ChatBubbleSelector::Side ChatBubbleSelector::sideOf(const Properties& properties)
{
    const ChatData& chat = properties.chat;
    if (properties.isGroupChat && properties.currentUserId)
        return chat.userId == u"-1" || chat.userId != properties.currentUserId ? Side::admin : Side::user;
    if (chat.userId != u"-1")
        return Side::user;
    if (DefaultConfig::inReviewMode() && chat.userComment != FlavorConfig::instance().customHelpChatMessage)
        return Side::hidden;
    return Side::admin;
}

ChatBubbleSelector::ChatBubbleSelector(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_side(sideOf(m_properties))
{
    setObjectName(QStringLiteral("ChatBubbleSelector"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (m_side == Side::hidden)
        return;
    row->setContentsMargins(kChatRowMargin, kChatRowMargin, kChatRowMargin, kChatRowMargin);
    const QString time = ChatTimes::timeLabel(m_properties.chat.postedAt);
    if (m_side == Side::admin) {
        row->addWidget(new AdminChatBubbleSelector(m_properties.chat, time), 0, Qt::AlignLeft);
        row->addStretch();
    } else {
        row->addStretch();
        row->addWidget(new UserChatBubbleSelector(m_properties.chat, time), 0, Qt::AlignRight);
    }
}
