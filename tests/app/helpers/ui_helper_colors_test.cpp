/*
 * Checks that a list row's background follows the parity of its index, with even rows white and
 * odd rows grey.
 */
#include "app/helpers/ui_helper_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(UIHelperColors, RowsAlternateBetweenWhiteAndTranslucentGrey)
{
    const tk::Color white(0xFFFFFFFF);
    // Alpha comes first: 0x59 is 89 of 255, about 35% opaque.
    const tk::Color grey(0x59EEEEEE);
    const struct {
        qsizetype index;
        tk::Color color;
    } cases[] = {{0, white}, {1, grey}, {2, white}, {41, grey}};
    for (const auto& [index, color] : cases) {
        EXPECT_EQ(UIHelper::listBgColor(index).argb(), color.argb()) << index;
    }
}

} // namespace
