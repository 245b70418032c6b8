#include "app/helpers/ui_helper_full_screen.h"

#include <QWidget>

namespace UIHelper {
namespace {

// Where the window's state before full screen is kept.
constexpr char kStateBeforeFullScreen[] = "lindmarStateBeforeFullScreen";

} // namespace

void enterFullScreen(const QWidget* context)
{
    QWidget* window = context->window();
    if (window->isFullScreen())
        return;
    window->setProperty(kStateBeforeFullScreen, int(window->windowState()));
    window->showFullScreen();
}

void exitFullScreen(const QWidget* context)
{
    QWidget* window = context->window();
    if (!window->isFullScreen())
        return;
    const auto before = Qt::WindowStates(window->property(kStateBeforeFullScreen).toInt());
    if (before.testFlag(Qt::WindowMaximized))
        window->showMaximized();
    else
        window->showNormal();
}

void setFullScreen(const QWidget* context, bool fullScreen)
{
    if (fullScreen)
        enterFullScreen(context);
    else
        exitFullScreen(context);
}

} // namespace UIHelper
