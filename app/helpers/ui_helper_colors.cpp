#include "app/helpers/ui_helper_colors.h"

namespace UIHelper {
namespace {

constexpr tk::Color kEvenRow(0xFFFFFFFF);
constexpr tk::Color kOddRow(0x59EEEEEE);
constexpr tk::Color kDoubtsBackground(0xFFFAFAFA);

} // namespace

tk::Color listBgColor(qsizetype index)
{
    return index % 2 == 0 ? kEvenRow : kOddRow;
}

tk::Color getDoubtsBgColor()
{
    return kDoubtsBackground;
}

} // namespace UIHelper
