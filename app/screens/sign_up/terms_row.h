#pragma once

#include <functional>

class QWidget;

// The sign-up forms' consent row: a check box (orange when ticked), "I agree
// with " and the underlined blue link "Terms and Conditions", which opens the
// flavor's terms page. A new parentless widget.
[[nodiscard]] QWidget* termsRow(std::function<void(bool)> onToggled);
