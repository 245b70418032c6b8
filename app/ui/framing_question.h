#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// "View the video In": a dialog with a header bar and its close icon, and
// the full-width buttons "Portrait" (true) and "Landscape" (false). The
// close icon and a tap outside give none.
QCoro::Task<std::optional<bool>> showFramingQuestion(const QWidget* context);
