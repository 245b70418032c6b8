#include "app/ui/chat_bubbles/chat_message_kind.h"

#include "app/helpers/ui_helper_noe.h"

namespace ChatMessageKind {

QString typeOf(const ChatData& chat)
{
    return chat.type.value_or(QString()).toLower();
}

bool isAttachment(const ChatData& chat, QStringView type)
{
    return typeOf(chat) == type && !UIHelper::isStringNOE(chat.url.value_or(QString()));
}

bool hasNoImage(const ChatData& chat)
{
    return UIHelper::isStringNOE(chat.image.value_or(QString()));
}

} // namespace ChatMessageKind
