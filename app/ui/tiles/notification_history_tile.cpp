/*
 * Builds the default notification card in its constructor: a box from the base class, a first line
 * with the round logo and the title, and below it the body, the time and the picture. The time and
 * the picture are added only when the notification has them. The logo is drawn through a cache
 * keyed by diameter and shared by all tiles, so cards built for the same screen height reuse one
 * pixmap.
 */
#include "app/ui/tiles/notification_history_tile.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/image_builder.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/tiles/notification_card_style.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/media/media_query.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace style = notification_card_style;

namespace {

// The app logo clipped to a circle `diameter` across, drawn once per size:
// a full history shows it on every card.
QPixmap roundLogoPicture(int diameter)
{
    // Lives as long as the program and gains one entry for each new diameter, with none removed.
    // It has no lock, and QPixmap belongs to the GUI thread, so call this only from there.
    static QHash<int, QPixmap> drawn;
    if (const auto found = drawn.constFind(diameter); found != drawn.cend())
        return *found;
    const QImage logo = QImage(AssetHelper::appLogo().resourcePath())
                            .scaled(diameter, diameter, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap round(diameter, diameter);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, diameter, diameter);
    painter.setClipPath(circle);
    // The grey shows through wherever the logo is transparent, and fills the whole circle if the
    // logo cannot be read, since drawing a null image paints nothing.
    painter.fillPath(circle, QColor(0xE0, 0xE0, 0xE0));
    painter.drawImage(QRect(0, 0, diameter, diameter), logo);
    painter.end();
    drawn.insert(diameter, round);
    return round;
}

QLabel* roundLogo(int diameter)
{
    auto* avatar = new QLabel;
    avatar->setPixmap(roundLogoPicture(diameter));
    avatar->setFixedSize(diameter, diameter);
    return avatar;
}

} // namespace

NotificationHistoryTile::NotificationHistoryTile(PushNotification notification, QString userName, QWidget* parent)
    : NotificationCard(std::move(notification), std::move(userName), parent)
{
    setObjectName(QStringLiteral("NotificationHistoryTile"));
    QFrame* card =
        cardBox(style::kSideMargin, style::kVerticalMargin, QStringLiteral("notificationCard"), {.radius = 4});
    if (!card)
        return;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(style::kGap, style::kGap, style::kGap, style::kGap);
    column->setSpacing(style::kGap);

    const TextStyle textStyle{.fontSize = style::kTextSize, .fontWeight = 500};
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(style::kGap);
    const double screenHeight = tk::MediaQuery::of(this).size.height();
    // The share is a radius, so it is doubled: a screen 800 high gives 2 * 0.03 * 800 = 48. The
    // floor of 8 keeps the diameter positive when the height is tiny or zero.
    firstLine->addWidget(roundLogo(qMax(8, qRound(2 * style::kAvatarRadiusShare * screenHeight))), 0, Qt::AlignTop);
    // The constructor's parameter hides the accessor of the same name and has been handed on with
    // std::move, so the data is read through this->.
    firstLine->addWidget(richText(this->notification().title, textStyle), 1);
    column->addLayout(firstLine);

    auto* details = new QVBoxLayout;
    details->setSpacing(0);
    details->addWidget(richText(this->notification().body, textStyle));
    if (this->notification().receivedAt) {
        auto* time = new QLabel(receivedText(
            [](const QDateTime& received) { return UIHelper::getTimePassed(received.toString(Qt::ISODateWithMs)); }));
        applyTextStyle(time, {.color = style::kTimeColour, .fontSize = style::kTimeSize});
        details->addWidget(time);
    }
    const QString image = this->notification().image.value_or(QString());
    if (!UIHelper::isStringNOE(image)) {
        details->addSpacing(style::kPictureGap);
        details->addWidget(
            new ImageBuilder({.imageUrl = image, .height = style::kPictureHeight, .aspectRatio = style::kAspectRatio}));
    }
    column->addLayout(details);
}
