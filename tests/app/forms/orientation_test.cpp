/*
 * Checks the choice of aspect ratio, the reading of orientation and the way into and out of full
 * screen. The ratio is computed from a size alone, so its table needs no window, while the other
 * tests open app windows and ask or change them. Full screen keeps state between calls: entering
 * remembers how the window was, and leaving brings that back, so the order of the calls is what
 * those tests are about.
 */
#include "app/helpers/ui_helper_orientation.h"

#include "tests/support/wait.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/media/media_query.h"
#include "toolkit/navigation/navigator.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(LandscapeAspectRatio, FollowsATabletsProportionsAndIsSixteenByNineOnPhones)
{
    struct Case {
        QSizeF window;
        double ratio;
    };
    // The long side is divided by the short one and then adjusted. 1024 / 768 is about 1.333 and
    // is raised to 1.345, as is the square's 1; 1280 / 800 = 1.6 becomes 1.515; 1.4, 1.77 and 1920
    // / 1080 stay as they are. The shorter side decides what counts as a phone: 599 by 1400 is one
    // despite its length, and so is an empty size, which avoids dividing by zero.
    const Case cases[] = {
        // Tablets, landscape and portrait alike.
        {{1024, 768}, 1.345},
        {{768, 1024}, 1.345},
        {{1280, 800}, 1.515},
        {{1400, 1000}, 1.4},
        {{1920, 1080}, 1920.0 / 1080.0},
        {{1770, 1000}, 1.77},
        {{800, 800}, 1.345},
        // Phones.
        {{390, 844}, 16.0 / 9.0},
        {{844, 390}, 16.0 / 9.0},
        {{599, 1400}, 16.0 / 9.0},
        {{0, 0}, 16.0 / 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << " by " << c.window.height());
        EXPECT_DOUBLE_EQ(UIHelper::landscapeAspectRatio({.size = c.window}), c.ratio);
    }
}

TEST(Orientation, IsLandscapeOnlyForAWindowWiderThanHigh)
{
    // A square window counts as portrait, since it is not wider than it is high.
    const std::pair<QSize, tk::Orientation> cases[] = {{{1024, 768}, tk::Orientation::Landscape},
                                                       {{768, 1024}, tk::Orientation::Portrait},
                                                       {{800, 800}, tk::Orientation::Portrait}};
    for (const auto& [size, orientation] : cases) {
        ts::AppWindow app(size);
        EXPECT_EQ(UIHelper::getOrientation(&app.navigator()), orientation);
    }
    ts::AppWindow tablet({1024, 768});
    EXPECT_DOUBLE_EQ(UIHelper::calculateLandscapeAspectRatioAccordingToDevice(&tablet.navigator()), 1.345);
}

TEST(FullScreen, LeavingItRestoresTheWindowAsItWas)
{
    for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
        SCOPED_TRACE(int(before));
        ts::AppWindow app({400, 800});
        QWidget& window = app.window();
        window.setWindowState(before);
        // Recorded before full screen, for comparison after leaving it.
        const QSize normalSize = window.size();

        UIHelper::enterFullScreen();
        EXPECT_TRUE(window.isFullScreen());
        // A second entry must not take full screen for the state to go back to.
        UIHelper::enterFullScreen();
        UIHelper::exitFullScreen();
        EXPECT_EQ(window.windowState(), before);
        // Only a window in its normal state has to return to the recorded size. The wait is there
        // because the window system may apply the size some time after the state has changed.
        if (before == Qt::WindowNoState) {
            EXPECT_TRUE(ts::waitFor([&] { return window.size() == normalSize; }));
        }

        // Leaving once more must change nothing, since there is no longer an entry to undo.
        UIHelper::exitFullScreen();
        EXPECT_EQ(window.windowState(), before);
    }
}

TEST(FullScreen, AWindowMadeFullScreenElsewhereIsLeftAlone)
{
    ts::AppWindow app;
    // Set on the window directly, not through enterFullScreen(), so there is no remembered state
    // and exitFullScreen() has nothing to restore.
    app.window().setWindowState(Qt::WindowFullScreen);
    UIHelper::exitFullScreen();
    EXPECT_TRUE(app.window().isFullScreen());
}

} // namespace
