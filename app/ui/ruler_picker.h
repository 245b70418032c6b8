#pragma once

#include <QWidget>

#include <optional>

// A horizontal ruler of marks under a fixed centre marker: from 0 to an end
// mark in tenths, with a long tick and the mark's number at every whole
// mark and short ticks between. The value is the mark under the marker;
// dragging the ruler with the mouse, the wheel and the arrow keys (a tenth
// a step; Page Up and Page Down a whole mark) move it, within 0 and the end.
class RulerPicker final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 100;
    // Pixels between two tenths.
    static constexpr int kTickSpacing = 8;

    RulerPicker(double endMark, double value, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RulerPicker)

    [[nodiscard]] double value() const { return m_tenths / 10.0; }
    [[nodiscard]] double endMark() const { return m_endTenths / 10.0; }
    // Rounded to the nearest tenth and kept within the ruler.
    void setValue(double value);

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTenths(qint64 tenths);

    // Whole tenths, so repeated steps never drift.
    qint64 m_tenths = 0;
    qint64 m_endTenths = 0;
    // The drag's start: the pointer's x and the value then.
    std::optional<int> m_dragX;
    qint64 m_dragTenths = 0;
    // Wheel angle not yet turned into a step.
    int m_wheelRest = 0;
};
