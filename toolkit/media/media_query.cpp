#include "toolkit/media/media_query.h"

#include "toolkit/media/theme.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tk {
namespace {

// The application font as it was before any scale was applied.
struct UnscaledAppFont {
    int pixelSize = -1;
    double pointSize = -1;
};

struct AppliedTextScale {
    double scale = 1.0;
    UnscaledAppFont unscaled;
};

AppliedTextScale& appliedScale()
{
    static AppliedTextScale applied;
    return applied;
}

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

const QWidget* rootWindow()
{
    const Navigator* root = rootNavigatorKey().currentState();
    return root ? root->window() : nullptr;
}

void applyTextScale()
{
    const QWidget* window = rootWindow();
    const double scale = window ? MediaQuery::of(window).textScaleFactor : 1.0;
    AppliedTextScale& applied = appliedScale();
    if (scale == applied.scale)
        return;
    QFont font = QApplication::font();
    if (applied.scale == 1.0)
        applied.unscaled = {.pixelSize = font.pixelSize(), .pointSize = font.pointSizeF()};
    applied.scale = scale;
    if (applied.unscaled.pixelSize > 0)
        font.setPixelSize(std::max(1, int(std::lround(applied.unscaled.pixelSize * scale))));
    else
        font.setPointSizeF(applied.unscaled.pointSize * scale);
    QApplication::setFont(font);
    reapplyThemeFonts();
}

// Applies the scale again when the root navigator's window is shown or
// resized: a resize across the tablet breakpoint changes it.
class TextScaleWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched->isWidgetType() &&
            watched == rootWindow())
            applyTextScale();
        return false;
    }
};

void watchTextScale()
{
    static TextScaleWatcher* watcher = [] {
        auto* made = new TextScaleWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(watcher);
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
    watchTextScale();
    applyTextScale();
}

double MediaQuery::appliedTextScale()
{
    return appliedScale().scale;
}

} // namespace tk
