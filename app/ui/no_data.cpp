/*
 * Lays out a fixed empty-state panel: a picture box with a line of text below it, on a filled
 * background. Everything is built in the constructor and does not change afterwards. The widget
 * asks for all the room it can get, and its content stays in the middle.
 */
#include "app/ui/no_data.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/widget_colors.h"
#include "toolkit/media/theme.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const QColor kBackground{0xFA, 0xFA, 0xFA};
const QColor kTextColor{0x22, 0x22, 0x22};
constexpr int kPictureSide = 200;
constexpr int kGap = 10;
constexpr double kTextSize = 18;

// The picture in a square box, shrunk to fit when larger, never enlarged.
QLabel* pictureBox()
{
    auto* box = new QLabel;
    // The box keeps its size even if the picture cannot be loaded, so the text below does not
    // move.
    box->setFixedSize(kPictureSide, kPictureSide);
    box->setAlignment(Qt::AlignCenter);
    QPixmap picture(AssetHelper::commonImage(QStringLiteral("no_data.png")).resourcePath());
    // Scaling with a kept aspect ratio would also enlarge, hence the check. A picture of 400 by
    // 300 becomes 200 by 150, while one of 120 by 80 stays as it is.
    if (picture.width() > kPictureSide || picture.height() > kPictureSide)
        picture = picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    box->setPixmap(picture);
    return box;
}

} // namespace

NoData::NoData([[maybe_unused]] const QString& message, [[maybe_unused]] NoDataScreenType screenType, QWidget* parent)
    : QWidget(parent)
{
    fillBackground(this, kBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* text = new QLabel(QStringLiteral("No content available"));
    tk::setThemeFont(text, kTextSize, QFont::Medium);
    text->setAlignment(Qt::AlignCenter);
    setTextColor(text, kTextColor);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which centres the
    // content vertically.
    column->addStretch();
    column->addWidget(pictureBox(), 0, Qt::AlignHCenter);
    column->addSpacing(kGap);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch();
}
