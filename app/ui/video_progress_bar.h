#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// A video's draggable progress bar: the track, the buffered part, the played
// part and a round handle. Dragging moves the handle and seeks as it goes.
class VideoProgressBar final : public QWidget {
    Q_OBJECT

public:
    struct Colors {
        QColor played;
        QColor handle;
        QColor buffered;
        QColor background;
    };
    struct DragCallbacks {
        std::function<void()> started;
        std::function<void()> updated;
        std::function<void()> ended;
    };

    VideoProgressBar(Colors colors, DragCallbacks callbacks, std::function<void(double seconds)> seek,
                     QWidget* parent = nullptr);

    // Seconds; repaints only when what is drawn changes.
    void setProgress(double position, double buffered, double duration);
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] double position() const { return m_position; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    [[nodiscard]] QSize sizeHint() const override { return {120, 20}; }

private:
    void seekToPointer(double x);

    Colors m_colors;
    DragCallbacks m_callbacks;
    std::function<void(double)> m_seek;
    double m_position = 0.0;
    double m_buffered = 0.0;
    double m_duration = 0.0;
    bool m_dragging = false;
};
