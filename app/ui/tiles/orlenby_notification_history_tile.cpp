/*
 * Builds the Orlenby card in its constructor: a row with the square logo first and a column of
 * texts beside it. The title is always added once there is a box, while the body, the picture and
 * the time each appear only when the notification carries them. The column has no spacing of its
 * own; each optional part brings the gap above it, so a missing part leaves no hole. The box and
 * the text widgets come from the base class.
 */
#include "app/ui/tiles/orlenby_notification_history_tile.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/tiles/notification_card_style.h"
#include "toolkit/color/qcolor.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace style = notification_card_style;

namespace {

// Material Icons "access_time".
constexpr MaterialIcon kOrlenbyClockIcon{0xE192};

// Formats the date and the time in two calls and joins them with a spaced middle dot. The
// constructor hands this function to receivedText as the formatter.
QString orlenbyReceivedAt(const QDateTime& received)
{
    return UIHelper::getFormattedDate(received, QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" · ") +
           UIHelper::getFormattedDate(received, QStringLiteral("hh:mm a"));
}

} // namespace

OrlenbyNotificationHistoryTile::OrlenbyNotificationHistoryTile(PushNotification notification, QString userName,
                                                               QWidget* parent)
    : NotificationCard(std::move(notification), std::move(userName), parent)
{
    setObjectName(QStringLiteral("OrlenbyNotificationHistoryTile"));
    QFrame* box =
        cardBox(style::kOrlenbySideMargin, style::kOrlenbyVerticalMargin, QStringLiteral("orlenbyNotificationBox"),
                {.radius = style::kOrlenbyRadius, .border = tk::toQColor(style::kOrlenbyBorderColour)});
    if (!box)
        return;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(style::kOrlenbyPadding, style::kOrlenbyPadding, style::kOrlenbyPadding,
                            style::kOrlenbyPadding);
    // In a left-to-right layout the text column starts 14 + 48 + 14 = 76 pixels from the left of
    // the box's contents.
    row->setSpacing(style::kOrlenbyPadding);
    row->addWidget(new ImageBuilder({.imageUrl = QString(),
                                     .height = double(style::kOrlenbyLogoSize),
                                     .width = double(style::kOrlenbyLogoSize),
                                     .radius = double(style::kOrlenbyLogoRadius)}),
                   0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(
        richText(this->notification().title,
                 {.color = style::kOrlenbyTitleColour, .fontSize = style::kOrlenbyTitleSize, .fontWeight = 400}));
    // A missing body and an empty one are treated alike: neither the label nor its gap of 8 is
    // added.
    if (!this->notification().body.value_or(QString()).isEmpty()) {
        column->addSpacing(style::kOrlenbyBodyGap);
        column->addWidget(
            richText(this->notification().body,
                     {.color = style::kOrlenbyBodyColour, .fontSize = style::kOrlenbyBodySize, .fontWeight = 500}));
    }
    const QString image = this->notification().image.value_or(QString());
    if (!UIHelper::isStringNOE(image)) {
        column->addSpacing(style::kOrlenbyGap);
        column->addWidget(new ImageBuilder({.imageUrl = image,
                                            .height = style::kOrlenbyPictureHeight,
                                            .radius = double(style::kOrlenbyLogoRadius),
                                            .aspectRatio = style::kAspectRatio}));
    }
    // With a time but no body or picture, the column is just the title, a gap of 10 and this row.
    if (this->notification().receivedAt) {
        column->addSpacing(style::kOrlenbyGap);
        auto* timeRow = new QHBoxLayout;
        // The stretch takes the spare width and pushes the clock and the time to the far end.
        timeRow->addStretch();
        const QColor timeColour = tk::toQColor(style::kOrlenbyTimeColour);
        timeRow->addWidget(new MaterialIconView(kOrlenbyClockIcon, style::kOrlenbyTimeSize, timeColour));
        auto* time = new QLabel(receivedText(&orlenbyReceivedAt));
        applyTextStyle(time, {.color = style::kOrlenbyTimeColour, .fontSize = style::kOrlenbyTimeSize});
        timeRow->addWidget(time);
        column->addLayout(timeRow);
    }
    // The stretch factor gives the column the width that the logo leaves.
    row->addLayout(column, 1);
}
