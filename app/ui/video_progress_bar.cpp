/*
 * Draws the bar from three stored times and turns pointer positions back into times. Playback
 * reports come in through setProgress(), and the mouse handlers go through seekToPointer(), which
 * moves the handle and then calls the seek callback. While a drag is on, the pointer owns the
 * position and reported positions are ignored.
 */
#include "app/ui/video_progress_bar.h"

#include "toolkit/async/uncaught_error.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kTrackHeight = 4.0;
constexpr double kHandleRadius = 6.0;

// An empty callback is skipped, so the owner may leave out the ones it does not need.
void call(const std::function<void()>& callback)
{
    if (callback)
        tk::guarded(callback);
}

} // namespace

VideoProgressBar::VideoProgressBar(Colors colors, DragCallbacks callbacks, std::function<void(double)> seek,
                                   QWidget* parent)
    : QWidget(parent), m_colors(std::move(colors)), m_callbacks(std::move(callbacks)), m_seek(std::move(seek))
{
    setMinimumHeight(int(2 * kHandleRadius));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void VideoProgressBar::setProgress(double position, double buffered, double duration)
{
    // Keeps the handle under the pointer during a drag, while the buffered part and the duration
    // still update.
    if (m_dragging)
        position = m_position;
    if (position == m_position && buffered == m_buffered && duration == m_duration)
        return;
    m_position = position;
    m_buffered = buffered;
    m_duration = duration;
    update();
}

void VideoProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double left = kHandleRadius;
    const double width = std::max(0.0, this->width() - 2 * kHandleRadius);
    const double top = (height() - kTrackHeight) / 2;
    const auto fraction = [this](double seconds) {
        // With no duration yet, the fraction is 0, which avoids a division by zero and puts the
        // handle at the left end.
        return m_duration > 0 ? std::clamp(seconds / m_duration, 0.0, 1.0) : 0.0;
    };
    const auto bar = [&](double part, const QColor& color) {
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(left, top, width * part, kTrackHeight), 2, 2);
    };
    bar(1.0, m_colors.background);
    bar(fraction(m_buffered), m_colors.buffered);
    bar(fraction(m_position), m_colors.played);
    painter.setBrush(m_colors.handle);
    painter.drawEllipse(QPointF(left + width * fraction(m_position), height() / 2.0), kHandleRadius, kHandleRadius);
}

void VideoProgressBar::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    call(m_callbacks.started);
    seekToPointer(event->position().x());
    event->accept();
}

void VideoProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    call(m_callbacks.updated);
    seekToPointer(event->position().x());
}

void VideoProgressBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // The last seek runs while the drag flag is still set, so a setProgress() call made from the
    // seek callback cannot move the handle. `ended` comes last, when isDragging() is already
    // false.
    seekToPointer(event->position().x());
    m_dragging = false;
    call(m_callbacks.ended);
    event->accept();
}

void VideoProgressBar::seekToPointer(double x)
{
    // The track is inset by the handle's radius at both ends, as in paintEvent(). At least 1 here,
    // because it is a divisor. In a bar 212 wide the track is 200, so x = 106 gives (106 - 6) /
    // 200 = 0.5, or 60 s of a 120 s video. Pointers beyond the ends clamp to 0 or the duration.
    const double width = std::max(1.0, this->width() - 2 * kHandleRadius);
    m_position = std::clamp((x - kHandleRadius) / width, 0.0, 1.0) * m_duration;
    update();
    if (m_seek)
        m_seek(m_position);
}
