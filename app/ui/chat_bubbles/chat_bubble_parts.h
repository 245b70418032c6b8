#pragma once

#include "app/config/style/material_icon.h"

#include <QColor>
#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

// The pieces the chat bubbles share.
namespace ChatBubbleParts {

inline const QColor kTimeGrey{0xFF616161};

// A new parentless column without margins or spacing, named `name`, and its
// layout.
[[nodiscard]] QWidget* column(const QString& name, QVBoxLayout** layout);

// A Material icon of `size` in `color`; with `onTap`, a press and release
// on it runs that (guarded).
[[nodiscard]] QWidget* icon(MaterialIcon glyph, int size, const QColor& color, std::function<void()> onTap = {});

// The picture at `imageUrl`, 200 by 200, cropped to fill its box, with
// "Image not available " in `textColor` while it cannot be shown and a
// full-screen button on its top-right corner that shows it full screen.
[[nodiscard]] QWidget* chatImage(const QString& imageUrl, const QColor& textColor);

// The time label of a user-side bubble: two blanks and the time, white,
// size 14.
[[nodiscard]] QWidget* userTimeLabel(const QString& timeLabel);

} // namespace ChatBubbleParts
