/*
 * Builds the small pieces folder course cards are put together from: names, labels, pills, buttons
 * and the animated badge. The widgets are returned without a parent, so the caller has to place
 * them in a layout or own them. Buttons come in two forms, a real widget and a painted box, and
 * both go through buttonFont(), buttonSize() and paintButton(), so they look and measure alike.
 * Label sizes and finished button pictures are kept in static caches shared by all cards.
 */
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/models/app_link_type.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/elided_text.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/widgets/cached_drawing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QPainter>

#include <limits>
#include <utility>

namespace folder_card_parts {
namespace {

// Takes the colour as 0xAARRGGBB and writes alpha last, as style sheets expect: 0x80FF0000 becomes
// "rgba(255, 0, 0, 128)".
QString rgba(quint32 argb)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg((argb >> 16) & 0xFF)
        .arg((argb >> 8) & 0xFF)
        .arg(argb & 0xFF)
        .arg((argb >> 24) & 0xFF);
}

constexpr int kButtonMinimumHeight = 36;
constexpr int kButtonPaddingX = 12;
constexpr int kButtonPaddingY = 6;
constexpr int kButtonFontSize = 16;

void drawButton(QPainter& painter, const QRect& box, const QString& label, const ButtonLook& look, const QFont& font)
{
    const double border = look.border ? 1 : 0;
    painter.setPen(look.border ? QPen(QColor::fromRgba(look.border), border) : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgba(look.fill));
    // A stroke is centred on its path, so half its width is taken off each side to keep the edge
    // inside the box: 0.5 for a border of 1, nothing without one.
    const double inset = border / 2;
    painter.drawRoundedRect(QRectF(box).adjusted(inset, inset, -inset, -inset), look.radius, look.radius);
    painter.setPen(QColor::fromRgba(look.label));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, label);
}

// A rounded button with a centred label, drawn by hand: a list has one on
// nearly every card, and a style-sheet button costs more to make, show and
// draw than the rest of its card.
class CardButton final : public QAbstractButton {
public:
    CardButton(const QString& label, const ButtonLook& look) : m_look(look)
    {
        setText(label);
        // Set on the widget itself, so that sizeHint() and paintEvent() read the same font back
        // through font().
        setFont(buttonFont(font(), look));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override { return buttonSize(text(), m_look, font()); }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintButton(painter, rect(), text(), m_look, font());
    }

private:
    ButtonLook m_look;
};

} // namespace

QWidget* name(const QString& text, const TextStyle& style, int maxLines)
{
    return new ElidedText(text, style, maxLines > 0 ? maxLines : std::numeric_limits<int>::max());
}

QLabel* text(const QString& text, const TextStyle& style, bool struckThrough)
{
    auto* label = new QLabel(text);
    // Keeps markup in a course text from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, style);
    if (struckThrough) {
        // Starts from the font the style has just set; striking out before applyTextStyle() could
        // be undone by it.
        QFont font = label->font();
        font.setStrikeOut(true);
        label->setFont(font);
    }
    return label;
}

QWidget* pill(const QString& label, const TextStyle& style, quint32 background, QWidget* icon)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("pill"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box, so the background and corners do not spread to the icon and
    // label inside it.
    box->setStyleSheet(QStringLiteral("#pill { background: %1; border-radius: 10px; }").arg(rgba(background)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    if (icon)
        row->addWidget(icon);
    row->addWidget(text(label, style));
    return box;
}

QWidget* button(const QString& label, const ButtonLook& look, std::function<void()> onTap)
{
    auto* made = new CardButton(label, look);
    // The button is also the connection's context, so the callback is dropped together with it.
    QObject::connect(made, &QAbstractButton::clicked, made, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return made;
}

QFont buttonFont(QFont base, const ButtonLook& look)
{
    base.setPixelSize(kButtonFontSize);
    base.setWeight(look.bold ? QFont::Bold : QFont::Normal);
    return base;
}

// The border widens the box on both sides but is left out of the cache key, because it is added
// after the lookup. A label of 60 by 20 with a border gives 60 + 2 * 13 = 86 wide, and 20 + 2 * 7
// = 34 high, which the minimum raises to 36.
QSize buttonSize(const QString& label, const ButtonLook& look, const QFont& font)
{
    const int border = look.border ? 1 : 0;
    // Each label is measured once in each font: the cards of a list have the
    // same few buttons, and measuring a label shapes its text.
    static QHash<std::pair<QFont, QString>, QSize> measured;
    const std::pair key{font, label};
    auto text = measured.constFind(key);
    if (text == measured.cend())
        text = measured.insert(key, QFontMetrics(font).size(Qt::TextShowMnemonic, label));
    return {text->width() + 2 * (kButtonPaddingX + border),
            std::max(kButtonMinimumHeight, text->height() + 2 * (kButtonPaddingY + border))};
}

void paintButton(QPainter& painter, const QRect& box, const QString& label, const ButtonLook& look, const QFont& font)
{
    // The cards of a list show the same few buttons: each is drawn once, as
    // shaping its label and smoothing its corners on every card would cost
    // most of what painting a card does.
    static tk::DrawnPictures<QString, QFont, quint32, quint32, quint32, int> drawn;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Holds everything drawButton() reads apart from the size, passed separately below, and
    // `bold`, which the font already carries. A new field in ButtonLook that changes the drawing
    // must be added here, or buttons that differ would share a picture.
    const std::tuple key{label, font, look.fill, look.border, look.label, look.radius};
    painter.drawPixmap(box.topLeft(), drawn.picture(key, box.size(), ratio, [&](QPainter& on) {
        // Drawn from the origin, not at the box's place on the card, so one picture serves every
        // position.
        drawButton(on, QRect(QPoint(), box.size()), label, look, font);
    }));
}

QWidget* shareControl(const AllCourseData& course)
{
    return UIHelper::buildShareWidget(AppLinkType::folderCourse, courseText(course.id), courseText(course.courseName));
}

QLabel* newBadge(int height)
{
    auto* badge = new QLabel;
    badge->setObjectName(QStringLiteral("newBadge"));
    auto* movie = new QMovie(AssetHelper::newGif().resourcePath(), QByteArray(), badge);
    // The first frame is loaded to learn the natural proportions; if that fails, 1 by 1 stands in
    // and the badge becomes a square.
    const QSize frame = movie->jumpToFrame(0) ? movie->currentImage().size() : QSize(1, 1);
    // Multiplies before dividing to keep the integer result close: a frame of 200 by 100 at height
    // 20 becomes 40 by 20. The lower bound of 1 prevents a division by zero.
    movie->setScaledSize(QSize(frame.width() * height / std::max(1, frame.height()), height));
    badge->setMovie(movie);
    badge->setFixedSize(movie->scaledSize());
    movie->start();
    return badge;
}

} // namespace folder_card_parts
