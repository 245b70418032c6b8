#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QGestureEvent;
class ScreenFactories;

// A server picture that the user zooms (the wheel, a touchpad or touch
// pinch) and pans (dragging). It starts fitted whole inside the view, which
// is also the smallest scale; the largest is four times the scale at which
// it covers the view. Loaded through the app's image cache; a failed load
// shows nothing.
class ZoomableNetworkImage final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString imageUrl;
        // The view's height; without one it takes the height it is given.
        std::optional<double> height;
        // Taken over; shown while the picture loads.
        QWidget* loadingView = nullptr;
    };

    explicit ZoomableNetworkImage(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ZoomableNetworkImage)

    // Null until the picture has arrived.
    [[nodiscard]] const QImage& image() const { return m_image; }
    // Drawn size over the picture's own; 0 without a picture.
    [[nodiscard]] double scale() const;
    [[nodiscard]] double minScale() const;
    [[nodiscard]] double maxScale() const;

    // Multiplies the scale by `factor`, kept between the bounds, keeping the
    // picture's point under `anchor` (in this widget) where it is.
    void zoomBy(double factor, QPointF anchor);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pinch(QGestureEvent* event);
    // Keeps the picture over the view: centred along a side where it is
    // smaller than the view, else with no gap at either edge.
    void clampOffset();

    QImage m_image;
    QPointer<QWidget> m_loadingView;
    // The scale over the fitted one: 1 is fitted whole.
    double m_zoom = 1;
    // Of the picture's centre from the view's, in pixels.
    QPointF m_offset;
    std::optional<QPointF> m_dragFrom;
};

// Makes ZoomableNetworkImage the screen for its id; its request carries the
// picture's URL and the view's height.
void addZoomableNetworkImage(ScreenFactories& factories);
