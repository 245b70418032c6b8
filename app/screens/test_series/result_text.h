#pragma once

#include "app/config/style/text_style.h"

#include <QString>
#include <Qt>

class QLabel;

// A plain-text label of the result screens in `style`; it wraps unless
// `wrap` is false.
[[nodiscard]] QLabel* resultText(const QString& text, const TextStyle& style, Qt::Alignment alignment = Qt::AlignCenter,
                                 bool wrap = true);
