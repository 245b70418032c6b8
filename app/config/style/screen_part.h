#pragma once

#include <QMetaType>

#include <functional>

class QWidget;

// A piece of screen a flavor puts into a fixed place of a shared screen. Each
// call makes a new parentless widget; the screen that places it takes it over.
using ScreenPart = std::function<QWidget*()>;
// Screen arguments (QVariant) may carry one.
Q_DECLARE_METATYPE(ScreenPart)
