#pragma once

#include <QWidget>

// Holds one child at a fixed width-to-height ratio, as large as fits and
// centred; the rest shows the box's background.
class AspectRatioBox final : public QWidget {
public:
    AspectRatioBox(double aspectRatio, QWidget* child, QWidget* parent = nullptr);

    void setAspectRatio(double aspectRatio);
    // A box that yields asks its ratio's height for its width but may get
    // less, down to 30% of its window's height, when its neighbours need the
    // room for their least: a player above a panel that must stay usable.
    // One that does not holds its ratio's height as its least (the default).
    void setYields(bool yields);

    [[nodiscard]] bool hasHeightForWidth() const override { return !m_yields; }
    [[nodiscard]] int heightForWidth(int width) const override { return int(width / m_aspectRatio); }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_aspectRatio;
    QWidget* m_child;
    bool m_yields = false;
    int m_hintedWidth = 0;
};
