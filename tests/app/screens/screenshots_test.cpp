// Pictures of the splash, a message dialog and a bottom sheet as they are
// painted on a real display, for a person to look at. Written to the folder
// named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/login/login.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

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

} // namespace
