#pragma once

#include <chrono>

class QScrollBar;

namespace UIHelper {

enum class ScrollCurve { easeInOut, easeOut };

// Moves `scrollBar` towards `target` over `duration` on the standard
// `curve`, on the toolkit clock; the bar keeps each step within its range. A
// new call takes over from one still running on the same bar. Nothing for a
// null bar.
void animateScroll(QScrollBar* scrollBar, int target, std::chrono::milliseconds duration,
                   ScrollCurve curve = ScrollCurve::easeInOut);

} // namespace UIHelper
