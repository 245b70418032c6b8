#pragma once

#include "toolkit/media/screen_type.h"

#include <QSizeF>

#include <functional>

class QWidget;

namespace tk {

struct MediaQueryData {
    // The window's size in logical pixels.
    QSizeF size;
    double textScaleFactor = 1.0;

    // Portrait unless wider than high, a square window included.
    [[nodiscard]] Orientation orientation() const;
    [[nodiscard]] ScreenType screenType() const;

    friend bool operator==(const MediaQueryData&, const MediaQueryData&) = default;
};

class MediaQuery final {
public:
    MediaQuery() = delete;

    // The values for `context`'s window. A widget not on screen yet (a screen
    // being made before it is pushed) gets those of the root navigator's.
    [[nodiscard]] static MediaQueryData of(const QWidget* context);

    // Replaces the platform's text scale app-wide by what `rule` gives for the
    // window's other values; an empty rule brings back the platform's (1.0).
    //
    // The scale of the root navigator's window is applied to every text of
    // the app: to the application font, which widgets that keep Qt's default
    // font draw with, and to the fonts setThemeFont gave; both are set again
    // whenever a resize or show of that window changes the scale.
    static void setTextScaleRule(std::function<double(const MediaQueryData& platform)> rule);
    // The scale the app's texts are drawn at now.
    [[nodiscard]] static double appliedTextScale();
};

} // namespace tk
