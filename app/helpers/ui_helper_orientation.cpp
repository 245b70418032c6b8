#include "app/helpers/ui_helper_orientation.h"

#include "toolkit/media/media_query.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace UIHelper {
namespace {

// The window enterFullScreen took to full screen and its state before; the
// app has one window and one UI thread.
struct FullScreenEntry {
    QPointer<QWidget> window;
    Qt::WindowStates before;
};

FullScreenEntry& fullScreenEntry()
{
    static FullScreenEntry entry;
    return entry;
}

QWidget* appWindow()
{
    const tk::Navigator* navigator = tk::rootNavigatorKey().currentState();
    return navigator ? navigator->window() : nullptr;
}

} // namespace

tk::Orientation getOrientation(const QWidget* context)
{
    return tk::MediaQuery::of(context).orientation();
}

double landscapeAspectRatio(const tk::MediaQueryData& window)
{
    if (window.screenType() != tk::ScreenType::Tablet)
        return 16.0 / 9.0;
    const double longSide = std::max(window.size.width(), window.size.height());
    const double shortSide = std::min(window.size.width(), window.size.height());
    const double ratio = longSide / shortSide;
    if (ratio < 1.4)
        return 1.345;
    if (ratio > 1.4 && ratio < 1.77)
        return 1.515;
    return ratio;
}

double calculateLandscapeAspectRatioAccordingToDevice(const QWidget* context)
{
    return landscapeAspectRatio(tk::MediaQuery::of(context));
}

void enterFullScreen()
{
    QWidget* window = appWindow();
    if (!window || window->isFullScreen())
        return;
    fullScreenEntry() = {.window = window, .before = window->windowState()};
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

// The window enterFullScreen took, not the navigator's: a screen leaving full
// screen as it is destroyed may be going with its navigator.
void exitFullScreen()
{
    FullScreenEntry& entry = fullScreenEntry();
    QWidget* window = std::exchange(entry.window, nullptr);
    if (window && window->isFullScreen())
        window->setWindowState(entry.before);
}

void showAloneInFullScreen(bool fullScreen, const QList<QWidget*>& around)
{
    for (QWidget* widget : around) {
        if (widget)
            widget->setVisible(!fullScreen);
    }
    if (fullScreen)
        enterFullScreen();
    else
        exitFullScreen();
}

} // namespace UIHelper
