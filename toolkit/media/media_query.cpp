#include "toolkit/media/media_query.h"

#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"

#include <QWidget>

#include <utility>

namespace tk {
namespace {

std::function<double(const MediaQueryData&)>& textScaleRule()
{
    static std::function<double(const MediaQueryData&)> rule;
    return rule;
}

const QWidget* windowOf(const QWidget* context)
{
    const QWidget* window = context->window();
    if (window->isVisible())
        return window;
    if (const Navigator* root = rootNavigatorKey().currentState())
        return root->window();
    return window;
}

} // namespace

Orientation MediaQueryData::orientation() const
{
    return size.width() > size.height() ? Orientation::Landscape : Orientation::Portrait;
}

ScreenType MediaQueryData::screenType() const
{
    const double extent = orientation() == Orientation::Portrait ? size.width() : size.height();
    return extent <= kMobileMaxExtent ? ScreenType::Mobile : ScreenType::Tablet;
}

MediaQueryData MediaQuery::of(const QWidget* context)
{
    MediaQueryData data{QSizeF(windowOf(context)->size())};
    if (const auto& rule = textScaleRule())
        data.textScaleFactor = rule(data);
    return data;
}

void MediaQuery::setTextScaleRule(std::function<double(const MediaQueryData& platform)> rule)
{
    textScaleRule() = std::move(rule);
}

} // namespace tk
