/*
 * Puts an optional icon and a bold text in one row, with a stretch at the end that keeps both at
 * the start when the label is wider than they need.
 */
#include "app/ui/input_label.h"

#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr double kLabelIconSize = 20;
constexpr int kTextSideSpace = 8;
constexpr int kBold = 700;

} // namespace

Label::Label(Properties properties, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (properties.showIcon && properties.icon) {
        // The icon is handed its colour once, so a later palette change is not passed on to it.
        const QColor color = properties.color ? tk::toQColor(*properties.color) : palette().color(QPalette::WindowText);
        row->addWidget(new MaterialIconView(*properties.icon, kLabelIconSize, color));
    }
    auto* text = new QLabel(properties.label);
    text->setContentsMargins(kTextSideSpace, 0, kTextSideSpace, 0);
    applyTextStyle(text, {.color = properties.color, .fontWeight = kBold});
    row->addWidget(text);
    row->addStretch();
}
