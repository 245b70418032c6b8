#include "app/screens/players/full_screen_back.h"

#include "toolkit/navigation/will_pop_scope.h"

void leaveFullScreenOnBack(QWidget* page, std::function<bool()> isFullScreen, std::function<void()> exitFullScreen)
{
    new tk::WillPopScope(
        page,
        [isFullScreen = std::move(isFullScreen), exitFullScreen = std::move(exitFullScreen)]() -> QCoro::Task<bool> {
            if (!isFullScreen())
                co_return true;
            exitFullScreen();
            co_return false;
        });
}
