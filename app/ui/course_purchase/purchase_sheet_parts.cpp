#include "app/ui/course_purchase/purchase_sheet_parts.h"

#include "app/helpers/app_colors.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace purchase_sheet {

QVBoxLayout* sheetColumn(QWidget* sheet, const QString& title)
{
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 18, 16, 18);
    column->setSpacing(10);
    if (title.isEmpty())
        return column;
    auto* heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    heading->setObjectName(QStringLiteral("sheetTitle"));
    heading->setWordWrap(true);
    applyTextStyle(heading, {.fontSize = 18, .fontWeight = 700});
    column->addWidget(heading);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);
    return column;
}

void tapsGoToRow(QWidget* mark)
{
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setFocusPolicy(Qt::NoFocus);
}

RoundedTapBox::Look rowLook(bool chosen)
{
    if (chosen)
        return {.fill = Qt::white, .border = tk::toQColor(AppColors::primaryColor), .borderWidth = 2};
    return {.fill = Qt::white, .border = QColor(0xE0, 0xE0, 0xE0), .borderWidth = 1};
}

QLabel* priceLabel(const QString& text, int size)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("price"));
    applyTextStyle(label, {.fontSize = double(size), .fontWeight = 700});
    return label;
}

QLabel* struckPrice(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("listPrice"));
    applyTextStyle(label, {.color = tk::Color(0xFF9E9E9E), .fontSize = 14});
    QFont font = label->font();
    font.setStrikeOut(true);
    label->setFont(font);
    return label;
}

QLabel* validityLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("validity"));
    applyTextStyle(label, {.color = tk::Color(0xFF2E7D32), .fontSize = 14, .fontWeight = 600});
    return label;
}

} // namespace purchase_sheet
