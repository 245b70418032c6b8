#include "app/ui/chat_bubbles/admin_chat_bubble_selector.h"

#include "app/ui/chat_bubbles/admin_chat_header.h"
#include "app/ui/chat_bubbles/admin_live_class_chat_bubble.h"
#include "app/ui/chat_bubbles/chat_attachment_bubbles.h"
#include "app/ui/chat_bubbles/chat_bubble_box.h"
#include "app/ui/chat_bubbles/chat_bubble_parts.h"
#include "app/ui/chat_bubbles/chat_message_kind.h"
#include "app/ui/chat_bubbles/chat_text_bubbles.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kAdminCornerRadius = 12;

} // namespace

AdminChatBubbleSelector::Kind AdminChatBubbleSelector::kindOf(const ChatData& chat)
{
    const QString type = ChatMessageKind::typeOf(chat);
    if (type == u"poll")
        return Kind::poll;
    if (type == u"live_video")
        return Kind::liveClass;
    if (ChatMessageKind::isAttachment(chat, u"video"))
        return Kind::video;
    if (ChatMessageKind::isAttachment(chat, u"audio"))
        return Kind::voice;
    if (ChatMessageKind::isAttachment(chat, u"pdf"))
        return Kind::pdf;
    return ChatMessageKind::hasNoImage(chat) ? Kind::text : Kind::image;
}

AdminChatBubbleSelector::AdminChatBubbleSelector(const ChatData& chat, const QString& timeLabel, QWidget* parent)
    : QWidget(parent), m_kind(kindOf(chat))
{
    setObjectName(QStringLiteral("AdminChatBubbleSelector"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new ChatBubbleBox(Qt::white, {kAdminCornerRadius, kAdminCornerRadius, kAdminCornerRadius, 0}, true);
    outer->addWidget(box);
    QVBoxLayout* column = box->column();
    column->addWidget(new AdminChatHeader(chat));
    column->addWidget(buildUI(chat));
    auto* time = new QLabel(timeLabel);
    time->setObjectName(QStringLiteral("timeLabel"));
    time->setTextFormat(Qt::PlainText);
    applyTextStyle(time, {.color = tk::Color(ChatBubbleParts::kTimeGrey.rgba()), .fontSize = 14});
    column->addWidget(time, 0, Qt::AlignRight);
}

QWidget* AdminChatBubbleSelector::buildUI(const ChatData& chat) const
{
    const QString caption = chat.userComment.value_or(QString());
    const QString url = chat.url.value_or(QString());
    switch (m_kind) {
    case Kind::liveClass:
        return adminLiveClassChatBubble(chat);
    case Kind::video:
        return adminVideoChatBubble(url, caption);
    case Kind::pdf:
        return adminPdfChatBubble(url, caption);
    case Kind::image:
        return adminChatImageBubble(chat.image.value_or(QString()), caption);
    case Kind::poll:
    case Kind::voice:
    case Kind::text:
        break;
    }
    return adminChatBubble(caption);
}
