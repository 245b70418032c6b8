#pragma once

#include "app/config/style/edge_insets.h"

class QScrollBar;
class QWidget;

// The layout helpers that depend on a widget's window or scroll state.
namespace UIHelper {

// Whether `context`'s window counts as a tablet's: above 599 logical pixels
// wide in portrait or high in landscape. The kit's buttons, the card margins,
// the player's proportions and the app's text scale all follow this one test.
[[nodiscard]] bool isTabletScreen(const QWidget* context);

// Whether a paging list has been scrolled exactly to its end, so that it may
// load its next page. Throws std::logic_error for a list without a scroll
// bar (nothing attached to ask).
[[nodiscard]] bool isLastItem(const QScrollBar* scrollBar);

// The outer margin of course cards in `context`'s window: 10 at the sides and
// 15 above; on tablets the sides are 2.5 % of the window's height each.
[[nodiscard]] EdgeInsets getCardMargin(const QWidget* context);

} // namespace UIHelper
