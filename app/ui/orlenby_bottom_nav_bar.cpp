/*
 * Paints a bottom navigation bar by hand and turns mouse releases on its cells into onTap calls.
 * itemRect() gives the cells to both painting and hit testing, so the two stay in step. A tap only
 * reports the index: the highlight moves when setSelectedIndex() is called, which starts one
 * animation per item, each writing its value to m_selection and asking for a repaint. m_selection
 * and m_animations run parallel to the items, one entry each, set up in the constructor.
 */
#include "app/ui/orlenby_bottom_nav_bar.h"

#include "app/config/flavor_config.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr double kOrlenbyBarHeight = 72;
constexpr double kOrlenbyArcRise = 40;
constexpr double kOrlenbyRowHeight = 88;
constexpr double kOrlenbyItemWidth = 72;
constexpr double kOrlenbyBadge = 40;
constexpr double kOrlenbyIcon = 26;
constexpr double kOrlenbyLabelSize = 12;
constexpr double kOrlenbySelectedScale = 1.08;
constexpr int kOrlenbyAnimationMs = 400;
const QColor kOrlenbyBadgeFill(0xFF, 0xDF, 0xDF);

QColor orlenbyItemColour(bool selected)
{
    const FlavorConfig& config = FlavorConfig::instance();
    const tk::Color black{0xFF000000};
    return tk::toQColor(selected ? config.bottomNavItemColor.value_or(black)
                                 : config.bottomNavUnselectedItemColor.value_or(black));
}

QColor orlenbyBlend(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// The picture at `path` drawn in `colour`.
QPixmap orlenbyTinted(const QString& path, int side, const QColor& colour)
{
    QPixmap picture = pictureOrIconPixmap(AssetImage{path}, side, colour, 1)
                          .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QPainter cannot paint on a null pixmap; paintItem() skips the icon then.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    // SourceIn keeps the picture's alpha and replaces its colour, so the fill colours the shape
    // and leaves transparent pixels transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), colour);
    return picture;
}

} // namespace

OrlenbyBottomNavBar::OrlenbyBottomNavBar(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("OrlenbyBottomNavBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Rounded up so a fractional inset does not cut off the bottom: an inset of 10.5 gives 122.5,
    // so 123.
    setFixedHeight(int(std::ceil(totalHeight(m_properties.bottomInset))));
    for (qsizetype i = 0; i < m_properties.items.size(); ++i) {
        m_selection.push_back(i == m_properties.selectedIndex ? 1.0 : 0.0);
        auto* animation = new QVariantAnimation(this);
        animation->setDuration(kOrlenbyAnimationMs);
        // This curve stays within 0 to 1; one that overshoots would feed the colour blend and the
        // badge alpha values outside their range.
        animation->setEasingCurve(QEasingCurve::InOutCubic);
        connect(animation, &QVariantAnimation::valueChanged, this, [this, i](const QVariant& value) {
            m_selection[i] = value.toDouble();
            update();
        });
        m_animations.push_back(animation);
    }
}

OrlenbyBottomNavBar::~OrlenbyBottomNavBar() = default;

void OrlenbyBottomNavBar::setSelectedIndex(int index)
{
    m_properties.selectedIndex = index;
    for (qsizetype i = 0; i < m_animations.size(); ++i) {
        QVariantAnimation* animation = m_animations[i];
        animation->stop();
        // Starts from how the item looks now, so a change in mid-animation carries on from there:
        // an item at 0.6 that loses the selection runs from 0.6 to 0.
        animation->setStartValue(m_selection[i]);
        animation->setEndValue(i == index ? 1.0 : 0.0);
        animation->start();
    }
}

double OrlenbyBottomNavBar::barHeight(double bottomInset)
{
    return kOrlenbyBarHeight + bottomInset;
}

double OrlenbyBottomNavBar::totalHeight(double bottomInset)
{
    return kOrlenbyArcRise + barHeight(bottomInset);
}

QRectF OrlenbyBottomNavBar::itemRect(int index, int count, double width, double bottomInset)
{
    // Equal space around each item: half a gap at either end.
    const double gap = count > 0 ? std::max(0.0, (width - count * kOrlenbyItemWidth) / count) : 0;
    // Four items in a width of 400 have 112 to share, a gap of 28: the first starts at 14, the
    // next at 114, and the last ends at 386, again 14 from the edge.
    const double left = gap / 2 + index * (kOrlenbyItemWidth + gap);
    // The inset cancels out, so the row spans y 24 to 112 whatever the inset is.
    const double bottom = totalHeight(bottomInset) - bottomInset;
    return {left, bottom - kOrlenbyRowHeight, kOrlenbyItemWidth, kOrlenbyRowHeight};
}

QPainterPath OrlenbyBottomNavBar::arcFill(double width, double height)
{
    QPainterPath path(QPointF(0, 40));
    // The control point only pulls the curve: its top, halfway along, lies at 40/4 - 15/2 + 40/4 =
    // 12.5 and not at -15, so the arc stays inside the widget.
    path.quadTo(QPointF(width / 2, -15), QPointF(width, 40));
    path.lineTo(width, height);
    path.lineTo(0, height);
    path.closeSubpath();
    return path;
}

QPainterPath OrlenbyBottomNavBar::arcLine(double width)
{
    // The same curve as the top of arcFill(), left open so the line follows only the arc; change
    // both together.
    QPainterPath path(QPointF(0, 40));
    path.quadTo(QPointF(width / 2, -15), QPointF(width, 40));
    return path;
}

void OrlenbyBottomNavBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const double w = width();
    // The arc layer starts 40 above the white bar, which is the widget's top.
    const double layerHeight = height();
    painter.fillPath(arcFill(w, layerHeight), Qt::white);
    QLinearGradient line(0, 0, w, 0);
    const QColor pink(0xFF, 0xDF, 0xDF);
    line.setColorAt(0, pink);
    line.setColorAt(0.25, pink);
    line.setColorAt(0.5, QColor(0xFF, 0x00, 0x00, 0x70));
    line.setColorAt(0.75, pink);
    line.setColorAt(1, pink);
    painter.strokePath(arcLine(w), QPen(QBrush(line), 1.5));
    for (qsizetype i = 0; i < m_properties.items.size(); ++i)
        paintItem(painter, int(i), m_selection.value(i));
}

void OrlenbyBottomNavBar::paintItem(QPainter& painter, int index, double selection)
{
    const BottomNavItem& item = m_properties.items[index];
    const QRectF cell = itemRect(index, int(m_properties.items.size()), width(), m_properties.bottomInset);
    const bool selected = index == m_properties.selectedIndex;
    // The colour follows the animation, while the icon below switches as soon as the selected
    // index changes.
    const QColor colour = orlenbyBlend(orlenbyItemColour(false), orlenbyItemColour(true), selection);
    QFont font = painter.font();
    font.setPixelSize(int(kOrlenbyLabelSize));
    font.setWeight(selection >= 0.5 ? QFont::Bold : QFont::Medium);
    const double labelHeight = QFontMetricsF(font).height();
    const double columnHeight = kOrlenbyBadge + 4 + labelHeight;

    painter.save();
    const double scale = 1.0 + (kOrlenbySelectedScale - 1.0) * selection;
    // Scales about the cell's centre: moved to the origin first and back after, it stays put while
    // the item grows. Hit testing keeps the unscaled cell.
    painter.translate(cell.center());
    painter.scale(scale, scale);
    painter.translate(-cell.center());
    // Centres the badge, a gap of 4 and the label as one column: a label 16 high makes it 60, so
    // the badge starts at 68 - 30 = 38.
    const double top = cell.center().y() - columnHeight / 2;
    const QRectF badge(cell.center().x() - kOrlenbyBadge / 2, top, kOrlenbyBadge, kOrlenbyBadge);
    QColor fill = kOrlenbyBadgeFill;
    fill.setAlphaF(float(selection));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(badge);
    const QPixmap icon = orlenbyTinted(selected ? item.activeIcon : item.icon, int(kOrlenbyIcon), colour);
    if (!icon.isNull())
        painter.drawPixmap(QPointF(badge.center().x() - icon.width() / 2.0, badge.center().y() - icon.height() / 2.0),
                           icon);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(cell.left() - 10, badge.bottom() + 4, cell.width() + 20, labelHeight), Qt::AlignCenter,
                     item.label);
    painter.restore();
}

void OrlenbyBottomNavBar::mouseReleaseEvent(QMouseEvent* event)
{
    for (qsizetype i = 0; i < m_properties.items.size(); ++i) {
        const QRectF cell = itemRect(int(i), int(m_properties.items.size()), width(), m_properties.bottomInset);
        // The first cell that holds the point takes the tap; a release outside the cells, or
        // without a callback, goes to QWidget's handling.
        if (cell.contains(event->position()) && m_properties.onTap) {
            event->accept();
            tk::guarded([this, i] { m_properties.onTap(int(i)); });
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}
