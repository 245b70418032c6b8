#include "toolkit/overlay/bottom_sheet_route.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/overlay/messenger.h"

#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "tests/toolkit/runtime/route_recorder.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/time/animation.h"
#include "toolkit/widgets/circular_progress_indicator.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Content that asks for a size; the route decides what it gets.
class Box final : public QLabel {
public:
    Box(const char* text, QSize wanted) : QLabel(QString::fromUtf8(text)), m_wanted(wanted) {}
    [[nodiscard]] QSize sizeHint() const override { return m_wanted; }

private:
    QSize m_wanted;
};

QLabel* box(const char* text, QSize wanted = {300, 120})
{
    return new Box(text, wanted);
}

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() { navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Home")))); }

    [[nodiscard]] tk::Navigator& navigator() const { return app.navigator(); }
    [[nodiscard]] QWidget* home() const { return navigator().routes().front()->content(); }
    [[nodiscard]] std::size_t depth() const { return navigator().routes().size(); }

    // Taps the barrier in the top left corner, outside any content.
    void tapBarrier() const { QTest::mouseClick(navigator().currentRoute(), Qt::LeftButton, {}, QPoint(5, 5)); }

    ts::AppWindow app;
};

TEST_F(OverlayTest, ATapOutsideClosesOnlyABarrierDismissibleDialog)
{
    for (const bool dismissible : {true, false}) {
        SCOPED_TRACE(dismissible);
        ts::PushOutcome<int> outcome;
        (void)ts::awaitRoute(tk::showDialog<int>(home(), box("Sure?"), {.barrierDismissible = dismissible}), &outcome);

        // A tap on the dialog itself never closes it.
        QTest::mouseClick(navigator().currentRoute()->content(), Qt::LeftButton);
        EXPECT_EQ(depth(), 2u);
        tapBarrier();

        EXPECT_EQ(depth(), dismissible ? 1u : 2u);
        if (dismissible) {
            ASSERT_TRUE(outcome.result);
            EXPECT_EQ(*outcome.result, std::nullopt);
        } else {
            EXPECT_FALSE(outcome.result);
            navigator().pop(1);
            EXPECT_EQ(outcome.result, std::optional<std::optional<int>>(1));
        }
    }
}

TEST_F(OverlayTest, ALoaderDialogBlocksThePageUntilTheCodeThatOpenedItPopsIt)
{
    int taps = 0;
    auto* button = new QPushButton(QStringLiteral("Pay"), home());
    QObject::connect(button, &QPushButton::clicked, button, [&taps] { ++taps; });
    button->show();

    tk::showDialog(home(), box("Please wait..."), {.barrierDismissible = false});
    QTest::mouseClick(navigator().currentRoute(), Qt::LeftButton, {}, button->mapTo(&app.window(), QPoint(2, 2)));
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Please wait...")));

    navigator().pop();
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(ts::clickText(&app.window(), QStringLiteral("Pay")));
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlayTest, NoBackActionClosesADialogThatIsNotDismissible)
{
    const std::pair<const char*, std::function<void(QWidget*)>> actions[] = {
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Alt+Left", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier); }},
        {"mouse back", [](QWidget* w) { QTest::mouseClick(w, Qt::BackButton); }},
    };
    for (const bool dismissible : {true, false}) {
        for (const auto& [name, act] : actions) {
            SCOPED_TRACE(std::string(name) + (dismissible ? " dismissible" : " loader"));
            tk::showDialog(home(), box("Please wait..."), {.barrierDismissible = dismissible});
            act(navigator().currentRoute()->content());
            EXPECT_EQ(depth(), dismissible ? 1u : 2u);
            if (!dismissible)
                navigator().pop();
            EXPECT_EQ(depth(), 1u);
        }
    }
}

TEST_F(OverlayTest, TheKeyboardCannotReachThePageBeneathADialogOrSheet)
{
    int taps = 0;
    auto* pageButton = new QPushButton(QStringLiteral("Pay"), home());
    QObject::connect(pageButton, &QPushButton::clicked, pageButton, [&taps] { ++taps; });
    pageButton->show();
    QApplication::setActiveWindow(&app.window());
    const std::pair<const char*, std::function<void(QWidget*)>> opens[] = {
        {"dialog", [this](QWidget* content) { tk::showDialog(home(), content); }},
        {"sheet", [this](QWidget* content) { tk::showModalBottomSheet(home(), content); }},
    };
    for (const auto& [name, open] : opens) {
        SCOPED_TRACE(name);
        // The page's button held the focus when the route opened.
        pageButton->setFocus();
        auto* content = new QWidget;
        auto* first = new QPushButton(QStringLiteral("Yes"), content);
        auto* second = new QPushButton(QStringLiteral("No"), content);
        second->move(0, 40);
        content->setMinimumSize(200, 80);
        open(content);

        QTest::keyClick(pageButton, Qt::Key_Space);
        EXPECT_EQ(taps, 0);
        first->setFocus();
        for (int i = 0; i < 4; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            EXPECT_TRUE(content->isAncestorOf(QApplication::focusWidget())) << i;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(taps, 0);
        navigator().pop();
    }
}

TEST_F(OverlayTest, ADialogIsCentredWithinItsInsets)
{
    tk::showDialog(home(), box("Wide", {1000, 100}));
    const QRect content = navigator().currentRoute()->content()->geometry();
    EXPECT_EQ(content.left(), tk::DialogRoute::kHorizontalInset);
    EXPECT_EQ(content.right(), navigator().width() - tk::DialogRoute::kHorizontalInset - 1);
    EXPECT_EQ(content.center().y(), navigator().rect().center().y());
}

TEST_F(OverlayTest, TheBarrierDimsEveryLineOfThePageAlike)
{
    // The barrier is filled in bands: a seam filled twice or left out would
    // show as a line darker or lighter than the rest.
    app.window().setStyleSheet(QStringLiteral("background: white;"));
    tk::showDialog(home(), box("Sure?", {100, 40}));
    QCoreApplication::processEvents();
    const QImage picture = app.window().grab().toImage();
    const int x = picture.width() - 3;
    const QColor dimmed = picture.pixelColor(x, 2);
    EXPECT_LT(dimmed.lightness(), 255);
    for (int y = 0; y < picture.height(); ++y)
        ASSERT_EQ(picture.pixelColor(x, y), dimmed) << "line " << y;
}

TEST_F(OverlayTest, ABottomSheetReturnsTheValueItIsPoppedWith)
{
    ts::PushOutcome<QString> outcome;
    auto* sheet = new QPushButton(QStringLiteral("Hindi"));
    QObject::connect(sheet, &QPushButton::clicked, sheet,
                     [sheet] { tk::Navigator::of(sheet).pop(QStringLiteral("hi")); });
    (void)ts::awaitRoute(tk::showModalBottomSheet<QString>(home(), sheet), &outcome);

    EXPECT_TRUE(ts::clickText(&app.window(), QStringLiteral("Hindi")));

    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(*outcome.result, QStringLiteral("hi"));
    EXPECT_EQ(depth(), 1u);
}

TEST_F(OverlayTest, ABottomSheetSitsOnTheBottomEdgeAtMostAsHighAsAllowed)
{
    struct Case {
        const char* name;
        int contentHeight;
        bool scrollControlled;
        int expectedHeight;
    };
    // The window is 400 by 800: 9/16 of it is 450.
    const Case cases[] = {
        {"as high as it asks", 200, false, 200},
        {"capped at 9/16", 700, false, 450},
        {"scroll-controlled takes what it needs", 700, true, 700},
        {"never more than the window", 900, true, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk::showModalBottomSheet(home(), box("Sheet", {100, c.contentHeight}),
                                 {.isScrollControlled = c.scrollControlled});
        const QRect sheet = navigator().currentRoute()->content()->geometry();
        EXPECT_EQ(sheet.height(), c.expectedHeight);
        EXPECT_EQ(sheet.bottom(), navigator().height() - 1);
        EXPECT_EQ(sheet.width(), navigator().width());
        navigator().pop();
    }
}

TEST_F(OverlayTest, ABottomSheetClosesWithoutResultByATapOutsideOrADragPastHalfway)
{
    struct Case {
        const char* name;
        int drag;
        bool closes;
    };
    for (const Case& c : {Case{"tap outside", -1, true}, Case{"short drag", 40, false}, Case{"long drag", 120, true}}) {
        SCOPED_TRACE(c.name);
        ts::PushOutcome<int> outcome;
        (void)ts::awaitRoute(tk::showModalBottomSheet<int>(home(), box("Sheet", {100, 200})), &outcome);
        tk::Route* route = navigator().currentRoute();
        if (c.drag < 0) {
            tapBarrier();
        } else {
            const QPoint start = route->content()->geometry().center();
            QTest::mousePress(route->content(), Qt::LeftButton);
            QTest::mouseMove(route, start + QPoint(0, c.drag));
            QTest::mouseRelease(route, Qt::LeftButton, {}, start + QPoint(0, c.drag));
        }
        EXPECT_EQ(depth(), c.closes ? 1u : 2u);
        EXPECT_EQ(outcome.result.has_value(), c.closes);
        if (c.closes)
            EXPECT_EQ(*outcome.result, std::nullopt);
        else
            navigator().pop();
    }
}

TEST_F(OverlayTest, SnackBarsShowOneAtATimeForTheirDuration)
{
    ts::FakeClock clock;
    tk::Messenger& messenger = tk::Messenger::of(home());
    messenger.showSnackBar({QStringLiteral("Saved"), 2000ms});
    messenger.showSnackBar({QStringLiteral("Copied"), 1000ms});

    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Saved")));
    EXPECT_FALSE(ts::showsText(&app.window(), QStringLiteral("Copied")));
    clock.advance(1999ms);
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Saved")));
    clock.advance(1ms);
    EXPECT_FALSE(ts::showsText(&app.window(), QStringLiteral("Saved")));
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Copied")));
    clock.advance(1000ms);
    EXPECT_FALSE(messenger.currentSnackBar());
    EXPECT_FALSE(messenger.isVisible());
}

// Send pressed over and over on an empty message: the bar does not queue
// behind itself for seconds on end, and the field it lies over still takes
// the press that follows.
TEST_F(OverlayTest, ARepeatedSnackBarIsNotQueuedBehindItself)
{
    ts::FakeClock clock;
    tk::Messenger& messenger = tk::Messenger::of(home());
    for (int press = 0; press < 5; ++press) {
        messenger.showSnackBar({QStringLiteral("Message cannot be empty"), 2000ms});
        clock.advance(200ms);
    }
    messenger.showSnackBar({QStringLiteral("Saved"), 1000ms});
    messenger.showSnackBar({QStringLiteral("Saved"), 1000ms});
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Message cannot be empty")));

    clock.advance(2000ms);
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Saved")));
    clock.advance(1000ms);
    EXPECT_FALSE(messenger.currentSnackBar()) << "the repeats were queued";
    EXPECT_FALSE(messenger.isVisible());
}

TEST_F(OverlayTest, ASnackBarStaysAbovePushedPagesAndUnderDialogs)
{
    ts::FakeClock clock;
    tk::Messenger& messenger = tk::Messenger::of(home());
    messenger.showSnackBar({QStringLiteral("Saved"), 2000ms});
    const auto stackIndex = [this](const QWidget* widget) { return navigator().children().indexOf(widget); };

    navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Details"))));
    EXPECT_GT(stackIndex(&messenger), stackIndex(navigator().currentRoute()));
    tk::showDialog(home(), box("Sure?"));
    EXPECT_LT(stackIndex(&messenger), stackIndex(navigator().currentRoute()));

    EXPECT_EQ(&tk::Messenger::of(navigator().currentRoute()), &messenger);
    messenger.hideCurrentSnackBar();
    EXPECT_FALSE(messenger.currentSnackBar());
}

// A bar carries no action: a press where it lies reaches the page beneath,
// such as the button the message is about.
TEST_F(OverlayTest, APressOnASnackBarReachesTheButtonBeneathIt)
{
    ts::FakeClock clock;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch();
    auto* button = new QPushButton(QStringLiteral("Pay Now"));
    column->addWidget(button);
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    navigator().push(tk::pageRoute(page));
    ASSERT_TRUE(ts::waitFor([&] { return button->isVisible(); }));
    tk::Messenger& messenger = tk::Messenger::of(page);
    messenger.showSnackBar({QStringLiteral("Please select at least one installment."), 2000ms});
    ASSERT_TRUE(messenger.isVisible());
    const QPoint centre = button->mapTo(&app.window(), button->rect().center());
    ASSERT_TRUE(messenger.geometry().contains(messenger.parentWidget()->mapFrom(&app.window(), centre)))
        << "the bar does not lie over the button";

    QWidget* pressed = app.window().childAt(centre);
    ASSERT_EQ(pressed, button);
    QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->mapFrom(&app.window(), centre));
    EXPECT_EQ(presses, 1);
}

TEST(CircularProgressIndicator, TurnsOnTheToolkitClockOnlyWhileShownAndAnimated)
{
    ts::FakeClock clock;
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        tk::setAnimationsEnabled(animated);
        tk::CircularProgressIndicator spinner;
        EXPECT_EQ(clock.pendingTimers(), 0);
        spinner.show();
        EXPECT_EQ(clock.pendingTimers(), animated ? 1 : 0);
        spinner.hide();
        EXPECT_EQ(clock.pendingTimers(), 0);
    }
    tk::setAnimationsEnabled(true);
}

TEST(PostFrameCallback, RunsOnceAfterTheFirstFrameIsShown)
{
    QWidget window;
    int runs = 0;
    tk::addPostFrameCallback(&window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing is shown yet";

    window.show();
    EXPECT_TRUE(ts::waitFor([&runs] { return runs == 1; }));
    window.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

} // namespace
