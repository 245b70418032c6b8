#include "app/screens/omr_test/omr_detail_row.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget* omrDetailRow(const QString& picture, const QString& label, const QString& value)
{
    constexpr int kSide = 30;
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    QLabel* icon = pictureOrIconLabel(AssetHelper::commonImage(picture), kSide, QColor(0x42, 0x42, 0x42));
    icon->setFixedSize(kSide, kSide);
    line->addWidget(icon);
    auto* name = new QLabel(label);
    applyTextStyle(name, {.color = tk::Color(0xFF424242), .fontSize = 15});
    line->addWidget(name, 1);
    auto* figure = new QLabel(value);
    figure->setObjectName(label);
    applyTextStyle(figure, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 700});
    line->addWidget(figure);
    return row;
}
