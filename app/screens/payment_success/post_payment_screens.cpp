#include "app/screens/payment_success/post_payment_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/payment_success/wendlecrow_post_payment_congratulations_screen.h"
#include "app/ui/telegram_link/post_payment_telegram_link_dialog.h"
#include "app/ui/telegram_link/telegram_link_reminder_widget.h"

void addPostPaymentScreens(ScreenFactories& factories)
{
    // Both made with (item id, item type wire code).
    factories.add(ScreenId::PostPaymentTelegramLinkDialog, [](const ScreenRequest& request) {
        return new PostPaymentTelegramLinkDialog(request.arguments.value(0).toString(),
                                                 request.arguments.value(1).toString());
    });
    factories.add(ScreenId::TelegramLinkReminderWidget, [](const ScreenRequest& request) {
        return new TelegramLinkReminderWidget(request.arguments.value(0).toString(),
                                              request.arguments.value(1).toString());
    });
    factories.add(ScreenId::WendlecrowPostPaymentCongratulationsScreen,
                  [](const ScreenRequest&) { return new WendlecrowPostPaymentCongratulationsScreen; });
}
