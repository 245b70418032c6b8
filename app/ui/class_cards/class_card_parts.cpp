/*
 * Builds the widgets that class cards are put together from, and holds the small rules on record
 * values they share. A card calls cardRow() for its frame and row, adds picture() and a
 * textColumn(), and fills the column with titles, clock lines and buttons. The clock line exists
 * both as a widget and as a paint routine for cards that draw themselves; both use the same icon
 * painter and measures, so a change to one must keep the other in step. The scaled clock icon is
 * cached and shared by all of them.
 */
#include "app/ui/class_cards/class_card_parts.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/course_text.h"
#include "app/models/live/course_live_data.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace class_card_parts {
namespace {

constexpr MaterialIcon kClassLockIcon{0xE897};
constexpr MaterialIcon kClassPlayIcon{0xE037};
constexpr MaterialIcon kClassPlayCircleIcon{0xE1C4};
constexpr quint32 kClassGrey = 0xFF9E9E9E;
constexpr int kClockSize = 16;
constexpr int kClockGap = 4;

QLabel* assetLabel(const QString& asset, QSize size, QWidget* parent = nullptr)
{
    // The icon is asked for at the shorter side so that it fits, then the label is fixed to the
    // full size: a 60 by 17 tag asks for 17.
    QLabel* label =
        pictureOrIconLabel(AssetImage{asset}, std::min(size.width(), size.height()), kListInfoIconColor, parent);
    label->setFixedSize(size);
    return label;
}

// The clock icon scaled once for the screen's pixel ratio.
const QPixmap& clockIconAt(qreal ratio)
{
    // One pixmap serves every clock line and is rebuilt when a line is painted at a different
    // pixel ratio.
    static QPixmap scaled;
    if (scaled.isNull() || scaled.devicePixelRatio() != ratio) {
        // At a ratio of 1.5 this is 24 device pixels, which the ratio set below brings back to 16
        // logical pixels when drawn. The cache test above also relies on that ratio.
        const int side = qRound(kClockSize * ratio);
        scaled = pictureOrIconPixmap(AssetHelper::upcommingLiveVideo(), kClockSize, kListInfoIconColor, ratio)
                     .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
    }
    return scaled;
}

void paintClockIcon(QPainter& painter, const QRect& line, qreal ratio)
{
    painter.drawPixmap(line.left(), line.top() + (line.height() - kClockSize) / 2, clockIconAt(ratio));
}

// The clock icon and a text on one line: a label that paints the icon in
// its left margin, vertically centred, rather than a row of two labels.
class ClockLine final : public QLabel {
public:
    explicit ClockLine(const QString& text) : QLabel(text)
    {
        // The left margin of 20 pixels keeps the text clear of the icon, and the minimum height
        // keeps the icon whole beside smaller text.
        setContentsMargins(kClockSize + kClockGap, 0, 0, 0);
        setMinimumHeight(kClockSize);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        paintClockIcon(painter, rect(), devicePixelRatioF());
    }
};

// The when-text of a clock line, cut at the card's edge rather than widen
// the card.
void styleWhen(QLabel* label, quint32 color)
{
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    applyTextStyle(label, {.color = tk::Color(color), .fontSize = kClassTextSize});
}

QString colorName(quint32 argb)
{
    // Alpha comes first, as style sheets read eight-digit colours: 0xFFF44336 becomes "#fff44336".
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

} // namespace

bool isBlank(const tk::Json& value)
{
    return UIHelper::isStringNOE(courseText(value));
}

bool namesItem(const tk::Json& value)
{
    return !isBlank(value) && courseText(value) != u"-1";
}

bool isLiveClassLocked(const CourseLiveData& liveClass)
{
    return !courseFlag(liveClass.isPurchased) && !courseFlag(liveClass.freeFlag);
}

QString liveCardPicture(const CourseLiveData& liveClass)
{
    const QString thumbnail = courseText(liveClass.thumbnail);
    // Matches "https" anywhere in the id; every other id, a plain "http" address included, takes
    // the getThumbnail() path.
    if (courseText(liveClass.videoId).contains(u"https"))
        return thumbnail;
    return UIHelper::getThumbnail(thumbnail);
}

// The tag, play mark and lock are children of the image, placed by hand without a layout, so the
// image has a fixed size that their positions are computed from. Later children lie on top: a lock
// covers the play mark when both are asked for.
QWidget* picture(const Picture& look)
{
    QWidget* placeholder = look.placeholderAsset && UIHelper::isStringNOE(look.url)
                               ? assetLabel(*look.placeholderAsset, QSize(look.width, look.height))
                               : nullptr;
    auto* image = new ImageBuilder({.imageUrl = look.url,
                                    .fit = BoxFit::Cover,
                                    .height = double(look.height),
                                    .width = double(look.width),
                                    .placeholder = placeholder,
                                    .radius = kPictureRadius});
    image->setObjectName(QStringLiteral("classPicture"));
    image->setFixedSize(look.width, look.height);
    if (look.tagAsset) {
        // Half the width and a quarter of the height: 60 by 17 on the default 120 by 68 picture.
        QLabel* tag = assetLabel(*look.tagAsset, QSize(look.width / 2, look.height / 4), image);
        tag->setObjectName(QStringLiteral("classTag"));
        tag->move(0, 0);
    }
    const auto centre = [&look](QWidget* mark) {
        const QSize size = mark->sizeHint();
        // A mark with a 24 by 24 size hint lands at (48, 22) on the default picture.
        mark->setGeometry(QRect(QPoint((look.width - size.width()) / 2, (look.height - size.height()) / 2), size));
    };
    if (look.playCircle) {
        auto* play = new MaterialIconView(kClassPlayCircleIcon, 32, Qt::white, image);
        play->setObjectName(QStringLiteral("classPlay"));
        centre(play);
    }
    if (look.locked)
        centre(lockIcon(look.lockSize, image));
    return image;
}

QWidget* lockIcon(int size, QWidget* parent)
{
    auto* lock = new MaterialIconView(kClassLockIcon, size, QColor::fromRgba(kClassGrey), parent);
    lock->setObjectName(QStringLiteral("classLock"));
    return lock;
}

QWidget* viewPdfIcon(std::function<void()> onTap)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("viewPdf"));
    button->setIcon(QIcon(
        pictureOrIconPixmap(AssetHelper::viewPdfDialog(), 28, listActionIconColor(), button->devicePixelRatioF())));
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // The connection keeps `onTap` for as long as the button lives, so whatever the callable
    // captures must live at least that long.
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return button;
}

int clockLineHeight(const QFont& font, const QString& text)
{
    // As a label of the text sizes itself, and never below the icon.
    const QRect bounds =
        QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Text 13 pixels high still gives 16, while text 19 pixels high gives 19. Without a wrap flag
    // above, long text stays on one line and only line breaks in it add height.
    return std::max(kClockSize, bounds.height());
}

// Leaves its font and pen set on the painter; a caller that needs its own afterwards must save and
// restore them.
void paintClockLine(QPainter& painter, const QRect& line, const QString& text, const QFont& font, quint32 color)
{
    paintClockIcon(painter, line, painter.device()->devicePixelRatioF());
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    // The same 20 pixel offset as ClockLine's margin, so painted and widget lines align.
    painter.drawText(line.adjusted(kClockSize + kClockGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QWidget* clockLine(const QString& text, quint32 color, bool framed)
{
    if (!framed) {
        auto* line = new ClockLine(text);
        line->setObjectName(QStringLiteral("classClockLine"));
        styleWhen(line, color);
        return line;
    }
    // The framed form is a bordered box around the text alone; ClockLine, with its icon, serves
    // only the unframed form.
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("classClockLine"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(6, 3, 6, 3);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("classWhen"));
    styleWhen(label, color);
    row->addWidget(label, 1);
    // A bare QWidget does not draw a style sheet border without this attribute.
    line->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box itself; a rule without one would also put a border on the label
    // inside. It must match the object name set above.
    line->setStyleSheet(
        QStringLiteral("#classClockLine { border: 1px solid %1; border-radius: 4px; }").arg(colorName(color)));
    return line;
}

QWidget* watchButton(const QString& label, std::function<void()> onTap, bool dark)
{
    PrimaryButton::Properties button{.onPressed = std::move(onTap),
                                     .title = label,
                                     .leading = new MaterialIconView(kClassPlayIcon, 16, Qt::white),
                                     .isFullWidth = false,
                                     .fontSize = kClassTextSize,
                                     .height = 30};
    // Must come before the properties are moved into the button; when not dark, the background
    // stays at the PrimaryButton default.
    if (dark)
        button.backgroundColor = tk::Color(0xFF000000);
    auto* made = new PrimaryButton(std::move(button));
    made->setObjectName(QStringLiteral("watch"));
    return made;
}

QWidget* title(const QString& text, int maxLines, bool bold)
{
    auto* made = new ElidedText(text, {.fontSize = kTitleSize, .fontWeight = bold ? 700 : 500}, maxLines);
    made->setObjectName(QStringLiteral("classTitle"));
    return made;
}

QLabel* greyText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("classDate"));
    // The text's width is left out of the layout's sizing, so a long date is cut instead of
    // widening the card.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    applyTextStyle(label, {.color = tk::Color(kClassGrey), .fontSize = kClassTextSize});
    return label;
}

void paintFrame(QWidget* card)
{
    paintCardBoxBehind(card, kCardRadius, QColor::fromRgba(kCardEdge));
}

QHBoxLayout* cardRow(QWidget* card)
{
    paintFrame(card);
    // Installs the row as the card's layout, so the card must not have one already; a QWidget
    // refuses a second.
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kPictureGap);
    return row;
}

QVBoxLayout* textColumn()
{
    // Has no parent yet: the caller must add it to a layout, which then owns it and places its
    // widgets in the card.
    auto* column = new QVBoxLayout;
    column->setSpacing(kLineGap);
    return column;
}

} // namespace class_card_parts
