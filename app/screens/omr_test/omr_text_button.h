#pragma once

#include <QPushButton>

#include <functional>

// A flat text button of the OMR screens; `underlined` for a link.
[[nodiscard]] QPushButton* omrTextButton(const QString& text, std::function<void()> onPressed, bool underlined = false);
