#pragma once

#include "app/config/style/text_style.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// How the quiz screens show a question's parts: HTML (maths included)
// through the tests' renderer on a transparent ground, and server pictures.
namespace quiz_fragments {

[[nodiscard]] QWidget* html(const QString& fragment, const std::optional<TextStyle>& style = std::nullopt);
// `fragment` in `colour` (and bold), for either renderer: the web view
// does not take the text style's colour.
[[nodiscard]] QString coloured(const QString& fragment, tk::Color colour, bool bold = false);
// A plain text wrapped over its lines in `style`.
[[nodiscard]] QLabel* label(const QString& text, const TextStyle& style);
// "Question " i " / " n for the question at `index` of `count`, in bold.
[[nodiscard]] QLabel* questionNumber(qsizetype index, qsizetype count);
// A picture in a 16:9 box the width it is given, 220 pixels high at most.
[[nodiscard]] QWidget* picture(const QString& url);

} // namespace quiz_fragments
