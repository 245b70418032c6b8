#include "app/screens/live_chats/live_chat_style.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/rounded_tap_box.h"

#include <QHBoxLayout>

namespace live_chat_style {

QWidget* roundIconButton(MaterialIcon icon, int diameter, const QColor& fill, std::function<void()> onTap,
                         const QString& name)
{
    auto* button = new RoundedTapBox(
        {.fill = fill, .border = Qt::transparent, .borderWidth = 0, .radius = diameter / 2.0}, std::move(onTap));
    button->setObjectName(name);
    button->setFixedSize(diameter, diameter);
    button->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new MaterialIconView(icon, diameter * 0.6, Qt::white), 0, Qt::AlignCenter);
    return button;
}

} // namespace live_chat_style
