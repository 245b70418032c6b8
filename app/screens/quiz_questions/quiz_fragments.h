#pragma once

#include "app/config/style/text_style.h"

#include <QString>

#include <optional>

class QWidget;

// How the quiz screens show a question's parts: HTML (maths included)
// through the tests' renderer on a transparent ground, and server pictures.
namespace quiz_fragments {

[[nodiscard]] QWidget* html(const QString& fragment, const std::optional<TextStyle>& style = std::nullopt);
// A picture in a 16:9 box the width it is given.
[[nodiscard]] QWidget* picture(const QString& url);

} // namespace quiz_fragments
