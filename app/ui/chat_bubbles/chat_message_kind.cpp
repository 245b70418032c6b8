#include "app/ui/chat_bubbles/chat_message_kind.h"

#include "app/helpers/ui_helper_noe.h"

namespace ChatMessageKind {

QString typeOf(const ChatData& chat)
{
    return chat.type.value_or(QString()).toLower();
}

Kind of(const ChatData& chat)
{
    if (!UIHelper::isStringNOE(chat.url.value_or(QString()))) {
        const QString type = typeOf(chat);
        if (type == u"video")
            return Kind::video;
        if (type == u"audio")
            return Kind::voice;
        if (type == u"pdf")
            return Kind::pdf;
    }
    return UIHelper::isStringNOE(chat.image.value_or(QString())) ? Kind::text : Kind::image;
}

} // namespace ChatMessageKind
