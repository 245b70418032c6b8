/*
 * Tests the messages and dialogs UIHelper shows over a page: how long they stay, what closes them
 * and what they leave alone. The fixture stacks two pages, and the number of routes then tells
 * whether a dialog is open. Time moves only when a test advances the fake clock, so a two-second
 * limit can be checked to the millisecond. Two further tests cover the welcome chat message, kept
 * in the shared configuration, and the scroll animation, which needs no app window.
 */
#include "app/helpers/ui_helper_messages.h"

#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/helpers/ui_helper_input.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/payment_success/post_payment_screens.h"
#include "app/ui/zoomable_network_image.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Turns the end of a task into a flag the test can read. The task is taken by value so that it
// lives in this coroutine while it waits. The flag must outlive the wait, and it stays false if
// the task throws.
QCoro::Task<> markDone(QCoro::Task<> task, bool* done)
{
    co_await std::move(task);
    *done = true;
}

// An app showing Home with a Payment page on top, on a clock the test moves.
class MessagesTest : public ::testing::Test {
protected:
    MessagesTest()
    {
        (void)fixture::lindmarConfig();
        // The placeholders go in first, so the real screens added next can take over their ids.
        addPlaceholderScreens(ScreenFactories::shared());
        addZoomableNetworkImage(ScreenFactories::shared());
        addPostPaymentScreens(ScreenFactories::shared());
        navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Home"))));
        navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Payment"))));
    }

    [[nodiscard]] tk::Navigator& navigator() const { return app.navigator(); }
    // Reads the second route, not the top one, so it still gives the Payment page while dialogs
    // lie above it.
    [[nodiscard]] QWidget* payment() const { return navigator().routes()[1]->content(); }
    // Two means no dialog is open, three means one, and four means a second on top of it.
    [[nodiscard]] std::size_t depth() const { return navigator().routes().size(); }
    // Taps the dimmed barrier in the top left corner, outside any dialog.
    void tapBarrier() const { QTest::mouseClick(navigator().currentRoute(), Qt::LeftButton, {}, QPoint(2, 2)); }

    // Declared before the app, so the fake clock is in place when the app is built and is
    // destroyed after it.
    ts::FakeClock clock;
    ts::AppWindow app;
};

TEST_F(MessagesTest, ASnackBarShowsTheTextForTwoSecondsAndNothingForABlankOne)
{
    // A null string, an empty one and one of spaces alone all count as blank.
    for (const QString& blank : {QString(), QString(QStringLiteral("")), QStringLiteral("   ")}) {
        UIHelper::showMessage(payment(), blank);
        EXPECT_FALSE(tk::Messenger::of(payment()).currentSnackBar());
    }

    UIHelper::showMessage(payment(), QStringLiteral("Saved"));
    const auto& bar = tk::Messenger::of(payment()).currentSnackBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text, QStringLiteral("Saved"));
    // One millisecond short of two seconds the bar is still up; the next advance reaches 2000 ms
    // exactly.
    clock.advance(1999ms);
    EXPECT_TRUE(tk::Messenger::of(payment()).currentSnackBar());
    clock.advance(1ms);
    EXPECT_FALSE(tk::Messenger::of(payment()).currentSnackBar());
}

using TimedDialog = std::function<QCoro::Task<>(const QWidget* context)>;

// Pairs a dialog with a name for failure messages, so one set of steps can run on both timed
// dialogs.
struct TimedDialogCase {
    const char* name;
    TimedDialog show;
};

const TimedDialogCase kTimedDialogs[] = {
    {"message", [](const QWidget* context) { return UIHelper::showDialogMessage(context, QStringLiteral("Sent")); }},
    {"success", [](const QWidget* context) { return UIHelper::showSuccessDialog(context, QStringLiteral("Sent")); }},
};

TEST_F(MessagesTest, ATimedDialogClosesItselfAfterTwoSecondsAndThenCompletes)
{
    for (const TimedDialogCase& dialog : kTimedDialogs) {
        SCOPED_TRACE(dialog.name);
        // Each round begins and ends with the two pages alone, which is why the same depths hold
        // for both dialogs.
        bool done = false;
        (void)markDone(dialog.show(payment()), &done);
        EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Sent")));

        clock.advance(1999ms);
        EXPECT_EQ(depth(), 3u);
        EXPECT_FALSE(done);
        clock.advance(1ms);
        EXPECT_EQ(depth(), 2u);
        EXPECT_TRUE(done);
    }
}

TEST_F(MessagesTest, ATimedDialogClosedOrCoveredMeanwhileClosesNothingElse)
{
    for (const TimedDialogCase& dialog : kTimedDialogs) {
        SCOPED_TRACE(dialog.name);
        bool done = false;
        (void)markDone(dialog.show(payment()), &done);
        // Closed by hand after 500 ms; the further 1500 ms reach the moment the dialog would have
        // closed itself. A pop at that point would take the Payment page away.
        clock.advance(500ms);
        navigator().pop();
        clock.advance(1500ms);
        // The payment page the dialog was shown on stays.
        EXPECT_EQ(depth(), 2u);
        EXPECT_TRUE(done);

        done = false;
        (void)markDone(dialog.show(payment()), &done);
        // The stack is now Home, Payment, the timed dialog and the loader, so the dialog is
        // covered when its two seconds are up.
        UIHelper::showLoaderDialog(payment());
        clock.advance(2000ms);
        // The loader on top is not the timed dialog's to close.
        EXPECT_EQ(depth(), 4u);
        EXPECT_FALSE(done);
        // The first pop removes the loader, the second the timed dialog, and by then its task has
        // completed.
        navigator().pop();
        navigator().pop();
        EXPECT_TRUE(done);
    }
}

TEST_F(MessagesTest, OnlyTheDismissibleDialogsCloseOnATapOutside)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        bool dismissible;
    };
    const Case cases[] = {
        {"loader", [this] { UIHelper::showLoaderDialog(payment()); }, false},
        {"message", [this] { (void)UIHelper::showDialogMessage(payment(), QStringLiteral("Sent")); }, true},
        {"success", [this] { (void)UIHelper::showSuccessDialog(payment(), QStringLiteral("Sent")); }, false},
        {"failed payment", [this] { UIHelper::showTransactionFailedDialog(payment()); }, true},
        {"telegram", [this] { UIHelper::showTelegramLinkDialog(payment(), QStringLiteral("7"), QStringLiteral("2")); },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.show();
        // Stops here if no dialog opened, since the tap and pop below would then act on the
        // Payment page.
        ASSERT_EQ(depth(), 3u);
        tapBarrier();
        EXPECT_EQ(depth(), test.dismissible ? 2u : 3u);
        // One pop closes any of them; the timed ones then find nothing to close.
        if (!test.dismissible)
            navigator().pop();
        // Lets the timers of the dialogs already closed run out; the depth must stay at two.
        clock.advance(2000ms);
        EXPECT_EQ(depth(), 2u);
    }
}

TEST_F(MessagesTest, TheButtonsOfADialogCloseOnlyTheDialog)
{
    UIHelper::showTransactionFailedDialog(payment());
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Oops.. Payment Unsuccessful")));
    EXPECT_TRUE(ts::clickText(&app.window(), QStringLiteral("OK")));
    EXPECT_EQ(depth(), 2u);

    // Nothing listens there: the picture never arrives.
    UIHelper::showFullScreenImage(payment(), QStringLiteral("http://127.0.0.1:9/a.png"));
    // The picture is shown by the real widget, not a placeholder, even though it never loads.
    EXPECT_NE(app.window().findChild<ZoomableNetworkImage*>(), nullptr);
    EXPECT_TRUE(ts::clickText(&app.window(), QStringLiteral("Close ")));
    EXPECT_EQ(depth(), 2u);
}

TEST_F(MessagesTest, TheWelcomeGreetsTheUserByNameAndNeverAsNull)
{
    FlavorConfig& config = fixture::lindmarConfig();
    // The configuration is shared, so the message, and later the flavor, are saved and put back at
    // the end. The checks are all EXPECT ones, which do not return early, so the restoring lines
    // are reached even after a failure.
    const std::optional<QString> original = config.customHelpChatMessage;
    const QString rest = QStringLiteral(", we welcome you to the Lindmar Classes community. Let us know what kind of "
                                        "courses you are looking for, and we'll try our best to help you. :)\n"
                                        "Happy learning!");

    UIHelper::setWelcomeChatMsg(SignInData{.name = QStringLiteral("Asha")});
    EXPECT_EQ(config.customHelpChatMessage, QStringLiteral("Dear Asha") + rest);
    // Without a name the text begins "Dear , we welcome you", with nothing in the name's place.
    UIHelper::setWelcomeChatMsg(SignInData{});
    EXPECT_EQ(config.customHelpChatMessage, QStringLiteral("Dear ") + rest);

    // One other client build has a greeting of its own; every other keeps
    // the message it has.
    const std::optional<Flavors> flavor = config.flavor;
    config.flavor = Flavors(418);
    UIHelper::setWelcomeChatMsg(SignInData{.name = QStringLiteral("Asha")});
    EXPECT_EQ(config.customHelpChatMessage,
              QStringLiteral("Hello Asha, welcome to Orlenby! Tell us which courses you are looking for and our team "
                             "will help you find the right one."));
    // Covers both a flavor without a greeting and no flavor at all. The message is set afresh each
    // time, so that any change to it would show.
    for (const std::optional<Flavors> other : {std::optional(Flavors(0)), std::optional<Flavors>()}) {
        config.customHelpChatMessage = QStringLiteral("Write to us we will get back to you");
        config.flavor = other;
        UIHelper::setWelcomeChatMsg(SignInData{.name = QStringLiteral("Asha")});
        EXPECT_EQ(config.customHelpChatMessage, QStringLiteral("Write to us we will get back to you"));
    }
    config.flavor = flavor;
    config.customHelpChatMessage = original;
}

TEST(ScrollToEnd, EasesToTheEndPlusTheOffsetOrToTheStartWhenReversed)
{
    struct Case {
        UIHelper::ScrollToEndOptions options;
        int value;
    };
    // The bar's maximum is 400, so an offset of -80 ends at 320. Reversed, the target is the start
    // and the offset of 50 is ignored.
    const Case cases[] = {
        {{}, 400},
        {{.forcedScrollOffset = -80}, 320},
        {{.forcedScrollOffset = 50, .reverse = true}, 0},
    };
    ts::FakeClock clock;
    for (const Case& test : cases) {
        QScrollBar bar;
        bar.setRange(0, 400);
        // Starts at 200, which is none of the three targets, so standing still cannot pass as
        // arriving.
        bar.setValue(200);
        UIHelper::scrollToEnd(&bar, test.options);
        clock.advance(250ms);
        // Halfway through the 500 ms the bar must not be there yet, which rules out a jump
        // straight to the target.
        EXPECT_NE(bar.value(), test.value);
        clock.advance(250ms);
        EXPECT_EQ(bar.value(), test.value);
    }
    // A null scroll bar is refused with an exception rather than ignored.
    EXPECT_THROW(UIHelper::scrollToEnd(nullptr), std::logic_error);
}

} // namespace
