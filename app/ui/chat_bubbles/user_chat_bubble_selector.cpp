#include "app/ui/chat_bubbles/user_chat_bubble_selector.h"

#include "app/helpers/app_colors.h"
#include "app/ui/chat_bubbles/chat_attachment_bubbles.h"
#include "app/ui/chat_bubbles/chat_bubble_box.h"
#include "app/ui/chat_bubbles/chat_message_kind.h"
#include "app/ui/chat_bubbles/chat_text_bubbles.h"
#include "toolkit/color/qcolor.h"

#include <QVBoxLayout>

namespace {

constexpr double kUserCornerRadius = 15;

QWidget* userBubble(UserChatBubbleSelector::Kind kind, const ChatData& chat, const QString& timeLabel)
{
    using Kind = UserChatBubbleSelector::Kind;
    const QString url = chat.url.value_or(QString());
    switch (kind) {
    case Kind::video:
        return userVideoChatBubble(url, timeLabel);
    case Kind::pdf:
        return userPdfChatBubble(url, timeLabel);
    case Kind::image:
        return userChatImageBubble(chat.image.value_or(QString()), timeLabel);
    case Kind::voice:
    case Kind::text:
        break;
    }
    return userChatBubble(chat.userComment.value_or(QString()), timeLabel);
}

} // namespace

UserChatBubbleSelector::Kind UserChatBubbleSelector::kindOf(const ChatData& chat)
{
    if (ChatMessageKind::isAttachment(chat, u"video"))
        return Kind::video;
    if (ChatMessageKind::isAttachment(chat, u"audio"))
        return Kind::voice;
    if (ChatMessageKind::isAttachment(chat, u"pdf"))
        return Kind::pdf;
    return ChatMessageKind::hasNoImage(chat) ? Kind::text : Kind::image;
}

UserChatBubbleSelector::UserChatBubbleSelector(const ChatData& chat, const QString& timeLabel, QWidget* parent)
    : QWidget(parent), m_kind(kindOf(chat))
{
    setObjectName(QStringLiteral("UserChatBubbleSelector"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new ChatBubbleBox(tk::toQColor(AppColors::primaryColor),
                                  {kUserCornerRadius, kUserCornerRadius, 0, kUserCornerRadius}, false);
    outer->addWidget(box);
    QVBoxLayout* column = box->column();
    column->addWidget(userBubble(m_kind, chat, timeLabel));
}
