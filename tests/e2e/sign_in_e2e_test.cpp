// Signing in and the account: the password sign-in and the sign-out, a new
// number signing up by its code, the guest login the database switches on,
// and the profile's name.

#include "tests/e2e/e2e_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // The visible text field labelled `label`.
    QLineEdit* visibleField(const QString& label) const
    {
        for (QWidget* field : m_window->findChildren<QWidget*>(label))
            if (field->isVisible())
                if (auto* edit = field->findChild<QLineEdit*>())
                    return edit;
        return nullptr;
    }

    // Writes data/ios/guest_login in the platform's database as another
    // client would.
    bool setGuestSwitch(const char* json) { return putInDatabase(QStringLiteral("data/ios/guest_login"), json); }
};

// The demo student signs in with a password through the entry form and the
// login options, is refused a wrong one, and signs out again by the drawer's
// "Logout". Home shows its five tabs and the dashboard the platform's
// banners; the step ends at the welcome screen.
TEST_F(E2eStartup, PasswordSignInReachesHomeAndSignOutReturnsToTheWelcomeScreen)
{
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool options = waitForText(QStringLiteral("Login via:"));
    screenshot(QStringLiteral("05a-login-options"));
    ASSERT_TRUE(options) << "an existing user gets the login options";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Password")));
    ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("not-the-password")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool refused = waitForText(QStringLiteral("Invalid email or password"));
    screenshot(QStringLiteral("05-login-wrong-password"));
    ASSERT_TRUE(refused) << "no message for a wrong password";

    QLineEdit* password = ts::findWidget<QLineEdit>(m_window.get(), QStringLiteral("Enter Password"));
    ASSERT_TRUE(password);
    password->clear();
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
    const RoadTimer signIn("password sign-in to Home's dashboard");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool home = ts::waitFor(
        [&] {
            return ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Hello, Aarav Sharma"),
                                           ts::TextMatch::Contains) != nullptr;
        },
        kStartTimeout);
    signIn.ready();
    settle();
    screenshot(QStringLiteral("06-login-home"));
    ASSERT_TRUE(home) << "the password sign-in did not reach Home's dashboard";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Login to Continue"))) << "every earlier page removed";
    for (const char* tab : {"Home", "Store", "My Courses", "Help", "Doubt AI"})
        EXPECT_TRUE(ts::showsText(m_window.get(), QString::fromLatin1(tab))) << tab;
    // The dashboard's slider shows the platform's banners.
    EXPECT_TRUE(ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("SliderCard")) != nullptr; }))
        << "no banner in the dashboard's slider";
    settle();
    screenshot(QStringLiteral("06-home-dashboard-slider"));
    // The course banner opens its course once the slider shows it.
    QWidget* courseBanner = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("SliderCard")))
                if (card->accessibleName() == u"Foundation batch" && card->isVisible() &&
                    !card->visibleRegion().isEmpty())
                    courseBanner = card;
            return courseBanner != nullptr;
        },
        kStartTimeout))
        << "the slider never showed the course banner";
    QTest::mouseClick(courseBanner, Qt::LeftButton, {}, courseBanner->rect().center());
    const bool bannerCourse = waitForText(QStringLiteral("Foundation Batch 2027"));
    screenshot(QStringLiteral("06-home-banner-course"));
    ASSERT_TRUE(bannerCourse) << "the course banner did not open its course";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Uh Oh!"), ts::TextMatch::Contains));
    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    // Store and My Courses are tabs of their own; Help pushes the chat.
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    settle();
    screenshot(QStringLiteral("06-home-store-tab"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Home")));

    ASSERT_TRUE(openFromDrawer(QStringLiteral("Logout")));
    const bool signedOut = waitForText(kWelcome);
    screenshot(QStringLiteral("07-logout-welcome"));
    ASSERT_TRUE(signedOut) << "the sign-out did not return to the welcome screen";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Doubt AI")));
}

// A number the platform does not know signs up: the code goes to it, the
// code page takes the platform's demo code, and the sign-up form's "Save"
// ends at Home's placeholder. Signed out, the number is an existing user.
TEST_F(E2eStartup, SignUpOfANewNumberThroughTheOtpScreenReachesHome)
{
    const QString number = QStringLiteral("9812345678");
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, number));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool codePage = waitForText(QStringLiteral("OTP has been successfully sent to ") + number);
    screenshot(QStringLiteral("14-otp-code-page"));
    ASSERT_TRUE(codePage) << "a new number goes straight to the code page";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("00:"), ts::TextMatch::Contains)) << "the countdown runs";

    const QString code = QStringLiteral("1234");
    for (int box = 0; box < code.size(); ++box) {
        QLineEdit* digit = m_window->findChild<QLineEdit*>(QStringLiteral("pinBox%1").arg(box));
        ASSERT_TRUE(digit);
        QTest::keyClicks(digit, code.mid(box, 1));
    }
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    const bool form = waitForText(QStringLiteral("Select State"));
    ASSERT_TRUE(form) << "the new account has no name: the sign-up form follows";
    EXPECT_EQ(ts::findWidget<QLineEdit>(m_window.get(), number)->isEnabled(), false) << "the number is locked";
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Name"), QStringLiteral("Meera Nair")));
    ASSERT_TRUE(
        ts::typeInto(m_window.get(), QStringLiteral("Enter Email"), QStringLiteral("meera@lindmar.example.com")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("meera-pass")));
    auto* states = m_window->findChild<QComboBox*>(QStringLiteral("signUpStateField"));
    ASSERT_TRUE(states);
    states->setCurrentText(QStringLiteral("Kerala"));
    Q_EMIT states->textActivated(QStringLiteral("Kerala"));
    m_window->findChild<QCheckBox*>(QStringLiteral("termsCheckBox"))->setChecked(true);
    screenshot(QStringLiteral("15-sign-up-form"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save")));
    const bool home = waitForText(QStringLiteral("Home"));
    screenshot(QStringLiteral("16-sign-up-home"));
    ASSERT_TRUE(home) << "the sign-up did not reach Home";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Select State"))) << "every earlier page removed";

    ASSERT_TRUE(openFromDrawer(QStringLiteral("Logout")));
    ASSERT_TRUE(waitForText(kWelcome));
    ASSERT_TRUE(ts::typeInto(m_window.get(), kEntryHint, number));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Next")));
    EXPECT_TRUE(waitForText(QStringLiteral("Login via:"))) << "the signed-up number is known now";
}

// The guest button follows the database switch while the entry form shows,
// and signs in with the review account.
TEST_F(E2eStartup, TheGuestButtonFollowsTheDatabaseSwitchAndSignsInAsGuest)
{
    startApp();
    ASSERT_TRUE(waitForText(kWelcome));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")));
    ASSERT_TRUE(setGuestSwitch("\"1\""));
    const bool shown = waitForText(QStringLiteral("Continue as Guest"));
    screenshot(QStringLiteral("17-guest-button"));
    ASSERT_TRUE(shown) << "the switch turned on shows the button";
    ASSERT_TRUE(setGuestSwitch("0"));
    EXPECT_TRUE(
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")); }, kStartTimeout))
        << "the switch turned off hides it";
    ASSERT_TRUE(setGuestSwitch("1"));
    ASSERT_TRUE(waitForText(QStringLiteral("Continue as Guest"))) << "the number 1 shows it as the text does";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Continue as Guest")));
    const bool home = waitForText(QStringLiteral("Home"));
    screenshot(QStringLiteral("18-guest-home"));
    EXPECT_TRUE(home) << "the guest login did not reach Home";
}

// The settings page, opened from the drawer, shows the server's profile;
// the name changed in the form is what the page shows when opened again.
TEST_F(E2eStartup, ANameChangedInTheProfileIsShownWhenTheSettingsAreOpenedAgain)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Settings")));
    const bool settings = waitForText(QStringLiteral("Update Profile"));
    screenshot(QStringLiteral("23-settings"));
    ASSERT_TRUE(settings) << "the settings page did not show the profile";
    ASSERT_TRUE(visibleField(QStringLiteral("Name")));
    EXPECT_EQ(visibleField(QStringLiteral("Name"))->text(), QStringLiteral("Aarav Sharma"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Update Profile")));
    ASSERT_TRUE(waitForText(QStringLiteral("Save Changes")));
    QLineEdit* name = visibleField(QStringLiteral("Name"));
    ASSERT_TRUE(name && name->isEnabled());
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Aarav K. Sharma"));
    screenshot(QStringLiteral("24-profile-form"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save Changes")));
    const bool home = waitForText(QStringLiteral("Profile updated successfully"));
    screenshot(QStringLiteral("25-profile-updated-home"));
    ASSERT_TRUE(home) << "the update did not land on Home";

    ASSERT_TRUE(openFromDrawer(QStringLiteral("Settings")));
    const bool reopened = ts::waitFor(
        [&] {
            const QLineEdit* shown = visibleField(QStringLiteral("Name"));
            return shown && shown->text() == u"Aarav K. Sharma";
        },
        kStartTimeout);
    // The page transition runs on; the screenshot shows where it ends.
    (void)waitForText(QStringLiteral("Update Profile"));
    screenshot(QStringLiteral("26-settings-reopened"));
    EXPECT_TRUE(reopened) << "the reopened settings do not show the new name";
}

} // namespace
