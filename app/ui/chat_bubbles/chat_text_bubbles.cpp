#include "app/ui/chat_bubbles/chat_text_bubbles.h"

#include "app/ui/chat_bubbles/chat_text_renderer.h"

#include <QWidget>

QWidget* adminChatBubble(const QString& text)
{
    QWidget* bubble = ChatTextRenderer::build(text);
    bubble->setObjectName(QStringLiteral("AdminChatBubble"));
    bubble->setMaximumWidth(250);
    bubble->setMinimumHeight(50);
    return bubble;
}

QWidget* userChatBubble(const QString& text, const QString& timeLabel)
{
    const QString time =
        QStringLiteral("&nbsp;&nbsp;<span style=\"font-size:14px\">%1</span>").arg(timeLabel.toHtmlEscaped());
    QWidget* bubble = UserChatTextRenderer::build(text, time);
    bubble->setObjectName(QStringLiteral("UserChatBubble"));
    bubble->setMaximumWidth(200);
    bubble->setMinimumHeight(20);
    return bubble;
}
