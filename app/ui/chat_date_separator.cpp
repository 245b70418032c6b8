#include "app/ui/chat_date_separator.h"

#include "app/helpers/chat_times.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>

namespace {

constexpr int kChatDateSeparatorPadding = 8;

} // namespace

QWidget* chatDateSeparator(const QString& dayKey)
{
    auto* label = new QLabel(ChatTimes::dayLabel(dayKey));
    label->setObjectName(QStringLiteral("chatDateSeparator"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, kChatDateSeparatorPadding, 0, kChatDateSeparatorPadding);
    applyTextStyle(label, {.color = tk::Color(0xFF9E9E9E), .fontSize = 17, .fontWeight = 500});
    return label;
}
