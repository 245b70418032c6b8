#include "app/ui/chat_bubbles/chat_text_renderer.h"

#include "app/helpers/text_linkifier.h"
#include "app/helpers/ui_helper_markup.h"
#include "app/ui/linked_text.h"

namespace ChatTextRenderer {

QString html(const QString& text)
{
    return TextLinkifier::linkified(UIHelper::removeBrTag(text) + u'\n');
}

QWidget* build(const QString& text)
{
    QWidget* shown = linkedText(html(text), {.color = tk::Color(0xFF000000), .fontSize = 14}, true);
    shown->setObjectName(QStringLiteral("chatText"));
    return shown;
}

} // namespace ChatTextRenderer

namespace UserChatTextRenderer {

QString html(const QString& text)
{
    return TextLinkifier::linkified(UIHelper::removeBrTag(text));
}

QWidget* build(const QString& text, const QString& trailingHtml)
{
    QWidget* shown = linkedText(html(text) + trailingHtml, {.color = tk::Color(0xFFFFFFFF), .fontSize = 18}, true);
    shown->setObjectName(QStringLiteral("chatText"));
    return shown;
}

} // namespace UserChatTextRenderer
