#pragma once

#include <QColor>
#include <QString>

class QToolButton;
class QWidget;

namespace player {

// One Material icon code point as text in the icon font.
[[nodiscard]] QString videoIconText(char32_t glyph);

// A flat button showing one Material icon glyph of `pixels` in `color`.
[[nodiscard]] QToolButton* makeVideoIconButton(char32_t glyph, int pixels, const QColor& color, QWidget* parent);

} // namespace player
