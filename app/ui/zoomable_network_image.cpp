/*
 * Draws one picture inside a widget from two pieces of state, a zoom and an offset of the
 * picture's centre from the view's. Wheel turns, pinch gestures and native touchpad zooms all end
 * in zoomBy(), while dragging changes the offset directly; both paths finish with clampOffset()
 * and a repaint. The zoom is a multiple of the fitted scale, which is worked out anew from the
 * current widget and picture sizes, so a resize rescales the picture without changing the stored
 * zoom.
 */
#include "app/ui/zoomable_network_image.h"

#include "app/config/screen_factories.h"
#include "app/ui/network_image_cache.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxOverCover = 4;
// A wheel notch (120 units) zooms by a fifth.
constexpr double kNotchFactor = 1.2;
constexpr double kNotch = 120;

} // namespace

ZoomableNetworkImage::ZoomableNetworkImage(Properties properties, QWidget* parent)
    : QWidget(parent), m_loadingView(properties.loadingView)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (properties.height)
        setFixedHeight(int(std::lround(*properties.height)));
    setCursor(Qt::OpenHandCursor);
    grabGesture(Qt::PinchGesture);
    if (m_loadingView) {
        m_loadingView->setParent(this);
        m_loadingView->show();
    }
    NetworkImageCache::shared().loadFor(this, QUrl(properties.imageUrl), [this](const QImage& image) {
        m_image = image;
        // Tested again here because the tracked pointer turns null if the loading view has been
        // destroyed in the meantime.
        if (m_loadingView)
            m_loadingView->hide();
        // The picture starts fitted and centred: without one, zoomBy() returns early and
        // clampOffset() holds the offset at zero.
        update();
    });
}

double ZoomableNetworkImage::minScale() const
{
    if (m_image.isNull() || rect().isEmpty())
        return 0;
    return std::min(width() / double(m_image.width()), height() / double(m_image.height()));
}

double ZoomableNetworkImage::maxScale() const
{
    if (m_image.isNull() || rect().isEmpty())
        return 0;
    // A 1000x500 picture in a 500x500 view fits at 0.5 and covers at 1, so its scale runs from 0.5
    // to 4.
    return kMaxOverCover * std::max(width() / double(m_image.width()), height() / double(m_image.height()));
}

double ZoomableNetworkImage::scale() const
{
    return minScale() * m_zoom;
}

void ZoomableNetworkImage::zoomBy(double factor, QPointF anchor)
{
    const double from = scale();
    // A zero scale (no picture or an empty view) would be divided by below; the negated test also
    // turns away NaN.
    if (from <= 0 || !(factor > 0))
        return;
    const double to = std::clamp(from * factor, minScale(), maxScale());
    m_zoom = to / minScale();
    // The picture's point under the anchor stays under it.
    const QPointF fromCentre = anchor - QRectF(rect()).center();
    // Uses the ratio really applied, not `factor`, so a zoom stopped at a bound doesn't shift the
    // picture. With the anchor 100 px right of the centre and no offset, doubling gives 100 - 100
    // * 2 = -100.
    m_offset = fromCentre - (fromCentre - m_offset) * (to / from);
    clampOffset();
    update();
}

QSize ZoomableNetworkImage::sizeHint() const
{
    return m_image.isNull() ? QSize(0, 0) : m_image.size();
}

bool ZoomableNetworkImage::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        pinch(static_cast<QGestureEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is an increment: 0.1 makes a factor of 1.1.
            zoomBy(1 + gesture->value(), gesture->position());
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomableNetworkImage::pinch(QGestureEvent* event)
{
    if (auto* gesture = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture))) {
        // The factor is the change since the gesture's last step, so the steps multiply up.
        if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged)
            zoomBy(gesture->scaleFactor(), mapFromGlobal(gesture->centerPoint()));
        event->accept(gesture);
    }
}

void ZoomableNetworkImage::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF drawn(QPointF(), QSizeF(m_image.size()) * scale());
    drawn.moveCenter(QRectF(rect()).center() + m_offset);
    painter.drawImage(drawn, m_image);
}

void ZoomableNetworkImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_loadingView)
        m_loadingView->setGeometry(rect());
    // A smaller overflow after the resize may no longer allow the old offset.
    clampOffset();
}

void ZoomableNetworkImage::wheelEvent(QWheelEvent* event)
{
    // Half a notch (60) gives about 1.095 and a notch back 1 / 1.2; a purely horizontal turn gives
    // 1.
    zoomBy(std::pow(kNotchFactor, event->angleDelta().y() / kNotch), event->position());
    event->accept();
}

void ZoomableNetworkImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void ZoomableNetworkImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragFrom)
        return QWidget::mouseMoveEvent(event);
    m_offset += event->position() - *m_dragFrom;
    // Moving the start along makes each event add only its own step.
    m_dragFrom = event->position();
    clampOffset();
    update();
}

void ZoomableNetworkImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
}

void ZoomableNetworkImage::clampOffset()
{
    const QSizeF drawn = QSizeF(m_image.size()) * scale();
    // Half the overflow lies on each side: 700 px drawn in a 500 px view may move 100 px either
    // way.
    const double roomX = std::max(0.0, (drawn.width() - width()) / 2);
    const double roomY = std::max(0.0, (drawn.height() - height()) / 2);
    m_offset = {std::clamp(m_offset.x(), -roomX, roomX), std::clamp(m_offset.y(), -roomY, roomY)};
}

void addZoomableNetworkImage(ScreenFactories& factories)
{
    factories.add(ScreenId::ZoomableNetworkImage, [](const ScreenRequest& spec) {
        const QVariant url = spec.arguments.value(0);
        const QVariant height = spec.arguments.value(1);
        // An invalid height must stay unset, as its conversion to 0 would fix the view at no
        // height.
        return new ZoomableNetworkImage(
            {.imageUrl = url.toString(), .height = height.isValid() ? std::optional(height.toDouble()) : std::nullopt});
    });
}
