// Pictures of the splash, a message dialog, a bottom sheet, the placeholder
// page in its frame and a dialog holding the focus over a page, as they are
// painted on a real display, for a person to look at. Written to the folder
// named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/blocs/notification/notification_bloc.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/main/dummy_screen.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/login/login.h"
#include "app/screens/notifications/notification_history_screen.h"
#include "app/screens/onboarding/client_welcome_screens.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/input_field.h"
#include "app/ui/notification_button.h"
#include "app/ui/primary_button.h"
#include "app/ui/tiles/orlenby_notification_history_tile.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace {

class Screenshots : public fixture::AppRootTest {
protected:
    void capture(const QString& name)
    {
        QCoreApplication::processEvents();
        const QPixmap picture = window()->grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }
};

TEST_F(Screenshots, SplashDialogAndBottomSheet)
{
    start();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));
    ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    capture(QStringLiteral("splash"));

    QWidget* splash = window()->findChild<Splash*>();
    tk::detach(UIHelper::showDialogMessage(splash, QStringLiteral("Your answers have been saved")));
    ASSERT_TRUE(shows(QStringLiteral("Your answers have been saved")));
    capture(QStringLiteral("dialog"));
    m_navigator->pop();

    (void)BottomSheetHelper().showCustomBottomSheet(splash, false, [] {
        auto* label = new QLabel(QStringLiteral("Choose your language"));
        label->setMinimumHeight(160);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
    ASSERT_TRUE(shows(QStringLiteral("Choose your language")));
    capture(QStringLiteral("bottom_sheet"));
}

// The password page and each step of the reset, the codes accepted by the
// loopback server.
TEST_F(Screenshots, LoginAndEachResetStep)
{
    const auto accepted = ts::FakeReply::json({{"status", 200}, {"message", "done"}});
    server.on("GET", "/api/get/checkemailforresetpassword", accepted);
    server.on("GET", "/api/get/otpverify", accepted);
    const auto fill = [this](const char* name, const QString& text) {
        window()->findChild<QWidget*>(QString::fromLatin1(name))->findChild<QLineEdit*>()->setText(text);
    };
    start(new Login(QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(shows(QStringLiteral("Login to Continue")));
    fill("loginPasswordField", QStringLiteral("lindmar-demo"));
    capture(QStringLiteral("login"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Reset")));
    ASSERT_TRUE(shows(QStringLiteral("Send OTP")));
    fill("resetLoginIdField", QStringLiteral("demo.student@lindmar.example.com"));
    capture(QStringLiteral("reset_1_account"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Send OTP")));
    ASSERT_TRUE(shows(QStringLiteral("Verify OTP")));
    fill("resetOtpField", QStringLiteral("1234"));
    capture(QStringLiteral("reset_2_code"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Verify OTP")));
    ASSERT_TRUE(shows(QStringLiteral("Change Password")));
    fill("resetNewPasswordField", QStringLiteral("new-secret"));
    capture(QStringLiteral("reset_3_new_password"));
}

// A form: a titled input field and a button under it.
QWidget* formWith(const QString& hint, const QString& button)
{
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(new InputField({.hintText = hint, .keyboardType = KeyboardType::text}));
    column->addWidget(new PrimaryButton({.onPressed = [] {}, .title = button}));
    column->addStretch();
    return form;
}

TEST_F(Screenshots, PlaceholderPageInItsFrameAndADialogHoldingTheFocus)
{
    start();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));

    auto* placeholder = new DummyScreen;
    (void)m_navigator->push(tk::pageRoute(placeholder));
    ASSERT_TRUE(ts::waitFor([placeholder] { return placeholder->scaffold()->appBar()->isVisible(); }));
    EXPECT_TRUE(placeholder->scaffold()->appBar()->backArrow()->isVisible());
    capture(QStringLiteral("placeholder_screen"));

    auto* page = new CustomScaffold({.body = formWith(QStringLiteral("Phone number"), QStringLiteral("Continue")),
                                     .title = QStringLiteral("Sign in")});
    (void)m_navigator->push(tk::pageRoute(page));
    auto* pageField = page->findChild<QLineEdit*>();
    ASSERT_TRUE(ts::waitFor([pageField] { return pageField->isVisible(); }));
    pageField->setFocus();

    QWidget* dialog = formWith(QStringLiteral("Coupon code"), QStringLiteral("Apply"));
    (void)tk::showDialog(page, dialog);
    auto* dialogField = dialog->findChild<QLineEdit*>();
    ASSERT_TRUE(ts::waitFor([dialogField] { return dialogField->isVisible(); }));
    // The dialog takes the focus, and Tab keeps it there.
    QWidget* dialogRoute = tk::Route::of(dialog);
    const auto focusInDialog = [this, dialogRoute] {
        QWidget* focused = window()->focusWidget();
        return focused == dialogRoute || dialogRoute->isAncestorOf(focused);
    };
    ASSERT_TRUE(ts::waitFor(focusInDialog));
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(window()->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusInDialog());
    }
    dialogField->setFocus();
    QTest::keyClicks(dialogField, QStringLiteral("SAVE20"));
    EXPECT_TRUE(pageField->text().isEmpty());
    capture(QStringLiteral("dialog_focus"));
}

// The notification history with its cards of both designs, the bell with
// its badge, and every client welcome design with the age check.
TEST_F(Screenshots, NotificationScreensAndWelcomeDesigns)
{
    addNotificationScreens(ScreenFactories::shared());
    addClientWelcomeScreens(ScreenFactories::shared());
    (void)LocalRepo().setUserData(SignInData{.userid = QStringLiteral("41"), .name = QStringLiteral("Asha")});
    const QDateTime sent = clock.now().addSecs(-3 * 3600);
    QStringList history;
    const char* const texts[][2] = {
        {"Welcome, {name}!", "Questions? Write to help@lindmar.example or visit https://lindmar.example/help."},
        {"<p><b>Live class at 6 PM</b></p>", "<p>A live doubt session on <i>Quadratic Equations</i>.</p>"},
        {"New test series", "JEE Main mocks are open. Chat on https://wa.me/919876543210 or call +91 98765 43210."},
    };
    for (const auto& [title, body] : texts) {
        PushNotification notification;
        notification.title = QString::fromUtf8(title);
        notification.body = QString::fromUtf8(body);
        notification.receivedAt = sent.toMSecsSinceEpoch();
        history.append(notification.toJson());
    }
    (void)LocalRepo::writeTextList(local_repo_keys::kPushNotifications, history);

    ConfigurationModel configuration;
    configuration.sections.TOOLBAR_NOTIFICATION = QStringLiteral("1");
    fixture::flavor().remoteAppConfig = configuration;
    auto* bar = new QWidget;
    auto* bell = new NotificationButton(bar);
    bell->move(20, 20);
    start(bar);
    tk::read<NotificationBloc>(bar).add(LoadNotificationCount{});
    ASSERT_TRUE(ts::waitFor([bell] { return bell->shownBadge() == u"3"; }));
    capture(QStringLiteral("notification_bell"));
    fixture::flavor().remoteAppConfig.reset();

    start(new NotificationHistoryScreen);
    ASSERT_TRUE(shows(QStringLiteral("Live class at 6 PM")));
    capture(QStringLiteral("notification_history"));

    auto* orlenby = new QWidget;
    auto* column = new QVBoxLayout(orlenby);
    for (const QString& text : history)
        column->addWidget(new OrlenbyNotificationHistoryTile(PushNotification::fromJson(text), QStringLiteral("Asha")));
    column->addStretch();
    start(orlenby);
    ASSERT_TRUE(shows(QStringLiteral("New test series")));
    capture(QStringLiteral("notification_orlenby_cards"));

    const ScreenRequest designs[] = {
        {ScreenId::HobvarinLoginOnboarding, {}},
        {ScreenId::CorvandelLoginOnboarding, {}},
        {ScreenId::QuillomarStyleOpening, {QVariant::fromValue(tk::Color(0xFF000000))}},
        {ScreenId::MirrowbyStyleOpening,
         {QVariant::fromValue(tk::Color(0xFF0654B1)), QVariant::fromValue(tk::Color(0xFFAEAEAE)),
          QVariant::fromValue(tk::Color(0xFFFFFFFF))}},
        {ScreenId::CaddowmereOnboardingScreen, {}},
        {ScreenId::OrlenbyWelcomeScreen, {}},
        {ScreenId::WendlecrowWelcomeScreen, {}},
        {ScreenId::WendlecrowLoginDisclaimerScreen, {}},
    };
    for (const ScreenRequest& design : designs) {
        start(ScreenFactories::shared().make(design));
        ASSERT_TRUE(ts::waitFor([&] { return window()->isVisible(); }));
        ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        capture(screenName(design.id));
    }
}

} // namespace
