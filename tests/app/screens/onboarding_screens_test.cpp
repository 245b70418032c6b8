/*
 * Checks the welcome designs shown before sign-in and the age question shown after it. Buttons are
 * tapped on real widgets, and where they lead is read from the recorded screen requests, with the
 * id and arguments of each. The carousel runs on the fixture's clock, so its steps are advanced by
 * hand. The disclaimer tests add a stored user and a page below the question, then look at both
 * the requests and the storage to tell a logout from a move to the home screen.
 */
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/onboarding/client_welcome_screens.h"
#include "app/screens/onboarding/hobvarin_login_onboarding.h"
#include "app/screens/onboarding/onboarding_parts.h"
#include "app/screens/onboarding/wendlecrow_login_disclaimer_screen.h"
#include "app/storage/local_repo.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

namespace {

using namespace std::chrono_literals;

class OnboardingScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        addClientWelcomeScreens(ScreenFactories::shared());
    }

    // The requests for `id` recorded so far.
    qsizetype requestsFor(ScreenId id) const { return std::ranges::count(recorded.requests(), id, &ScreenRequest::id); }

    // Collects the requests of the whole test. Tests that start several screens must therefore
    // compare with an earlier count or look at the last entry.
    fixture::RecordedScreens recorded;
};

TEST_F(OnboardingScreensTest, TheCarouselStepsEveryThreeSecondsAndStopsWhenLeft)
{
    auto* carousel = new HobvarinLoginOnboarding;
    start(carousel);
    ASSERT_TRUE(shows(QStringLiteral("NEET, JEE & Other Competitive Exams, All Covered")));
    // The carousel starts at index 0 and has three pages, so four steps give 1, 2, 0 and 1. The
    // third step shows the wrap to the start.
    const int expected[] = {1, 2, 0, 1};
    for (int index : expected) {
        clock.advance(std::chrono::milliseconds(HobvarinLoginOnboarding::kStepMs));
        EXPECT_EQ(carousel->currentIndex(), index);
    }
    EXPECT_TRUE(shows(QStringLiteral("Learn Smarter.Practice Better.Succeed Faster.")));

    // Gone: its next step is cancelled and none is scheduled again.
    const int pending = clock.pendingTimers();
    {
        // The carousel on screen keeps its own timer, so counts are compared with the value
        // before. The second one adds exactly one timer, and leaving the block must take it away
        // again.
        HobvarinLoginOnboarding left;
        EXPECT_EQ(clock.pendingTimers(), pending + 1);
    }
    EXPECT_EQ(clock.pendingTimers(), pending);
}

TEST_F(OnboardingScreensTest, RegisterOpensTheOpeningScreenWithTheSignUpHeaderAndNote)
{
    start(new HobvarinLoginOnboarding);
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Register")));
    ASSERT_EQ(requestsFor(ScreenId::Opening), 1);
    const ScreenRequest opening = recorded.requests().back();
    ASSERT_EQ(opening.arguments.size(), 2);
    // The arguments carry functions that build a widget, not widgets: first the header, then the
    // note. The caller owns what they return, so the note goes into a unique_ptr, while the header
    // below is handed to a route.
    const std::unique_ptr<QWidget> note(opening.arguments[1].value<OpeningView>()());
    EXPECT_TRUE(ts::showsText(note.get(), QStringLiteral("*We'll send you a secure OTP to verify your identity.")));

    // " Login" on the header replaces that opening screen by the plain one.
    auto* header = opening.arguments[0].value<OpeningView>()();
    EXPECT_TRUE(ts::showsText(header, QStringLiteral("Sign Up")));
    (void)m_navigator->push(tk::pageRoute(header));
    ASSERT_TRUE(ts::waitFor([&] { return header->isVisible(); }));
    // Counted with the header's route on top. Replacing that route leaves the number as it was,
    // while a plain push would leave one more.
    const qsizetype routes = m_navigator->routes().size();
    auto* login = header->findChild<QLabel*>(QStringLiteral("signUpLogin"));
    ASSERT_TRUE(login);
    EXPECT_TRUE(ts::showsText(login, QStringLiteral("Already have an account? Login")));
    // Emits the label's signal directly, as the link is a part of the text and not a widget that
    // can be clicked.
    Q_EMIT login->linkActivated(QStringLiteral("login"));
    EXPECT_EQ(requestsFor(ScreenId::Opening), 2);
    EXPECT_TRUE(recorded.requests().back().arguments.isEmpty());
    EXPECT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == std::size_t(routes); }));
}

TEST_F(OnboardingScreensTest, TheDesignsLeadToTheOpeningScreen)
{
    // Each row names a design, the arguments it is made with and the button to press. Two of the
    // designs take a colour.
    const struct {
        ScreenRequest design;
        const char* button;
    } cases[] = {
        {{ScreenId::HobvarinLoginOnboarding, {}}, "Login"},
        {{ScreenId::CorvandelLoginOnboarding, {}}, "Get Started"},
        {{ScreenId::QuillomarStyleOpening, {QVariant::fromValue(tk::Color(0xFF000000))}}, "Sign Up"},
        {{ScreenId::MirrowbyStyleOpening, {QVariant::fromValue(tk::Color(0xFFD12C29))}}, "Login"},
        {{ScreenId::CaddowmereOnboardingScreen, {}}, "Get Started"},
        {{ScreenId::OrlenbyWelcomeScreen, {}}, "Get Started"},
        {{ScreenId::WendlecrowWelcomeScreen, {}}, "Get Started"},
    };
    addClientWelcomeScreens(ScreenFactories::shared());
    for (const auto& c : cases) {
        SCOPED_TRACE(screenName(c.design.id).toStdString());
        start(ScreenFactories::shared().make(c.design));
        ASSERT_TRUE(ts::waitFor([&] { return ts::findWidget<QWidget>(window(), QString::fromUtf8(c.button)); }));
        // Requests from earlier rows are still recorded, so each tap is measured against the count
        // just before it.
        const qsizetype before = requestsFor(ScreenId::Opening);
        ASSERT_TRUE(ts::clickText(window(), QString::fromUtf8(c.button)));
        EXPECT_EQ(requestsFor(ScreenId::Opening), before + 1);
        // An opening request without arguments means the plain sign-in form, with no header or
        // note of its own.
        EXPECT_TRUE(recorded.requests().back().arguments.isEmpty());
    }
}

TEST_F(OnboardingScreensTest, CorvandelCapsItsButtonAndMirrowbyDrawsTheBorderInTheTextColour)
{
    addClientWelcomeScreens(ScreenFactories::shared());
    start(new CorvandelLoginOnboarding);
    auto* getStarted = window()->findChild<QWidget*>(QStringLiteral("getStarted"));
    ASSERT_TRUE(ts::waitFor([&] { return getStarted->isVisible(); }));
    // Makes sure the window is wide; in a narrow one the button's width would say nothing about
    // the cap.
    EXPECT_GT(window()->width(), 500);
    EXPECT_EQ(getStarted->width(), CorvandelLoginOnboarding::kMaxButtonWidth);

    const tk::Color red(0xFFD12C29);
    start(new MirrowbyStyleOpening(red, std::nullopt, std::nullopt));
    auto* signUp = window()->findChild<QWidget*>(QStringLiteral("signUpButton"));
    ASSERT_TRUE(ts::waitFor([&] { return signUp->isVisible(); }));
    // The samples are taken at half height, away from the corners. The pixel at x = 0 lies on the
    // border line and must be D1 2C 29, the colour part of 0xFFD12C29; x = 6 is already inside it.
    const QImage drawn = signUp->grab().toImage();
    const int middle = drawn.height() / 2;
    EXPECT_EQ(drawn.pixelColor(0, middle).rgb(), QColor(0xD1, 0x2C, 0x29).rgb());
    // Inside the line there is no fill: what is behind shows through.
    EXPECT_EQ(drawn.pixelColor(6, middle).rgb(), signUp->palette().color(QPalette::Window).rgb());
}

// Starts each test with the age question open over an empty page, which leaves a route to return
// to when the question is popped. A failed assertion in SetUp keeps the test body from running.
class DisclaimerTest : public OnboardingScreensTest {
protected:
    void SetUp() override
    {
        OnboardingScreensTest::SetUp();
        (void)LocalRepo().setUserData(SignInData{.userid = QStringLiteral("41"), .token = QStringLiteral("t")});
        start(new QWidget);
        (void)m_navigator->push(tk::pageRoute(new WendlecrowLoginDisclaimerScreen));
        ASSERT_TRUE(shows(QStringLiteral("Are you at least 18 years old? This app may contain mature content")));
        ASSERT_TRUE(shows(QStringLiteral("By clicking Yes you declare that you are \n18 years or above.")));
    }

    // Logged out: the welcome screen shown and the user gone.
    [[nodiscard]] bool loggedOut() const
    {
        // Both conditions are polled together, so it does not matter whether the request or the
        // clearing of the user comes first.
        return ts::waitFor([&] { return requestsFor(ScreenId::Opening) > 0 && !LocalRepo().getUserData(); });
    }
};

TEST_F(DisclaimerTest, NoLogsOutOnceAndTheClosingThatFollowsStartsNoOther)
{
    // The pointer turns null if the route has already deleted the page. The delete further down
    // then does nothing instead of deleting it twice.
    const QPointer<WendlecrowLoginDisclaimerScreen> disclaimer =
        window()->findChild<WendlecrowLoginDisclaimerScreen*>();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("No")));
    ASSERT_TRUE(loggedOut());
    // The sign-out cleared the stack; the page goes as its route is disposed.
    delete disclaimer.data();
    (void)ts::waitFor([] { return false; }, 300ms);
    // The wait before this never succeeds, so it runs for its full 300 ms and gives a second
    // logout, started by the closing page, time to show up.
    EXPECT_EQ(requestsFor(ScreenId::Opening), 1);
}

TEST_F(DisclaimerTest, GoingBackWithoutYesLogsOut)
{
    // Leaves the page without an answer, which has to count as a refusal.
    m_navigator->pop();
    EXPECT_TRUE(loggedOut());
    (void)ts::waitFor([] { return false; }, 300ms);
    EXPECT_EQ(requestsFor(ScreenId::Opening), 1);
}

TEST_F(DisclaimerTest, YesGoesHomeAndStaysSignedIn)
{
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Yes")));
    EXPECT_EQ(requestsFor(ScreenId::Home), 1);
    (void)ts::waitFor([] { return false; }, 300ms);
    // Leaving by "Yes" closes the question too, so this makes sure that closing does not log out
    // after an answer was given.
    EXPECT_EQ(requestsFor(ScreenId::Opening), 0);
    EXPECT_TRUE(LocalRepo().getUserData());
}

} // namespace
