#include "app/ui/chat_bubbles/admin_chat_header.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kAdminCheckIcon{0xE86C}; // check_circle
constexpr MaterialIcon kSenderDotIcon{0xE061};  // fiber_manual_record
constexpr int kAdminHeaderGap = 4;

} // namespace

AdminChatHeader::AdminChatHeader(const ChatData& chat, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("adminChatHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kAdminHeaderGap);
    const bool fromInstitute = chat.userId == u"-1";
    auto* name = new QLabel(fromInstitute ? QStringLiteral("Admin ") : chat.userName.value_or(QString()));
    name->setObjectName(QStringLiteral("senderName"));
    name->setTextFormat(Qt::PlainText);
    if (fromInstitute) {
        applyTextStyle(name, {.color = tk::Color(0xFF9E9E9E), .fontSize = 10});
        row->addWidget(name);
        row->addWidget(new MaterialIconView(kAdminCheckIcon, 12, QColor(0xFF2196F3)));
    } else {
        applyTextStyle(name, {.color = tk::Color(0xFFF44336), .fontSize = 14, .fontWeight = 500});
        row->addWidget(name);
        row->addWidget(new MaterialIconView(kSenderDotIcon, 6, QColor(0xFFF44336)));
    }
    row->addStretch();
}
