// Pictures of what follows a payment: the Telegram invite dialog in each of
// its states and the membership flavor's success page, painted on a real
// display for a person to look at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "app/helpers/ui_helper_messages.h"
#include "app/screens/payment_success/wendlecrow_post_payment_congratulations_screen.h"
#include "tests/app/screens/app_root_fixture.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

class PostPaymentScreenshots : public fixture::AppRootTest {
protected:
    // The dialog over a blank page, answered with `reply` once its wait is
    // over, pictured once `shown` shows.
    void showDialog(const FakeReply& reply, const QString& shown, const QString& name)
    {
        server.on("GET", "/api/telegram/fetchTelegramLink", reply);
        start(new QWidget);
        window()->resize(520, 760);
        UIHelper::showTelegramLinkDialog(m_navigator, QStringLiteral("9121"), QStringLiteral("10"));
        clock.advance(5s);
        ASSERT_TRUE(shows(shown)) << name.toStdString();
        (void)ts::waitFor([] { return false; }, 300ms);
        captureWindow(name);
    }
};

TEST_F(PostPaymentScreenshots, TheTelegramDialogInEachState)
{
    start(new QWidget);
    window()->resize(520, 760);
    UIHelper::showTelegramLinkDialog(m_navigator, QStringLiteral("9121"), QStringLiteral("10"));
    ASSERT_TRUE(shows(QStringLiteral("Generating telegram link...")));
    captureWindow(QStringLiteral("telegram-dialog-loading"));

    showDialog(FakeReply::json({{"status", 200},
                                {"message", "ok"},
                                {"data", {{"invite_link", "https://t.me/+LindmarJeeMainCompleteBatch2027"}}}}),
               QStringLiteral("Join"), QStringLiteral("telegram-dialog-link"));
    showDialog(FakeReply::json({{"message", "down"}}, 500), QStringLiteral("Retry"),
               QStringLiteral("telegram-dialog-failed"));
    showDialog(FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::object()}}),
               QStringLiteral("Join our Telegram Group"), QStringLiteral("telegram-dialog-no-link"));
}

TEST_F(PostPaymentScreenshots, TheCongratulationsPage)
{
    start(new WendlecrowPostPaymentCongratulationsScreen);
    window()->resize(520, 760);
    ASSERT_TRUE(shows(QStringLiteral("You're now a member")));
    (void)ts::waitFor([] { return false; }, 300ms);
    captureWindow(QStringLiteral("post-payment-congratulations"));
}

} // namespace
