#pragma once

#include "app/config/style/text_style.h"

#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

// Small parts the course screens and cards are made of.
namespace course_widgets {

// `text` in `style`; with `maxLines`, wrapped and cut to that many lines.
[[nodiscard]] QLabel* label(const QString& text, const TextStyle& style, int maxLines = 0);

// A course picture at 16:9, cropped to fill, with corners of `radius`; a
// blank URL shows the app logo.
[[nodiscard]] QWidget* thumbnail(const QString& url, double radius);

// A failure's text in the middle of the space given.
[[nodiscard]] QWidget* centredText(const QString& text);

// A square asset picture (an asset path such as "assets/images/time.png")
// of `size`, or its stand-in icon.
[[nodiscard]] QLabel* assetIcon(const QString& asset, int size);

// `content` scrolling up and down at the width of the area, without a frame.
[[nodiscard]] QScrollArea* verticalScroll(QWidget* content);

// `widget` as a white card with a grey edge and rounded corners.
void paintAsCard(QWidget* widget, double radius);

} // namespace course_widgets
