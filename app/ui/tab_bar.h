#pragma once

#include <QStringList>

class QStackedWidget;
class QWidget;

// The kit's tab-bar styles, by position.
enum class TabBarStyle {
    // A sliding segmented control (sliding_segmented_control.h) 20 below the
    // bar's top, inset 8 at the sides.
    segmented,
    // A sideways-scrolling row of pill-shaped buttons on a white band.
    buttons,
    // A scrollable, start-aligned tab bar with black labels and indicator on
    // a white strip.
    normal,
};

// A new parentless tab bar in `style` with one tab per label, in order, bound
// to `pages`, the tab controller: choosing a tab shows its page, and the bar
// follows whatever changes the current page. The normal bar is a QTabBar.
// Throws std::invalid_argument without pages.
[[nodiscard]] QWidget* makeTabBar(TabBarStyle style, QStackedWidget* pages, const QStringList& labels);
