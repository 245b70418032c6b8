#include "app/helpers/ui_helper_layout.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(UIHelperLayout, TheLastItemIsTheExactEndOfTheScrollRange)
{
    QScrollBar bar;
    bar.setRange(0, 500);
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

    QWidget tablet;
    tablet.resize(1000, 800);
    EXPECT_EQ(UIHelper::getCardMargin(&tablet), (EdgeInsets{.left = 20, .top = 15, .right = 20, .bottom = 0}));
}
