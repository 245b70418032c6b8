#include "app/ui/class_cards/live_tag.h"

#include <QLabel>
#include <QVBoxLayout>

LiveTag::LiveTag(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveTag"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    auto* label = new QLabel(QStringLiteral("Live"));
    label->setObjectName(QStringLiteral("liveTagLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: #F44336; color: white; font-size: 11px; padding: 1px 6px;"));
    column->addWidget(label, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch();
}
