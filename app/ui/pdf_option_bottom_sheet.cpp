/*
 * Builds a sheet with a heading and up to two picture buttons, each running its own callback when
 * clicked. The constructor does the work: it derives the button side from the media height, then
 * puts the label at the top and the buttons centred in the space below. A flag that is false
 * leaves out its button and its callback goes unused; with both false only the label shows.
 */
#include "app/ui/pdf_option_bottom_sheet.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/media_query.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPdfOptionHeightShare = 0.06;
constexpr int kPdfOptionGap = 30;
// Below this a square would not show its picture.
constexpr int kPdfOptionMinSide = 24;

QToolButton* pdfOption(const AssetImage& picture, int side, const QString& name, std::function<void()> onTap)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(QIcon(pictureOrIconPixmap(picture, side, listActionIconColor(), button->devicePixelRatioF())));
    button->setIconSize(QSize(side, side));
    button->setFixedSize(side, side);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    // The callback moves into the connection and lives as long as the button does.
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return button;
}

} // namespace

PdfOptionBottomSheet::PdfOptionBottomSheet(bool hasFirst, bool hasSecond, std::function<void()> onFirst,
                                           std::function<void()> onSecond, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PdfOptionBottomSheet"));
    setFixedHeight(kHeight);
    // A QWidget subclass paints no style sheet background without this.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and the corners off the child widgets.
    setStyleSheet(QStringLiteral("#PdfOptionBottomSheet { background: #FAFAFA; border-top-left-radius: 16px;"
                                 " border-top-right-radius: 16px; }"));
    // 6% of the height, at least 24: 800 gives 48, 640 gives 38.4 and so 38, 300 gives 18 and so
    // 24.
    const int side =
        std::max(kPdfOptionMinSide, int(std::lround(tk::MediaQuery::of(this).size.height() * kPdfOptionHeightShare)));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    auto* label = new QLabel(QStringLiteral("View PDF"));
    label->setObjectName(QStringLiteral("pdfSheetLabel"));
    label->setStyleSheet(QStringLiteral("color: #9E9E9E; font-size: 14pt; font-weight: 500;"));
    column->addWidget(label);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->setSpacing(kPdfOptionGap);
    row->addStretch();
    if (hasFirst)
        row->addWidget(pdfOption(AssetHelper::viewPdfOne(), side, QStringLiteral("firstPdf"), std::move(onFirst)));
    if (hasSecond)
        row->addWidget(pdfOption(AssetHelper::viewPdfTwo(), side, QStringLiteral("secondPdf"), std::move(onSecond)));
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
}

QSize PdfOptionBottomSheet::sizeHint() const
{
    // The width comes from the layout, while the height matches the fixed one set in the
    // constructor.
    return {QWidget::sizeHint().width(), kHeight};
}
