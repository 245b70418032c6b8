#pragma once

#include <QWidget>

// Holds one child at a fixed width-to-height ratio, as large as fits and
// centred; the rest shows the box's background.
class AspectRatioBox final : public QWidget {
public:
    AspectRatioBox(double aspectRatio, QWidget* child, QWidget* parent = nullptr);

    void setAspectRatio(double aspectRatio);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return int(width / m_aspectRatio); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_aspectRatio;
    QWidget* m_child;
};
