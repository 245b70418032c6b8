#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <chrono>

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

// How long a change of the theme takes to show in full.
inline constexpr std::chrono::milliseconds kThemeAnimationDuration{200};

// The theme as drawn now; during a change, a step on the way to the new one.
[[nodiscard]] const Theme& theme();
// Replaces the theme. The first one takes effect at once. A later change
// fades the colours from those drawn now to the new ones over
// kThemeAnimationDuration on the toolkit clock, repainting the windows at
// every step; the font family changes at once and also becomes the
// application font's.
void setTheme(Theme theme);

// The theme `t` (0 to 1) of the way from `from` to `to`: colours mixed, the
// font family `to`'s.
[[nodiscard]] Theme lerpTheme(const Theme& from, const Theme& to, double t);

// `color` with `tint` laid over it as strongly as a surface raised to
// `elevation` shows it.
[[nodiscard]] QColor surfaceColor(const QColor& color, const QColor& tint, int elevation);

// The theme's font at `size` logical pixels times the text scale of
// `context`'s window.
[[nodiscard]] QFont themeFont(const QWidget* context, double size, QFont::Weight weight = QFont::Normal);

// Sets `widget`'s font to themeFont(widget, size, weight) and keeps the size
// and weight with the widget, so that the font is set again for the new
// scale whenever the app's text scale changes.
void setThemeFont(QWidget* widget, double size, QFont::Weight weight = QFont::Normal);
// Sets the font of every widget given one by setThemeFont again, for the
// text scale of its window now.
void reapplyThemeFonts();

} // namespace tk
