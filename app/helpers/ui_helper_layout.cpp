#include "app/helpers/ui_helper_layout.h"

#include "toolkit/media/media_query.h"

#include <QScrollBar>

#include <stdexcept>

namespace UIHelper {

bool isTabletScreen(const QWidget* context)
{
    return tk::MediaQuery::of(context).screenType() == tk::ScreenType::Tablet;
}

bool isLastItem(const QScrollBar* scrollBar)
{
    if (!scrollBar)
        throw std::logic_error("isLastItem: the list has no attached scroll position");
    return scrollBar->value() == scrollBar->maximum();
}

EdgeInsets getCardMargin(const QWidget* context)
{
    const double side = isTabletScreen(context) ? tk::MediaQuery::of(context).size.height() * 0.025 : 10;
    return {.left = side, .top = 15, .right = side, .bottom = 0};
}

} // namespace UIHelper
