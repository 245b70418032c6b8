#include "app/blocs/authentication/authentication_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/login/login.h"
#include "app/screens/reset_password/reset_password.h"
#include "app/storage/local_repo.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"

#include <QLineEdit>

#include <vector>

namespace {

using ts::FakeReply;

const QString kLoginIdHint = QStringLiteral("Enter Full Name / Phone Number");
const QString kPasswordHint = QStringLiteral("Enter Password");

tk::Json loginReply()
{
    return {{"status", 200}, {"message", "Login successful"}, {"data", samples::signInDataJson()}};
}

FakeReply envelope()
{
    return FakeReply::json({{"status", 200}, {"message", "done"}});
}

class LoginTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("POST", "/api/post/userLogin", FakeReply::json(loginReply()));
    }

    // The page on top, by name, and every page below it.
    [[nodiscard]] QStringList stack() const
    {
        QStringList names;
        for (const tk::Route* route : m_navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    [[nodiscard]] QString message() const
    {
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(m_navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    // Snack bars queue; each check looks at the one its own step showed.
    void dismissMessages() const
    {
        tk::Messenger& messenger = tk::Messenger::of(m_navigator);
        for (int shown = 0; shown < 8 && messenger.currentSnackBar(); ++shown)
            messenger.hideCurrentSnackBar();
    }

    [[nodiscard]] QLineEdit* field(const QString& name) const
    {
        auto* edit = window()->findChild<QWidget*>(name)->findChild<QLineEdit*>();
        EXPECT_TRUE(edit) << name.toStdString();
        return edit;
    }

    void fill(const QString& name, const QString& text) const { field(name)->setText(text); }

    [[nodiscard]] qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
                             [&path](const ts::RecordedRequest& request) { return request.path == path; });
    }
};

TEST_F(LoginTest, InputFaultsAreRefusedWithTheirTextsAndSendNothing)
{
    start(new Login);
    struct Case {
        const char* loginId;
        const char* password;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"", "secret1", "Email cannot be empty"},
        {"   ", "secret1", "Email cannot be empty"},
        {"9876543210", "", "Password cannot be empty"},
        {"9876543210", "      ", "Password cannot be empty"},
        {"asha@example.com", "12345", "Password should be min of 6 characters"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        dismissMessages();
        fill(QStringLiteral("loginEmailField"), QString::fromUtf8(test.loginId));
        fill(QStringLiteral("loginPasswordField"), QString::fromUtf8(test.password));
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Login")));
        EXPECT_EQ(message(), QString::fromUtf8(test.message));
    }
    EXPECT_EQ(requestsTo(QStringLiteral("/api/post/userLogin")), 0);

    // Six characters as typed pass; the controller sends them trimmed.
    fill(QStringLiteral("loginEmailField"), QStringLiteral(" asha@example.com "));
    fill(QStringLiteral("loginPasswordField"), QStringLiteral("  abcd"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Login")));
    ASSERT_TRUE(ts::waitFor([this] { return requestsTo(QStringLiteral("/api/post/userLogin")) == 1; }));
    const ts::RecordedRequest sent = server.requests().constLast();
    EXPECT_EQ(sent.formValue(u"email"), QStringLiteral("asha@example.com"));
    EXPECT_EQ(sent.formValue(u"password"), QStringLiteral("abcd"));
}

TEST_F(LoginTest, APasswordLoginOpensHomeWithEveryEarlierPageRemoved)
{
    start(new QWidget);
    moveTo(m_navigator->currentRoute()->content(), new Login(QStringLiteral("asha@example.com")));
    ASSERT_TRUE(shows(QStringLiteral("Login to Continue")));
    EXPECT_FALSE(field(QStringLiteral("loginEmailField"))->isEnabled()) << "handed in, not editable";
    EXPECT_EQ(field(QStringLiteral("loginEmailField"))->text(), QStringLiteral("asha@example.com"));

    ASSERT_TRUE(ts::typeInto(window(), kPasswordHint, QStringLiteral("secret1")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Login")));
    ASSERT_TRUE(ts::waitFor([this] { return stack() == QStringList{QStringLiteral("Home")}; }))
        << stack().join(u' ').toStdString();
    EXPECT_TRUE(ts::waitFor([this] {
        return ts::findWidget(window(), QStringLiteral("Hello, "), ts::TextMatch::Contains);
    })) << "Home's dashboard greets the user";
    EXPECT_EQ(LocalRepo().getUserId(), QStringLiteral("41"));
}

TEST_F(LoginTest, AFailedLoginShowsItsTextAndLeavesTheFieldsForARetry)
{
    server.on("POST", "/api/post/userLogin",
              FakeReply::json({{"status", 400}, {"message", "Invalid email or password"}}, 400));
    start(new Login);
    fill(QStringLiteral("loginEmailField"), QStringLiteral("asha@example.com"));
    fill(QStringLiteral("loginPasswordField"), QStringLiteral("wrong-password"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Login")));
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("Invalid email or password"); }));
    EXPECT_EQ(field(QStringLiteral("loginPasswordField"))->text(), QStringLiteral("wrong-password"));
    EXPECT_TRUE(ts::findWidget<QWidget>(window(), QStringLiteral("Login"))->isEnabled());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Login")});
}

TEST_F(LoginTest, TheResetStepsLeadToPasswordChangedSuccessfullyBackOnTheLoginPage)
{
    server.on("GET", "/api/get/checkemailforresetpassword", envelope());
    server.on("POST", "/api/post/changepasswordwithotpv3", envelope());
    start(new Login);
    fill(QStringLiteral("loginEmailField"), QStringLiteral("asha@example.com"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Reset")));
    ASSERT_TRUE(shows(QStringLiteral("Reset Password")));

    fill(QStringLiteral("resetLoginIdField"), QStringLiteral("12345"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Send OTP")));
    EXPECT_EQ(message(), QStringLiteral("Enter a valid email / phone number"));
    dismissMessages();
    fill(QStringLiteral("resetLoginIdField"), QStringLiteral("asha@example.com"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Send OTP")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(QStringLiteral("resetOtpField")); }));
    EXPECT_EQ(stack().constLast(), QStringLiteral("ResetPassword")) << "the wait dialog closed";

    server.on("GET", "/api/get/otpverify", FakeReply::json({{"status", 400}, {"message", "Invalid OTP"}}, 400));
    dismissMessages();
    fill(QStringLiteral("resetOtpField"), QStringLiteral("123"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Verify OTP")));
    EXPECT_EQ(message(), QStringLiteral("Invalid OTP"));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/get/otpverify")), 0) << "three digits send nothing";
    dismissMessages();
    fill(QStringLiteral("resetOtpField"), QStringLiteral("0000"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Verify OTP")));
    ASSERT_TRUE(ts::waitFor([this] { return message() == QStringLiteral("Invalid OTP"); })) << "refused by the server";
    ASSERT_TRUE(ts::waitFor([this] { return requestsTo(QStringLiteral("/api/get/otpverify")) == 1; }));
    ASSERT_TRUE(ts::waitFor([this] { return stack().constLast() == QStringLiteral("ResetPassword"); }));
    EXPECT_TRUE(window()->findChild<QWidget*>(QStringLiteral("resetOtpField"))) << "still at the code";

    server.on("GET", "/api/get/otpverify", envelope());
    fill(QStringLiteral("resetOtpField"), QStringLiteral("1234"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Verify OTP")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(QStringLiteral("resetNewPasswordField")); }));

    dismissMessages();
    fill(QStringLiteral("resetNewPasswordField"), QStringLiteral("abc"));
    fill(QStringLiteral("resetConfirmationField"), QStringLiteral("abd"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Change Password")));
    EXPECT_EQ(message(), QStringLiteral("Invalid Data"));
    dismissMessages();
    fill(QStringLiteral("resetConfirmationField"), QStringLiteral("abc"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Change Password")));
    ASSERT_TRUE(ts::waitFor([this] { return stack() == QStringList{QStringLiteral("Login")}; }))
        << stack().join(u' ').toStdString();
    EXPECT_EQ(message(), QStringLiteral("Password Changed Successfully"));
    EXPECT_EQ(field(QStringLiteral("loginEmailField"))->text(), QStringLiteral("asha@example.com"));
    const ts::RecordedRequest change = server.requests().constLast();
    EXPECT_EQ(change.formValue(u"useremail"), QStringLiteral("asha@example.com"));
    EXPECT_EQ(change.formValue(u"otp"), QStringLiteral("1234"));
    EXPECT_EQ(change.formValue(u"newpassword"), QStringLiteral("abc"));
}

TEST_F(LoginTest, ReopenedAfterLeavingAtTheCodeStepTheResetPageShowsThatStep)
{
    server.on("GET", "/api/get/checkemailforresetpassword", envelope());
    start(new Login);
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Reset")));
    ASSERT_TRUE(shows(QStringLiteral("Reset Password")));
    fill(QStringLiteral("resetLoginIdField"), QStringLiteral("9876543210"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Send OTP")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(QStringLiteral("resetOtpField")); }));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([this] { return stack() == QStringList{QStringLiteral("Login")}; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Reset")));
    EXPECT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(QStringLiteral("resetOtpField")); }));
}

} // namespace
