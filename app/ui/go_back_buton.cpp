/*
 * Puts the chevron in a padded layout and paints the white box behind it; the tap is left to the
 * PopOnTap base.
 */
#include "app/ui/go_back_buton.h"

#include "app/ui/material_icon_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kCornerRadius = 10;
constexpr int kPadding = 10;
constexpr MaterialIcon kArrowBackIos{0xE5E0};
constexpr double kButonIconSize = 15;
const QColor kIconColor{0x75, 0x75, 0x75};

} // namespace

GoBackButon::GoBackButon(QWidget* parent) : PopOnTap(parent)
{
    // Keeps a surrounding layout from stretching the widget, and with it the white box, which is
    // painted over the widget's whole area.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    box->addWidget(new MaterialIconView(kArrowBackIos, kButonIconSize, kIconColor));
}

void GoBackButon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // Only the rounded shape is filled, so the corners outside it keep showing what lies behind.
    painter.fillPath(box, Qt::white);
}
