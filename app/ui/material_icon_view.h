#pragma once

#include "app/config/style/material_icon.h"

#include <QColor>
#include <QWidget>

// One glyph of the Material Icons font in a square of `size` logical pixels,
// as the toolkit's standard icons are drawn.
class MaterialIconView final : public QWidget {
    Q_OBJECT

public:
    MaterialIconView(MaterialIcon icon, double size, const QColor& color, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MaterialIconView)

    [[nodiscard]] MaterialIcon icon() const { return m_icon; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaterialIcon m_icon;
    double m_size;
    QColor m_color;
};
