#include "toolkit/navigation/navigator.h"

#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "tests/toolkit/runtime/route_recorder.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

QLabel* page(const char* text)
{
    return new QLabel(QString::fromUtf8(text));
}

// A page that counts how often it is painted.
class PaintCountingPage final : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

class NavigatorTest : public ::testing::Test {
protected:
    NavigatorTest() { navigator().addObserver(&recorder); }
    ~NavigatorTest() override { navigator().removeObserver(&recorder); }

    [[nodiscard]] tk::Navigator& navigator() const { return app.navigator(); }

    // Pushes pages named by `texts`, bottom first.
    void pushPages(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            navigator().push(tk::pageRoute(page(text)));
        recorder.clear();
    }

    [[nodiscard]] std::vector<QString> stack() const
    {
        std::vector<QString> texts;
        for (const tk::Route* route : navigator().routes())
            texts.push_back(ts::textsOf(route->content()).join(QLatin1Char(' ')));
        return texts;
    }

    ts::AppWindow app;
    ts::RouteRecorder recorder;
};

TEST_F(NavigatorTest, APushCompletesWithTheValueItWasPoppedWith)
{
    struct Case {
        const char* name;
        std::function<void(tk::Navigator&)> pop;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"a value", [](tk::Navigator& n) { n.pop(42); }, 42},
        {"no value", [](tk::Navigator& n) { n.pop(); }, std::nullopt},
        {"a value of another type", [](tk::Navigator& n) { n.pop(QStringLiteral("42")); }, std::nullopt},
    };
    pushPages({"Home"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::PushOutcome<int> outcome;
        (void)ts::awaitRoute(navigator().push<int>(tk::pageRoute(page("Picker"))), &outcome);
        EXPECT_FALSE(outcome.result);

        c.pop(navigator());

        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(*outcome.result, c.expected);
        EXPECT_EQ(stack(), std::vector<QString>{"Home"});
    }
}

TEST_F(NavigatorTest, ObserversHearEveryChangeOfTheStack)
{
    pushPages({"Splash"});
    ts::PushOutcome<int> replaced;
    (void)ts::awaitRoute(navigator().push<int>(tk::pageRoute(page("Login"))), &replaced);
    navigator().pushReplacement(tk::pageRoute(page("Home")), 7);
    navigator().push(tk::pageRoute(page("Course")));
    navigator().pop();
    navigator().pushAndRemoveUntil(tk::pageRoute(page("Welcome")), [](const tk::Route&) { return false; });

    EXPECT_EQ(recorder.events(),
              (Events{"push Login over Splash", "replace Login by Home", "push Course over Home", "pop Course to Home",
                      "push Welcome over Home", "remove Home above Splash", "remove Splash above nothing"}));
    EXPECT_EQ(stack(), std::vector<QString>{"Welcome"});
    ASSERT_TRUE(replaced.result);
    EXPECT_EQ(*replaced.result, 7);
}

TEST_F(NavigatorTest, PushAndRemoveUntilKeepsTheRoutesFromTheFirstKeptOneDown)
{
    pushPages({"Home", "List", "Details"});
    ts::PushOutcome<int> removed;
    (void)ts::awaitRoute(navigator().push<int>(tk::pageRoute(page("Payment"))), &removed);

    navigator().pushAndRemoveUntil(tk::pageRoute(page("Done")), [](const tk::Route& route) {
        return ts::textsOf(route.content()).contains(QStringLiteral("Home"));
    });

    EXPECT_EQ(stack(), (std::vector<QString>{"Home", "Done"}));
    ASSERT_TRUE(removed.result);
    EXPECT_EQ(*removed.result, std::nullopt);
}

TEST_F(NavigatorTest, RemoveRouteTakesOutARouteBelowTheTopAndPopsTheTop)
{
    pushPages({"Home", "Waiting"});
    ts::PushOutcome<int> removed;
    (void)ts::awaitRoute(navigator().push<int>(tk::pageRoute(page("Player"))), &removed);
    tk::Route* waiting = navigator().routes()[1];
    tk::Route* player = navigator().routes()[2];
    const QPointer<tk::Route> gone(waiting);

    navigator().removeRoute(waiting);
    EXPECT_EQ(stack(), (std::vector<QString>{"Home", "Player"}));
    EXPECT_TRUE(player->isCurrent());
    EXPECT_TRUE(ts::waitFor([&] { return !gone; })) << "the removed route is deleted";
    navigator().removeRoute(waiting);
    EXPECT_EQ(stack(), (std::vector<QString>{"Home", "Player"})) << "a route no longer there is left alone";

    navigator().removeRoute(player);
    EXPECT_EQ(stack(), std::vector<QString>{"Home"});
    ASSERT_TRUE(removed.result);
}

// The desktop's ways of asking to go back.
struct BackGesture {
    const char* name;
    void (*act)(QWidget*);
};
const BackGesture kBackGestures[] = {
    {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
    {"Alt+Left", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier); }},
    {"mouse back button", [](QWidget* w) { QTest::mouseClick(w, Qt::BackButton); }},
};

TEST_F(NavigatorTest, BackKeysAndTheMouseBackButtonPopTheCurrentRoute)
{
    for (const BackGesture& c : kBackGestures) {
        SCOPED_TRACE(c.name);
        pushPages({"Home", "Details"});
        c.act(navigator().currentRoute()->content());
        EXPECT_EQ(stack(), std::vector<QString>{"Home"});

        // The only route stays.
        c.act(navigator().currentRoute()->content());
        EXPECT_EQ(stack(), std::vector<QString>{"Home"});

        // A web page that keeps the keyboard leaves them to the window.
        pushPages({"Details"});
        c.act(navigator().window());
        EXPECT_EQ(stack(), std::vector<QString>{"Home"});
        navigator().pop();
    }
}

TEST_F(NavigatorTest, WillPopHooksMayRefuseOrPopThemselves)
{
    struct Case {
        const char* name;
        bool allow;
        bool popsItself;
        bool expectedHandled;
        std::vector<QString> expected;
    };
    const Case cases[] = {
        {"allows", true, false, true, {"Home"}},
        {"refuses", false, false, true, {"Home", "Test"}},
        {"pops after its own work and refuses", false, true, true, {"Home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushPages({"Home", "Test"});
        int asked = 0;
        tk::Navigator* nav = &navigator();
        new tk::WillPopScope(navigator().currentRoute()->content(), [&asked, nav, c]() -> QCoro::Task<bool> {
            ++asked;
            if (c.popsItself)
                nav->pop();
            co_return c.allow;
        });

        std::optional<bool> handled;
        [](tk::Navigator* n, std::optional<bool>* out) -> QCoro::Task<> { *out = co_await n->maybePop(); }(nav,
                                                                                                           &handled);

        EXPECT_EQ(asked, 1);
        EXPECT_EQ(handled, c.expectedHandled);
        EXPECT_EQ(stack(), c.expected);
        while (navigator().routes().size() > 0)
            navigator().pop();
    }
}

// The back keys and button ask the page's hook, as the app bar's back does:
// a hook that refuses keeps the page, one that allows lets it go; a dialog
// over the page closes first, without asking the page.
TEST_F(NavigatorTest, BackKeysAskThePagesHookAndCloseADialogOnTopFirst)
{
    for (const BackGesture& c : kBackGestures) {
        SCOPED_TRACE(c.name);
        pushPages({"Home", "Exam"});
        int asked = 0;
        bool allow = false;
        new tk::WillPopScope(navigator().currentRoute()->content(), [&asked, &allow]() -> QCoro::Task<bool> {
            ++asked;
            co_return allow;
        });
        tk::showDialog(&navigator(), page("Leave the exam?"), {.barrierDismissible = true});

        c.act(navigator().currentRoute()->content());
        EXPECT_EQ(stack(), (std::vector<QString>{"Home", "Exam"})) << "the dialog did not close first";
        EXPECT_EQ(asked, 0);

        c.act(navigator().currentRoute()->content());
        EXPECT_EQ(stack(), (std::vector<QString>{"Home", "Exam"})) << "the refusing hook was passed by";
        EXPECT_EQ(asked, 1);

        allow = true;
        c.act(navigator().currentRoute()->content());
        EXPECT_EQ(stack(), std::vector<QString>{"Home"});
        EXPECT_EQ(asked, 2);
        navigator().pop();
    }
}

TEST_F(NavigatorTest, MaybePopLeavesTheOnlyRoute)
{
    pushPages({"Home"});
    std::optional<bool> handled;
    [](tk::Navigator* n, std::optional<bool>* out) -> QCoro::Task<> { *out = co_await n->maybePop(); }(&navigator(),
                                                                                                       &handled);
    EXPECT_EQ(handled, false);
    EXPECT_EQ(stack(), std::vector<QString>{"Home"});
}

TEST_F(NavigatorTest, ACoveredPageIsHiddenButKeptAndADialogLeavesItVisible)
{
    pushPages({"Home"});
    const QPointer<QWidget> home = navigator().currentRoute()->content();
    tk::showDialog(&navigator(), page("Please wait..."), {.barrierDismissible = false});
    EXPECT_TRUE(home->isVisible());

    navigator().pop();
    navigator().push(tk::pageRoute(page("Details")));
    EXPECT_FALSE(home->isVisible());
    ASSERT_FALSE(home.isNull());

    navigator().pop();
    EXPECT_TRUE(home->isVisible());
}

// A dialog made with its field focused takes keys there at once, without a
// click into the field first.
TEST_F(NavigatorTest, ADialogKeepsTheFocusItsContentChoseWhenItWasMade)
{
    pushPages({"Home"});
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* content = new QWidget;
    auto* field = new QLineEdit(content);
    new QPushButton(QStringLiteral("Save"), content);
    field->setFocus();
    tk::showDialog(&navigator(), content, {.barrierDismissible = true});

    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(field->text(), QStringLiteral("42"));
    navigator().pop();
}

// A page that goes back on top gets the focus it had when it was covered,
// so typing goes on where it was left.
TEST_F(NavigatorTest, AnUncoveredPageGetsBackTheFocusItHadWhenCovered)
{
    pushPages({"Home"});
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* content = new QWidget;
    auto* field = new QLineEdit(content);
    navigator().push(tk::pageRoute(content));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    pushPages({"Code"});
    EXPECT_NE(QApplication::focusWidget(), field);
    navigator().pop();
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(NavigatorTest, SubscribedScreensHearWhenAPageCoversOrUncoversThem)
{
    tk::RouteObserver observer;
    navigator().addObserver(&observer);
    auto* home = page("Home");
    std::vector<std::string> heard;
    // Subscribed before being pushed, as a screen does from its constructor.
    const tk::Subscription subscription = observer.subscribe(
        home, {[&heard] { heard.push_back("push next"); }, [&heard] { heard.push_back("pop next"); }});
    navigator().push(tk::pageRoute(home));

    navigator().push(tk::pageRoute(page("Details")));
    navigator().push(tk::pageRoute(page("More")));
    navigator().pop();
    navigator().pop();
    tk::showDialog(&navigator(), page("Sure?"));
    navigator().pop();

    EXPECT_EQ(heard, (std::vector<std::string>{"push next", "pop next"}));
    navigator().removeObserver(&observer);
}

TEST_F(NavigatorTest, APageSlidesUpAndBackDownOnTheToolkitClock)
{
    ts::FakeClock clock;
    tk::setAnimationsEnabled(true);
    pushPages({"Home"});
    const QPointer<QWidget> home = navigator().currentRoute()->content();
    navigator().push(tk::pageRoute(page("Details")));
    auto* details = qobject_cast<tk::PageRoute*>(navigator().currentRoute());
    ASSERT_NE(details, nullptr);
    const int height = navigator().height();

    EXPECT_EQ(details->y(), height);
    clock.advance(150ms);
    EXPECT_GT(details->y(), 0);
    EXPECT_LT(details->y(), height / 2) << "the ease curve is past halfway at half time";
    EXPECT_TRUE(home->isVisible());
    clock.advance(150ms);
    EXPECT_EQ(details->y(), 0);
    EXPECT_FALSE(home->isVisible());

    const QPointer<tk::Route> leaving = details;
    navigator().pop();
    EXPECT_TRUE(home->isVisible());
    clock.advance(150ms);
    // The same curve run backwards: at half time the page is still nearer
    // its place than the bottom edge.
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_GT(leaving->y(), 0);
    EXPECT_LT(leaving->y(), height / 2);
    clock.advance(150ms);
    EXPECT_FALSE(leaving->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(leaving.isNull());
}

// Pushing a page or moving the focus to it repaints nothing of the page it
// will cover: that page is painted again only once the new one moves in.
TEST_F(NavigatorTest, APushRepaintsTheCoveredPageOnlyOnceTheNewPageMoves)
{
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    ts::FakeClock clock;
    tk::setAnimationsEnabled(true);
    auto* home = new PaintCountingPage(QStringLiteral("Home"));
    navigator().push(tk::pageRoute(home));
    clock.advance(300ms);
    ASSERT_TRUE(ts::waitFor([home] { return home->paints > 0; }));
    const int paintsBefore = home->paints;

    navigator().push(tk::pageRoute(page("Details")));
    // Each pass delivers what the one before posted, the repaint last.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    EXPECT_EQ(home->paints, paintsBefore);

    clock.advance(16ms);
    EXPECT_TRUE(ts::waitFor([home, paintsBefore] { return home->paints > paintsBefore; }));
}

TEST_F(NavigatorTest, TheRootKeyReachesTheScreenOnTop)
{
    EXPECT_EQ(tk::rootNavigatorKey().currentState(), &navigator());
    EXPECT_EQ(tk::rootNavigatorKey().currentContext(), &navigator());
    pushPages({"Home", "Details"});
    EXPECT_EQ(tk::rootNavigatorKey().currentContext(), navigator().currentRoute()->content());

    QWidget screenBeingMade;
    EXPECT_EQ(tk::Navigator::maybeOf(&screenBeingMade), &navigator());
    EXPECT_THROW(tk::Navigator second(nullptr), std::logic_error);
}

// What a page being destroyed with its navigator would find: the
// navigator's own part is gone by then.
class NavigatorFoundOnDestruction final : public QLabel {
public:
    NavigatorFoundOnDestruction(tk::Navigator** throughKey, tk::Navigator** above)
        : m_throughKey(throughKey), m_above(above)
    {}
    ~NavigatorFoundOnDestruction() override
    {
        *m_throughKey = tk::rootNavigatorKey().currentState();
        *m_above = tk::Navigator::maybeOf(this);
    }
    Q_DISABLE_COPY_MOVE(NavigatorFoundOnDestruction)

private:
    tk::Navigator** m_throughKey;
    tk::Navigator** m_above;
};

TEST(Navigator, APageDestroyedWithItsNavigatorFindsNone)
{
    auto app = std::make_unique<ts::AppWindow>();
    tk::Navigator* dying = &app->navigator();
    tk::Navigator* throughKey = dying;
    tk::Navigator* above = dying;
    (void)app->navigator().push(tk::pageRoute(new NavigatorFoundOnDestruction(&throughKey, &above)));
    app.reset();
    EXPECT_EQ(throughKey, nullptr);
    EXPECT_EQ(above, nullptr);
    EXPECT_EQ(tk::rootNavigatorKey().currentState(), nullptr);
}

TEST(Navigator, WithoutOneThereIsNoneToFind)
{
    QWidget alone;
    EXPECT_EQ(tk::rootNavigatorKey().currentState(), nullptr);
    EXPECT_THROW((void)tk::Navigator::of(&alone), std::logic_error);
}

} // namespace
