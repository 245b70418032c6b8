/*
 * Checks the tabbed page against a real app window: the labels its bar shows, the page in view and
 * the index its controller reports must agree whichever side starts the change. Tests push a
 * TabLayout as a route through the fixture, act on it with clicks, wheel events or controller
 * calls, then read the bar back through one helper that copes with a QTabBar as well as with push
 * buttons. The segmented bar is tested apart, bound directly to a QStackedWidget. The last test
 * covers rejected settings and the fate of the pages handed over with them.
 */
#include "app/ui/tab_layout.h"

#include "app/config/lindmar_flavor_config.h"
#include "app/ui/marquee_text.h"
#include "app/ui/pop_on_tap.h"
#include "app/ui/sliding_segmented_control.h"
#include "app/ui/tab_bar.h"
#include "app/ui/tab_pages.h"
#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The order matters: clickTab() turns a label into a segment position by its index here, so a
// segmented bar under test must be built from this same list.
const QStringList kLabels = {QStringLiteral("Videos"), QStringLiteral("Notes"), QStringLiteral("Tests")};

// The suffix keeps a page's text different from its tab's label, so finding "Notes page" says the
// page is in view and not merely that the bar has a "Notes" tab.
QString pageText(const QString& label)
{
    return label + QStringLiteral(" page");
}

// Makes new parentless labels on each call, so the result must go to something that takes the
// pages over. An empty list gives no tabs.
std::vector<TabLayout::Tab> tabs(const QStringList& labels = kLabels)
{
    std::vector<TabLayout::Tab> made;
    for (const QString& label : labels)
        made.push_back({label, new QLabel(pageText(label))});
    return made;
}

// Chooses a tab as a user does: a click on its tab, its button or its
// segment.
void clickTab(QWidget* root, const QString& label)
{
    if (auto* bar = root->findChild<QTabBar*>()) {
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index) == label)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        // Returns even when no tab has that label; the caller then sees the missing click as an
        // unchanged index.
        return;
    }
    if (auto* control = root->findChild<SlidingSegmentedControl*>()) {
        // A segment's text is not read here, its place is worked out. With a control 344 wide and
        // three segments, one is 114 wide, so "Tests" at index 2 is clicked at x = 228 + 57 = 285.
        const int index = int(kLabels.indexOf(label));
        const int width = control->width() / control->count();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(index * width + width / 2, control->height() / 2));
        return;
    }
    EXPECT_TRUE(ts::clickText(root, label));
}

// The labels the bar under `root` shows, in order, and which is current.
struct ShownBar {
    QStringList labels;
    // Stays -1 when no button is checked, which no valid index can equal.
    int current = -1;
};

ShownBar shownBar(QWidget* root)
{
    ShownBar shown;
    if (auto* bar = root->findChild<QTabBar*>()) {
        for (int index = 0; index < bar->count(); ++index)
            shown.labels.append(bar->tabText(index));
        shown.current = bar->currentIndex();
        return shown;
    }
    // Button tabs are recognised merely by being push buttons, so a page under `root` holding a
    // QPushButton of its own would add a false label.
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        // The size is taken before the label is appended, so it is this button's own index.
        if (button->isChecked())
            shown.current = int(shown.labels.size());
        shown.labels.append(button->text());
    }
    return shown;
}

class TabsTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the app window already exists when the
    // flavor config is built, and the config is there before a test makes its first layout.
    TabsTest()
    {
        (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    }

    // Opens the layout as a page on top of whatever the navigator holds. The returned pointer is
    // for inspection; a test must not delete it.
    TabLayout* push(TabLayout::Properties properties)
    {
        auto* layout = new TabLayout(std::move(properties));
        (void)app.navigator().push(tk::pageRoute(layout));
        return layout;
    }

    ts::AppWindow app;
};

// One combination of header and tab style. The name becomes the test's suffix, so it must hold
// just letters and digits and be unique.
struct Form {
    const char* name;
    bool nestedHeader;
    bool buttonTabs;
};

class TabLayoutForms : public TabsTest, public ::testing::WithParamInterface<Form> {};

TEST_P(TabLayoutForms, ShowTheStyledBarOverThePagesAndSwitchBothWays)
{
    const Form form = GetParam();
    // Opens at 1, neither the first nor the last tab, so a layout that ignored initialIndex and
    // stayed at 0 would fail.
    TabLayout* layout = push({.title = QStringLiteral("Test Series"),
                              .nestedHeader = form.nestedHeader,
                              .tabs = tabs(),
                              .initialIndex = 1,
                              .toolbarHeight = 20,
                              .buttonTabs = form.buttonTabs});

    EXPECT_EQ(layout->findChild<QTabBar*>() == nullptr, form.buttonTabs);
    const ShownBar opened = shownBar(layout);
    EXPECT_EQ(opened.labels, kLabels);
    EXPECT_EQ(opened.current, 1);
    EXPECT_EQ(layout->tabController()->currentIndex(), 1);
    EXPECT_TRUE(ts::showsText(layout, pageText(QStringLiteral("Notes"))));
    EXPECT_FALSE(ts::showsText(layout, pageText(QStringLiteral("Videos"))));
    // The plain form has no header, so no title.
    EXPECT_EQ(bool(ts::showsText(layout, QStringLiteral("Test Series"))), form.nestedHeader);

    clickTab(layout, QStringLiteral("Videos"));
    EXPECT_EQ(layout->tabController()->currentIndex(), 0);
    EXPECT_TRUE(ts::showsText(layout, pageText(QStringLiteral("Videos"))));

    // The other direction: the controller moves and the bar must follow. Index 2 has been neither
    // the opening tab nor the clicked one, so a stale value cannot pass.
    layout->tabController()->setCurrentIndex(2);
    EXPECT_EQ(shownBar(layout).current, 2);
    EXPECT_TRUE(ts::showsText(layout, pageText(QStringLiteral("Tests"))));
}

INSTANTIATE_TEST_SUITE_P(Forms, TabLayoutForms,
                         ::testing::Values(Form{"PlainNormal", false, false}, Form{"PlainButtons", false, true},
                                           Form{"NestedNormal", true, false}, Form{"NestedButtons", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsTest, TheNestedHeaderWithoutTitleHasTheBackArrowThatClosesThePage)
{
    (void)app.navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Course"))));
    TabLayout* layout = push({.nestedHeader = true, .tabs = tabs()});
    EXPECT_EQ(shownBar(layout).labels, kLabels);
    // Without a title there is nothing to scroll, so no marquee may be built even though the
    // header is there.
    EXPECT_EQ(layout->findChild<MarqueeText*>(), nullptr);

    auto* back = layout->findChild<PopOnTap*>();
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    // Two routes were pushed, "Course" and the tabs; one left means the arrow popped exactly its
    // own page.
    EXPECT_EQ(app.navigator().routes().size(), 1u);
    EXPECT_TRUE(ts::showsText(&app.window(), QStringLiteral("Course")));
}

TEST_F(TabsTest, AMarqueeTitleRunsFifteenPixelsASecond)
{
    ts::FakeClock clock;
    // Animations and the fake clock are set up before the layout is built, so the marquee starts
    // under both.
    tk::setAnimationsEnabled(true);
    TabLayout* layout = push({.title = QStringLiteral("Current Affairs of the Week"),
                              .nestedHeader = true,
                              .tabs = tabs(),
                              .marqueeTitle = true});
    auto* marquee = layout->findChild<MarqueeText*>();
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->text(), QStringLiteral("Current Affairs of the Week"));
    EXPECT_EQ(marquee->height(), 40);

    clock.advance(1000ms);
    // One second of clock time must move the text by kSpeed pixels; half a pixel is allowed for
    // rounding.
    EXPECT_NEAR(marquee->offset(), MarqueeText::kSpeed, 0.5);
    // The switch is not bound to this test's scope, so it is turned off again for the tests that
    // run after it.
    tk::setAnimationsEnabled(false);
}

TEST_F(TabsTest, ASidewaysSwipeTurnsOnePageAndStopsAtTheEnds)
{
    TabLayout* layout = push({.tabs = tabs()});
    TabPages* pages = layout->tabController();
    // Sends a wheel event with an angle delta and an empty pixel delta, as a notched mouse wheel
    // does; 120 is one notch. A negative dx leads to the next page. sendEvent() delivers at once,
    // so the index can be checked on the next line.
    const auto swipe = [pages](int dx, int dy = 0) {
        QWheelEvent event(QPointF(10, 10), pages->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(dx, dy), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pages, &event);
    };

    swipe(-120);
    EXPECT_EQ(pages->currentIndex(), 1);
    // The upright part, 120, outweighs the sideways 40, so the page must stay.
    swipe(-40, -120);
    EXPECT_EQ(pages->currentIndex(), 1) << "an upright scroll is no swipe";
    // From page 1 the first of these two swipes reaches 2, the last of three pages, and the second
    // must leave it there.
    swipe(-120);
    swipe(-120);
    EXPECT_EQ(pages->currentIndex(), 2);
    swipe(120);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(shownBar(layout).current, 1);
}

TEST_F(TabsTest, TheSegmentedBarSwitchesThePagesAndFollowsThem)
{
    // Declared before the bar, so it is destroyed after it and the bar never outlives the pages it
    // drives.
    QStackedWidget pages;
    for (const QString& label : kLabels)
        pages.addWidget(new QLabel(pageText(label)));
    const std::unique_ptr<QWidget> bar(makeTabBar(TabBarStyle::segmented, &pages, kLabels));
    bar->resize(360, 60);
    bar->show();
    auto* control = bar->findChild<SlidingSegmentedControl*>();
    ASSERT_NE(control, nullptr);
    // The bar is 360 by 60: 8 pixels stay free at either side, leaving 344, and the control fills
    // the lower 40 below a gap of 20.
    EXPECT_EQ(control->geometry(), QRect(8, 20, 360 - 16, 40));

    clickTab(bar.get(), QStringLiteral("Tests"));
    EXPECT_EQ(pages.currentIndex(), 2);
    pages.setCurrentIndex(0);
    EXPECT_EQ(control->currentIndex(), 0);
    EXPECT_THROW((void)makeTabBar(TabBarStyle::normal, nullptr, kLabels), std::invalid_argument);
}

TEST_F(TabsTest, BadSettingsThrowAndTheGivenPagesGo)
{
    struct Case {
        const char* name;
        QStringList labels;
        int initialIndex;
        bool missingPage;
    };
    const Case cases[] = {
        {"index past the tabs", kLabels, 3, false},
        {"negative index", kLabels, -1, false},
        {"index without tabs", {}, 1, false},
        {"tab without page", kLabels, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TabLayout::Tab> given = tabs(c.labels);
        // Index 0 is valid for these four tabs, so the missing page is the sole reason left to
        // throw.
        if (c.missingPage)
            given.push_back({QStringLiteral("Empty"), nullptr});
        // Taken before the vector is moved away. A QPointer turns null once its widget is deleted,
        // which is how the test sees that a throwing constructor does not leak the pages. The case
        // without labels has no page to watch, so there the check holds from the start.
        QPointer<QWidget> first = given.empty() ? nullptr : given.front().page;
        EXPECT_THROW(TabLayout({.tabs = std::move(given), .initialIndex = c.initialIndex}), std::invalid_argument);
        EXPECT_TRUE(first.isNull());
    }
    // No tabs at all is allowed with the default index; the same empty list with index 1 throws
    // above.
    EXPECT_NO_THROW(TabLayout({}));
}

} // namespace
