/*
 * Follows the sign-in path from the entry form through the login options and the code page to the
 * sign-up form, against a scripted server. A test sets the replies first, then types and taps, and
 * reads the outcome from the names of the routes on the navigator, the snack bar and the recorded
 * requests. Because pages open in answer to replies, the stack is checked twice with a pause
 * between, which exposes a page opened a second time. The sign-up tests also need the provisional
 * user that their fixture stores before the form is built.
 */
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/screens/onboarding/onboarding_parts.h"
#include "app/screens/opening/new_login_opening.h"
#include "app/screens/opening/opening.h"
#include "app/screens/otp/otp_authentication.h"
#include "app/screens/sign_up/otp_sign_up.h"
#include "app/storage/local_repo.h"
#include "app/ui/pin_code_field.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

const QString kEntryHint = QStringLiteral("Enter email or number");

// The status in this body belongs to the API's own envelope. The HTTP status is a separate
// argument of FakeReply::json, so a test of a failing server sets both.
FakeReply sent(const char* message = "OTP sent")
{
    return FakeReply::json({{"status", 200}, {"message", message}, {"data", nullptr}});
}

// The answer of the user check is the plain boolean in "data": true leads to the choice of login
// method, false straight to sending a code.
FakeReply exists(bool known)
{
    return FakeReply::json({{"status", 200}, {"message", ""}, {"data", known}});
}

class SignInScreensTest : public fixture::AppRootTest {
protected:
    // Lists the object names of the route contents from the bottom of the stack to the top. The
    // expected lists in the tests therefore end with the visible page.
    [[nodiscard]] QStringList stack() const
    {
        QStringList names;
        for (const tk::Route* route : m_navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    // Being right once is not enough: a duplicate page could still be on its way. After the match
    // it lets 100 ms pass and compares again, so [Opening, OtpAuthentication] followed by a second
    // OtpAuthentication fails.
    [[nodiscard]] bool stackIs(const QStringList& expected) const
    {
        const bool reached = ts::waitFor([&] { return stack() == expected; });
        // Nothing more arrives after a short while.
        (void)ts::waitFor([] { return false; }, 100ms);
        return reached && stack() == expected;
    }

    // Returns an empty string when no snack bar is up, which lets tests use isEmpty() to check
    // that nothing was said.
    [[nodiscard]] QString message() const
    {
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(m_navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    // Clears what is shown so that a later message() cannot match an old text. Hiding one message
    // may bring up the next, hence the loop; the limit of eight keeps it from running forever.
    void dismissMessages() const
    {
        tk::Messenger& messenger = tk::Messenger::of(m_navigator);
        for (int shown = 0; shown < 8 && messenger.currentSnackBar(); ++shown)
            messenger.hideCurrentSnackBar();
    }

    // Counts over the whole test and matches the path alone, as queries are looked up separately
    // through queryValue.
    [[nodiscard]] qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
                             [&path](const ts::RecordedRequest& request) { return request.path == path; });
    }

    // Types through key events, so the field handles the text as it does a user's input. The old
    // content is cleared first, and an empty text leaves the field empty.
    void typeEntry(const QString& text) const
    {
        auto* field = window()->findChild<QWidget*>(QStringLiteral("loginEntryField"))->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Looks for the named row first and then for the line edit in it. It gives null while the row
    // is missing, so callers wait until the form is shown before they use the result.
    [[nodiscard]] QLineEdit* field(const QString& name) const
    {
        QWidget* row = window()->findChild<QWidget*>(name);
        return row ? row->findChild<QLineEdit*>() : nullptr;
    }

    void popTop() const { m_navigator->pop(); }
};

TEST_F(SignInScreensTest, NextRefusesTextThatIsNeitherAPhoneNumberNorAnEmailAddress)
{
    start(new Opening);
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    EXPECT_TRUE(ts::findWidget<QLineEdit>(window(), kEntryHint)) << "this flavor signs up by e-mail too";
    // Nothing at all, letters without an address, and a number of five digits: each has to be
    // refused.
    for (const QString& typed : {QString(), QStringLiteral("abc"), QStringLiteral("12345")}) {
        SCOPED_TRACE(typed.toStdString());
        // The same text is expected in each round, so the previous message must go first or it
        // would satisfy the check by itself.
        dismissMessages();
        typeEntry(typed);
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
        EXPECT_EQ(message(), QStringLiteral("Enter a valid email / phone number"));
    }
    // The refusal happens in the form; the server is not asked about such an entry.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/get/check_user_exist")), 0);
}

// A welcome design's "Register" hands the screen a header in place of
// "Login to continue" and a note below the field, through the registry.
TEST_F(SignInScreensTest, TheRegisteredScreenShowsTheHeaderAndNoteItIsHanded)
{
    // Wraps a text in a function that builds a new label when the screen asks for it. The pointer
    // can be captured because the literals passed here live as long as the program.
    const auto label = [](const char* text) {
        return OpeningView([text] { return new QLabel(QString::fromUtf8(text)); });
    };
    start(ScreenFactories::shared().make(
        {ScreenId::Opening, {QVariant::fromValue(label("Sign Up")), QVariant::fromValue(label("A note below"))}}));
    ASSERT_TRUE(shows(QStringLiteral("Sign Up")));
    EXPECT_TRUE(shows(QStringLiteral("A note below")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Login to continue")));
}

TEST_F(SignInScreensTest, ANewUserGetsTheCodeSentToTheTypedEmailAndOneCodePage)
{
    // With an unknown user the code is requested at once, so the options page must not appear in
    // the stack.
    server.on("GET", "/api/get/check_user_exist", exists(false));
    server.on("GET", "/api/get/sendotp", sent());
    start(new Opening);
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    typeEntry(QStringLiteral("new.student@example.com"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    ASSERT_TRUE(stackIs({QStringLiteral("Opening"), QStringLiteral("OtpAuthentication")}))
        << stack().join(u' ').toStdString();
    EXPECT_TRUE(shows(QStringLiteral("OTP has been successfully sent to new.student@example.com")));
    const auto request = std::find_if(server.requests().cbegin(), server.requests().cend(),
                                      [](const ts::RecordedRequest& r) { return r.path == u"/api/get/sendotp"; });
    ASSERT_NE(request, server.requests().cend());
    // The request uses the "phone" parameter for an e-mail address as well.
    EXPECT_EQ(request->queryValue(u"phone"), QStringLiteral("new.student@example.com"));

    // A resumed app on a page above the form opens nothing more.
    tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationInactive);
    // Going from inactive to active imitates the user coming back to the app. The form lies below
    // the code page at this moment, so it must report that it may not navigate.
    tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationActive);
    EXPECT_FALSE(window()->findChild<NewLoginOpening*>()->canNavigate());
}

TEST_F(SignInScreensTest, AnExistingUserChoosesOtpAndEachRequestOpensOneCodePage)
{
    // A known user gets the options page first, and the code is not requested until "OTP" is
    // chosen there.
    server.on("GET", "/api/get/check_user_exist", exists(true));
    server.on("GET", "/api/get/sendotp", sent());
    start(new Opening);
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    typeEntry(QStringLiteral("9876543210"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    ASSERT_TRUE(stackIs({QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen")}));
    EXPECT_TRUE(shows(QStringLiteral("Login via:")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Password")));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("OTP")));
    ASSERT_TRUE(
        stackIs({QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen"), QStringLiteral("OtpAuthentication")}))
        << "the entry form opened no second code page: " << stack().join(u' ').toStdString();

    // Back on the options, "OTP" again opens the code page again, once.
    popTop();
    // Waits until the code page is gone before tapping again. The tap that follows must open one
    // more page, which shows that the first visit left nothing behind that blocks it.
    ASSERT_TRUE(stackIs({QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen")}));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("OTP")));
    ASSERT_TRUE(stackIs(
        {QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen"), QStringLiteral("OtpAuthentication")}));

    // Back on the form, "Next" checks again and opens the options again.
    popTop();
    popTop();
    ASSERT_TRUE(stackIs({QStringLiteral("Opening")}));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    ASSERT_TRUE(stackIs({QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen")}));
    // One check for each of the two taps on "Next"; choosing "OTP" twice in between added none.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/get/check_user_exist")), 2);

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Password")));
    ASSERT_TRUE(stackIs({QStringLiteral("Opening"), QStringLiteral("LoginOptionsScreen"), QStringLiteral("Login")}));
}

TEST_F(SignInScreensTest, AFailedCheckOrCodeRequestShowsItsTextAndNextWorksAgain)
{
    server.on("GET", "/api/get/check_user_exist", FakeReply::json({{"status", 500}, {"message", "Server down"}}, 500));
    start(new Opening);
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    typeEntry(QStringLiteral("9876543210"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("Server down"); })) << "not silent";
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});

    dismissMessages();
    // Sets a new reply for the same path, so the second "Next" gets past the user check and fails
    // at the code request instead.
    server.on("GET", "/api/get/check_user_exist", exists(false));
    server.on("GET", "/api/get/sendotp", FakeReply::drop());
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    // Waits for the request before looking at the message, so the text that appears can be put
    // down to the code request. Its wording is left open, as a lost connection gives no text from
    // the server.
    ASSERT_TRUE(ts::waitFor([this] { return requestsTo(QStringLiteral("/api/get/sendotp")) > 0; }));
    ASSERT_TRUE(ts::waitFor([this] { return !message().isEmpty(); })) << "the code request's failure shows";
    EXPECT_TRUE(stackIs({QStringLiteral("Opening")}));
    // The failed check and the repeated one make two, which shows that the first failure did not
    // leave the button blocked.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/get/check_user_exist")), 2);
}

TEST_F(SignInScreensTest, TheCountdownOffersTheResendAfterSixtyOneSeconds)
{
    server.on("POST", "/api/post/resend_otp_with_call", sent("OTP sent again"));
    start(new OtpAuthentication(QStringLiteral("9876543210"), false));
    // The full minute is written as 00:60 and not as 01:00.
    ASSERT_TRUE(shows(QStringLiteral("00:60")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Resend OTP")));
    clock.advance(1s);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("00:59")));
    // One second and then 59 bring the display from 00:60 to 00:00. The resend is still hidden at
    // zero and appears with the next tick, 61 seconds after the start.
    clock.advance(59s);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("00:00")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Didn't receive the OTP?")));
    clock.advance(1s);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Didn't receive the OTP?")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Resend OTP")));

    // The tap sets the display back to 00:60 at once, while the resend text stays until the tick
    // that shows 00:59.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Resend OTP")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("00:60")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Resend OTP"))) << "until the next tick";
    clock.advance(1s);
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Resend OTP")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("00:59")));
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("OTP sent again"); }));
    const ts::RecordedRequest resend = server.requests().constLast();
    EXPECT_EQ(resend.formValue(u"mobile"), QStringLiteral("9876543210"));
    EXPECT_EQ(resend.formValue(u"type"), QStringLiteral("text"));

    dismissMessages();
    // Shows that the countdown is still running before the page is left. Without this, finding no
    // timer afterwards would prove nothing.
    ASSERT_EQ(clock.pendingTimersDueWithin(1s), 1);
    m_navigator->pop();
    EXPECT_TRUE(ts::waitFor([this] { return clock.pendingTimersDueWithin(1s) == 0; })) << "leaving stops the countdown";
}

TEST_F(SignInScreensTest, OnlyFourDigitsAreSentAndARefusedCodeStaysInTheBoxes)
{
    server.on("GET", "/api/get/otpverify",
              FakeReply::json({{"status", 400}, {"message", "Invalid OTP"}, {"data", nullptr}, {"user", nullptr}}));
    // With true as the second argument the page says at once that the code was sent, and the
    // verification below carries log_in as its auth_type.
    start(new OtpAuthentication(QStringLiteral("9876543210"), true));
    ASSERT_TRUE(shows(QStringLiteral("OTP has been successfully sent to 9876543210")));
    auto* pin = window()->findChild<PinCodeField*>();
    // One digit short: the tap sends no request and shows no message, and the 100 ms wait gives
    // either a chance to appear.
    pin->setText(QStringLiteral("123"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(requestsTo(QStringLiteral("/api/get/otpverify")), 0);
    EXPECT_TRUE(message().isEmpty()) << "three digits: no message either";

    pin->setText(QStringLiteral("1234"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("Invalid OTP"); }));
    const ts::RecordedRequest verify = server.requests().constLast();
    EXPECT_EQ(verify.queryValue(u"otp"), QStringLiteral("1234"));
    EXPECT_EQ(verify.queryValue(u"auth_type"), QStringLiteral("log_in"));
    // The refused code stays in the boxes, so the user can correct it without typing all four
    // digits again.
    EXPECT_EQ(pin->text(), QStringLiteral("1234"));
}

// Adds what the sign-up form expects to find in storage, the provisional user, and helpers to fill
// the form and save it.
class OtpSignUpTest : public SignInScreensTest {
protected:
    void SetUp() override
    {
        SignInScreensTest::SetUp();
        // The provisional user a correct code left behind.
        (void)LocalRepo().setUserIdForIncompleteUser(OtpSignInUserModel::fromJson(samples::otpUserJson()));
    }

    // Sets the text directly instead of typing it. The form must be on screen, as the named row is
    // used without a check.
    void fill(const char* name, const QString& text) const { field(QString::fromLatin1(name))->setText(text); }

    // Old messages are cleared before the tap, so a message() read afterwards comes from this
    // save.
    void save()
    {
        dismissMessages();
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save")));
    }
};

TEST_F(OtpSignUpTest, ThePhoneTheCodeWentToIsLockedAndEachCheckShowsItsText)
{
    start(new OtpSignUp(QStringLiteral("9000000001")));
    ASSERT_TRUE(shows(QStringLiteral("Select State")));
    // The page is given the phone number the code went to. That field is filled and locked, while
    // the e-mail address is still to be entered.
    EXPECT_EQ(field(QStringLiteral("signUpPhoneField"))->text(), QStringLiteral("9000000001"));
    EXPECT_FALSE(field(QStringLiteral("signUpPhoneField"))->isEnabled());
    EXPECT_TRUE(field(QStringLiteral("signUpEmailField"))->isEnabled());
    EXPECT_EQ(window()->findChild<QComboBox*>()->count(), 38);

    // The checks run in a fixed order, terms, name, password and state, and stop at the first
    // failure. Each step below mends just the reported one to reach the next: five characters fail
    // the password rule, six pass it.
    save();
    EXPECT_EQ(message(), QStringLiteral("Agree the Terms and Conditions to proceed.")) << "before any field check";
    window()->findChild<QCheckBox*>(QStringLiteral("termsCheckBox"))->setChecked(true);
    save();
    EXPECT_EQ(message(), QStringLiteral("Invalid Name"));
    fill("signUpNameField", QStringLiteral("Asha"));
    fill("signUpEmailField", QStringLiteral("asha@example.com"));
    fill("signUpPasswordField", QStringLiteral("12345"));
    save();
    EXPECT_EQ(message(), QStringLiteral("Password must be at least 6 letter"));
    fill("signUpPasswordField", QStringLiteral("123456"));
    save();
    EXPECT_EQ(message(), QStringLiteral("Invalid State"));
    // None of the refused saves reached the server.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/post/update_profile")), 0);

    // Given an e-mail address instead, the form locks the e-mail field.
    OtpSignUp* email = new OtpSignUp(QStringLiteral("asha@example.com"));
    moveTo(m_navigator->currentRoute()->content(), email);
    ASSERT_TRUE(ts::waitFor([this] { return stack().size() == 2; }));
    ASSERT_TRUE(ts::waitFor([&] { return email->findChild<QWidget*>(QStringLiteral("signUpEmailField")); }));
    // Searches from the new form and not from the window, because the first form is still on the
    // stack with fields of the same names.
    QLineEdit* locked = email->findChild<QWidget*>(QStringLiteral("signUpEmailField"))->findChild<QLineEdit*>();
    EXPECT_EQ(locked->text(), QStringLiteral("asha@example.com"));
    EXPECT_FALSE(locked->isEnabled());
}

TEST_F(OtpSignUpTest, AFailedSaveKeepsEveryValueAndTheNextSaveOpensHome)
{
    server.on("POST", "/api/post/update_profile",
              FakeReply::json({{"status", 400}, {"message", "Email already registered"}}, 400));
    start(new OtpSignUp(QStringLiteral("9000000001")));
    ASSERT_TRUE(shows(QStringLiteral("Select State")));
    window()->findChild<QCheckBox*>(QStringLiteral("termsCheckBox"))->setChecked(true);
    fill("signUpNameField", QStringLiteral("Asha"));
    fill("signUpEmailField", QStringLiteral("asha@example.com"));
    fill("signUpPasswordField", QStringLiteral("secret"));
    auto* states = window()->findChild<QComboBox*>();
    states->setCurrentIndex(states->findText(QStringLiteral("Goa")));
    // QComboBox emits textActivated when a user picks an entry, not when the index is set from
    // code, so the signal is sent by hand to complete the choice.
    Q_EMIT states->textActivated(QStringLiteral("Goa"));
    save();
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("Email already registered"); }));
    // A refused save must not clear the form, the password included, since the second save sends
    // it without new input.
    EXPECT_EQ(field(QStringLiteral("signUpNameField"))->text(), QStringLiteral("Asha"));
    EXPECT_EQ(field(QStringLiteral("signUpPasswordField"))->text(), QStringLiteral("secret"));
    EXPECT_EQ(states->currentText(), QStringLiteral("Goa"));

    const ts::RecordedRequest sentForm = server.requests().constLast();
    // The user id is not typed anywhere in this test; SetUp stored the provisional user that the
    // form continues.
    EXPECT_EQ(sentForm.formValue(u"userid"), QStringLiteral("52"));
    EXPECT_EQ(sentForm.formValue(u"state"), QStringLiteral("Goa"));
    EXPECT_EQ(sentForm.formValue(u"phone"), QStringLiteral("9000000001"));
    // The field is missing from the request altogether, which differs from being sent with an
    // empty value.
    EXPECT_FALSE(sentForm.formValue(u"info_1")) << "blank extra fields are left out";

    server.on("POST", "/api/post/update_profile", sent("Profile updated"));
    // The button has to be enabled again after the failed request before the second save can be
    // tapped.
    ASSERT_TRUE(ts::waitFor([this] { return ts::findWidget<QWidget>(window(), QStringLiteral("Save"))->isEnabled(); }));
    save();
    // Home stands alone on the stack, so going back cannot return to the sign-up form.
    ASSERT_TRUE(stackIs({QStringLiteral("Home")})) << stack().join(u' ').toStdString();
    // The reply carries null as its data, so the stored name cannot have come from it.
    EXPECT_EQ(LocalRepo().getUserData()->name, QStringLiteral("Asha"));
}

} // namespace
