/*
 * Lays out a page's top bar as a fixed-width leading area followed by the title. The constructor
 * settles once which leading part the bar gets, and only the back arrow changes afterwards. Its
 * visibility depends on where the bar's route sits in the navigator's stack, so it is worked out
 * when the bar is shown and again on each stack change. Colours and the fallback leading part come
 * from the flavor configuration.
 */
#include "app/ui/common_app_bar.h"

#include "app/config/flavor_config.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/style_helper.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kHeight = 56;
constexpr int kLeadingWidth = 50;
// Between the leading area and the title, and after the title.
constexpr int kTitleSpacing = 16;
constexpr int kBackButtonSide = 48;
constexpr double kIconSize = 24;
constexpr MaterialIcon kArrowBack{0xE5C4};
constexpr MaterialIcon kMenu{0xE5D2};
constexpr tk::Color kDefaultIconColor{0xFF000000};

// An icon button of the bar in the bar's icon colour.
QToolButton* makeBarButton(MaterialIcon icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFixedSize(kBackButtonSide, kBackButtonSide);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    const tk::Color color = FlavorConfig::instance().defaultAppBarIconColor.value_or(kDefaultIconColor);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MaterialIconView(icon, kIconSize, tk::toQColor(color)), 0, Qt::AlignCenter);
    return button;
}

QWidget* makeBackArrow()
{
    QToolButton* button = makeBarButton(kArrowBack, QStringLiteral("Back"));
    // The navigator is looked up on the click because the button has no parent yet when it is
    // made. Without a navigator the click does nothing.
    QObject::connect(button, &QToolButton::clicked, button, [button] {
        if (tk::Navigator* navigator = tk::Navigator::maybeOf(button))
            navigator->back();
    });
    return button;
}

QWidget* makeDrawerButton(std::function<void()> openDrawer)
{
    QToolButton* button = makeBarButton(kMenu, QStringLiteral("Open navigation menu"));
    // Qt does not support exceptions leaving a slot, so the page's callback runs through the
    // guard.
    QObject::connect(button, &QToolButton::clicked, button,
                     [openDrawer = std::move(openDrawer)] { tk::guarded(openDrawer); });
    return button;
}

// The flavor's leading part for bars given none, or null.
QWidget* flavorLeading(const FlavorConfig& config)
{
    // Three things can be absent: the bar configuration, its leading entry, and the function
    // inside that entry. The last test matters because calling an empty function would throw.
    if (!config.commonAppBarConfig || !config.commonAppBarConfig->leading || !*config.commonAppBarConfig->leading)
        return nullptr;
    return (*config.commonAppBarConfig->leading)();
}

} // namespace

CommonAppBar::CommonAppBar(Properties properties, QWidget* parent)
    : QWidget(parent), m_leadingArea(new QWidget(this)), m_title(new QLabel(properties.titleText.value_or(QString())))
{
    // Titles are often the server's names (a course, a test): shown as written.
    m_title->setTextFormat(Qt::PlainText);
    const FlavorConfig& config = FlavorConfig::instance();
    fillBackground(this, tk::toQColor(config.homeAppBarColor.value_or(tk::Color(0xFFFFFFFF))));
    // The fixed vertical policy makes the height from sizeHint() binding, so a page's layout
    // cannot stretch the bar.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_leadingArea->setFixedWidth(kLeadingWidth);
    auto* leadingLayout = new QHBoxLayout(m_leadingArea);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    // The order is the precedence: the caller's widget, then the flavor's, then the drawer button,
    // then the arrow. A bar given both a leading widget and openDrawer therefore makes no drawer
    // button.
    if (QWidget* leading = properties.leading ? properties.leading : flavorLeading(config)) {
        leadingLayout->addWidget(leading, 0, Qt::AlignCenter);
    } else if (properties.openDrawer) {
        m_drawerButton = makeDrawerButton(std::move(properties.openDrawer));
        leadingLayout->addWidget(m_drawerButton, 0, Qt::AlignCenter);
    } else {
        m_backArrow = makeBackArrow();
        leadingLayout->addWidget(m_backArrow, 0, Qt::AlignCenter);
        // Hidden until updateBackArrow() finds a route below, as the bar is not on a page yet. A
        // hidden area takes no room, so the title then starts at 16 instead of 50 + 16 = 66.
        m_leadingArea->hide();
    }

    applyTextStyle(m_title, StyleHelper::mainHeadingStyle());
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, kTitleSpacing, 0);
    layout->setSpacing(0);
    layout->addWidget(m_leadingArea);
    layout->addSpacing(kTitleSpacing);
    layout->addWidget(m_title, 1);
}

QSize CommonAppBar::sizeHint() const
{
    return {QWidget::sizeHint().width(), kHeight};
}

void CommonAppBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateBackArrow();
}

void CommonAppBar::updateBackArrow()
{
    if (!m_backArrow)
        return;
    const tk::Route* route = tk::Route::of(this);
    tk::Navigator* navigator = route ? route->navigator() : nullptr;
    // Reconnecting only when the navigator differs keeps repeated show events from adding
    // duplicate connections. The old navigator is disconnected first, so its stack no longer
    // drives this bar.
    if (navigator != m_navigator) {
        if (m_navigator)
            disconnect(m_navigator, nullptr, this, nullptr);
        m_navigator = navigator;
        if (navigator)
            connect(navigator, &tk::Navigator::stackChanged, this, &CommonAppBar::updateBackArrow);
    }
    const auto& routes = navigator ? navigator->routes() : std::vector<tk::Route*>{};
    const auto place = std::ranges::find(routes, route);
    // With the stack [home, course], a bar on course is at position 1 and shows the arrow, while
    // one on home is at the beginning and hides it. Without a route or navigator the list is
    // empty, the search ends at end(), and the arrow stays hidden.
    m_leadingArea->setVisible(place != routes.end() && place != routes.begin());
}
