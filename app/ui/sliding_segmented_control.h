#pragma once

#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>

namespace tk {
class Animation;
}

// A row of equal segments on a light grey track, one per label, with a black
// thumb under the current one; the thumb slides to a new segment over
// kThumbDuration, easing in. A tap on a segment makes it current.
class SlidingSegmentedControl final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;
    static constexpr std::chrono::milliseconds kThumbDuration{300};

    // Starts on the first segment.
    explicit SlidingSegmentedControl(QStringList labels, QWidget* parent = nullptr);
    ~SlidingSegmentedControl() override;
    Q_DISABLE_COPY_MOVE(SlidingSegmentedControl)

    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] int count() const { return int(m_labels.size()); }
    // Slides the thumb to `index`, or puts it there at once when `animated`
    // is off or animations are; an index without a segment is ignored.
    void setCurrentIndex(int index, bool animated = true);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A tap made `index` current.
    void segmentChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRectF segmentRect(double position) const;
    [[nodiscard]] int segmentAt(QPointF point) const;

    QStringList m_labels;
    int m_current = 0;
    int m_pressed = -1;
    // Where the thumb is, in segments from the first: fractional while it
    // slides.
    double m_thumb = 0;
    std::unique_ptr<tk::Animation> m_slide;
};
