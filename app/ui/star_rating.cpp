#include "app/ui/star_rating.h"

#include "toolkit/async/uncaught_error.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor kStarAmber(0xFF, 0xC1, 0x07);
const QColor kStarGrey(0xE0, 0xE0, 0xE0);
// The outline's width, of the star's size.
constexpr double kStarOutline = 0.06;

// A five-pointed star filling a square of `size` at `left`, point up.
QPainterPath starPath(double left, double size)
{
    QPainterPath path;
    const QPointF centre(left + size / 2, size * 0.53);
    const double outer = size * 0.48;
    const double inner = outer * 0.4;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF corner = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (point == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

} // namespace

StarRating::StarRating(Properties properties, QWidget* parent)
    : QWidget(parent), m_starSize(properties.starSize), m_onRated(std::move(properties.onRated))
{
    setObjectName(QStringLiteral("StarRating"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_onRated) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    setRating(properties.rating);
}

void StarRating::setRating(double rating)
{
    m_rating = std::isfinite(rating) ? std::clamp(rating, 0.0, double(kStars)) : 0.0;
    setAccessibleName(QStringLiteral("Rating %1 of %2").arg(m_rating).arg(kStars));
    update();
}

double StarRating::ratingOf(const QString& text)
{
    bool ok = false;
    const double rating = text.trimmed().toDouble(&ok);
    return ok ? rating : 0.0;
}

QSize StarRating::sizeHint() const
{
    return QSize(int(std::ceil(m_starSize * kStars)), int(std::ceil(m_starSize)));
}

void StarRating::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int star = 0; star < kStars; ++star) {
        const QPainterPath path = starPath(star * m_starSize, m_starSize);
        const double filled = std::clamp(m_rating - star, 0.0, 1.0);
        if (m_onRated) {
            painter.setPen(QPen(kStarAmber, m_starSize * kStarOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(filled >= 1.0 ? kStarAmber : Qt::transparent);
            painter.drawPath(path);
            continue;
        }
        painter.fillPath(path, kStarGrey);
        if (filled <= 0)
            continue;
        painter.save();
        painter.setClipRect(QRectF(star * m_starSize, 0, m_starSize * filled, m_starSize));
        painter.fillPath(path, kStarAmber);
        painter.restore();
    }
}

void StarRating::mousePressEvent(QMouseEvent* event)
{
    if (!m_onRated || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    choose(std::clamp(int(event->position().x() / m_starSize) + 1, 1, kStars));
}

void StarRating::keyPressEvent(QKeyEvent* event)
{
    const int whole = int(std::lround(m_rating));
    if (m_onRated && event->key() == Qt::Key_Right) {
        choose(std::min(whole + 1, kStars));
    } else if (m_onRated && event->key() == Qt::Key_Left) {
        choose(std::max(whole - 1, 1));
    } else {
        QWidget::keyPressEvent(event);
    }
}

void StarRating::choose(int stars)
{
    setRating(stars);
    tk::guarded([this] { m_onRated(m_rating); });
}
