#pragma once

#include "app/config/style/material_icon.h"

#include <QString>

#include <functional>

class QPushButton;

// A black circle of `side` logical pixels with `icon` in white in its middle
// (a floating action such as a download), named `name`, that runs
// `onPressed` when clicked.
[[nodiscard]] QPushButton* blackRoundIconButton(MaterialIcon icon, int side, const QString& name,
                                                std::function<void()> onPressed);
