#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tk {

// The app-wide look the toolkit's own widgets and routes draw with. Values a
// build does not set keep the toolkit's defaults.
struct Theme {
    // Empty: the platform's default family.
    QString fontFamily;
    QColor primaryColor{0x67, 0x50, 0xA4};
    QColor dialogBackgroundColor{0xEC, 0xE6, 0xF0};
    QColor dialogSurfaceTint{0x67, 0x50, 0xA4};
    QColor cardColor{0xF7, 0xF2, 0xFA};
    QColor cardSurfaceTint{0x67, 0x50, 0xA4};

    friend bool operator==(const Theme&, const Theme&) = default;
};

// Elevations the surfaces are tinted for.
inline constexpr int kDialogElevation = 6;
inline constexpr int kCardElevation = 1;

[[nodiscard]] const Theme& theme();
// Replaces the theme; the font family also becomes the application font's.
void setTheme(Theme theme);

// `color` with `tint` laid over it as strongly as a surface raised to
// `elevation` shows it.
[[nodiscard]] QColor surfaceColor(const QColor& color, const QColor& tint, int elevation);

// The theme's font at `size` logical pixels times the text scale of
// `context`'s window.
[[nodiscard]] QFont themeFont(const QWidget* context, double size, QFont::Weight weight = QFont::Normal);

} // namespace tk
