#pragma once

#include <QSizeF>

class QWidget;

// The responsive units of the home tiles: %W and %H are percentages of the
// window's width and height, sp is a logical pixel at the app's text scale,
// and the screen type is the one tk::MediaQuery reports.
struct TileSizing final {
    QSizeF screen;
    double textScale = 1.0;
    bool tablet = false;

    // The units of `context`'s window.
    [[nodiscard]] static TileSizing of(const QWidget* context);

    [[nodiscard]] double w(double percent) const { return screen.width() * percent / 100; }
    [[nodiscard]] double h(double percent) const { return screen.height() * percent / 100; }
    [[nodiscard]] double sp(double size) const { return size * textScale; }
};
