/*
 * Checks the layout helpers on real widgets that are sized but never shown, which still need a
 * QApplication to exist. They cover the end of a scroll range, card margins and the tablet test.
 */
#include "app/helpers/ui_helper_layout.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(UIHelperLayout, TheLastItemIsTheExactEndOfTheScrollRange)
{
    QScrollBar bar;
    bar.setRange(0, 500);
    // One step short of the maximum is not the end: there is no tolerance.
    bar.setValue(499);
    EXPECT_FALSE(UIHelper::isLastItem(&bar));
    bar.setValue(500);
    EXPECT_TRUE(UIHelper::isLastItem(&bar));
    EXPECT_THROW((void)UIHelper::isLastItem(nullptr), std::logic_error);
}

TEST(UIHelperLayout, CardMarginsWidenWithTheTabletWindow)
{
    QWidget phone;
    phone.resize(400, 700);
    EXPECT_EQ(UIHelper::getCardMargin(&phone), (EdgeInsets{.left = 10, .top = 15, .right = 10, .bottom = 0}));

    // Only the left and right margins grow, from 10 to 20; top and bottom stay as on the phone.
    QWidget tablet;
    tablet.resize(1000, 800);
    EXPECT_EQ(UIHelper::getCardMargin(&tablet), (EdgeInsets{.left = 20, .top = 15, .right = 20, .bottom = 0}));
}

TEST(UIHelperLayout, TabletsAreAbove599AcrossPortraitOrDownLandscape)
{
    struct Case {
        QSize window;
        bool tablet;
    };
    // The shorter side decides, with 600 the smallest that counts: 900 x 599 is no tablet, 900 x
    // 600 is one. A square window passes by either side.
    const Case cases[] = {
        {{599, 900}, false}, {{600, 900}, true}, {{900, 599}, false}, {{900, 600}, true}, {{700, 700}, true}};
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.window);
        EXPECT_EQ(UIHelper::isTabletScreen(&window), c.tablet) << c.window.width() << "x" << c.window.height();
    }
}
