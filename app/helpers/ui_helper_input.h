#pragma once

class QScrollBar;

// Input utilities of the chat and form screens.
namespace UIHelper {

struct ScrollToEndOptions {
    // Added to the end position; ignored when `reverse` is on.
    double forcedScrollOffset = 0;
    // For lists drawn bottom-up, whose newest entry sits at the start.
    bool reverse = false;
};

// Takes the keyboard focus from whatever holds it, which closes an on-screen
// keyboard; nothing when no widget has focus.
void hideKeyboard();

// Animates the list that `scrollBar` drives to its end (its start with
// `reverse`) over 500 ms on the ease-in-out curve; a new call takes over from
// one still running. Throws std::logic_error for a list without a scroll bar.
void scrollToEnd(QScrollBar* scrollBar, ScrollToEndOptions options = {});

} // namespace UIHelper
