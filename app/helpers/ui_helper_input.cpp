#include "app/helpers/ui_helper_input.h"

#include "app/helpers/scroll_animation.h"

#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace UIHelper {
namespace {

using namespace std::chrono_literals;

constexpr auto kScrollDuration = 500ms;

} // namespace

void hideKeyboard()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void scrollToEnd(QScrollBar* scrollBar, ScrollToEndOptions options)
{
    if (!scrollBar)
        throw std::logic_error("scrollToEnd: the list has no attached scroll position");
    const int target =
        options.reverse ? scrollBar->minimum() : int(std::lround(scrollBar->maximum() + options.forcedScrollOffset));
    animateScroll(scrollBar, target, kScrollDuration);
}

} // namespace UIHelper
