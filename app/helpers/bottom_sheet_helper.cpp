/*
 * Gives the sheets this helper opens one shared look; only scroll control varies.
 */
#include "app/helpers/bottom_sheet_helper.h"

tk::BottomSheetOptions BottomSheetHelper::sheetOptions(bool isScrollControlled)
{
    return {.isScrollControlled = isScrollControlled, .backgroundColor = Qt::white, .topCornerRadius = 20};
}
