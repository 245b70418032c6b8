#include "app/screens/nav_drawer/nav_drawer.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/nav_drawer_list.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/home/default_home_screen.h"
#include "app/screens/home/home.h"
#include "app/storage/local_repo.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/widget_colors.h"
#include "platform/os/url_opener.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/media_query.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDrawerPhotoWidth = 100;
constexpr int kDrawerPhotoWidthTablet = 150;
constexpr int kDrawerPhotoHeight = 90;
constexpr int kDrawerGuestSpace = 100;
constexpr int kDrawerIconWidth = 20;
constexpr int kDrawerIconWidthTablet = 42;
constexpr int kDrawerNameSize = 18;
constexpr int kDrawerSocialMargin = 40;
constexpr tk::Color kDrawerLoginGreen{0xFF4CAF50};
constexpr MaterialIcon kDrawerLoginIcon{0xEA77};

QString drawerAppTitle()
{
    return FlavorConfig::instance().appTitle.value_or(QString());
}

QLabel* drawerText(const QString& text, const QColor& colour, int size)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

NavDrawer::NavDrawer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NavDrawer"));
    const NavDrawerConfig drawerConfig = FlavorConfig::instance().navDrawerConfig.value_or(NavDrawerConfig{});
    fillBackground(this, tk::toQColor(drawerConfig.position1.value_or(tk::Color(0xFFFFFFFF))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_content = new QWidget;
    m_rows = new QVBoxLayout(m_content);
    m_rows->setContentsMargins(0, 0, 0, kDrawerSocialMargin);
    m_rows->setSpacing(0);
    layout->addWidget(m_content);
}

void NavDrawer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    tk::guarded([this] { rebuild(); });
}

void NavDrawer::rebuild()
{
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const FlavorConfig& config = FlavorConfig::instance();
    const bool guest = config.guestMode.value_or(false);
    if (guest) {
        m_rows->addSpacing(kDrawerGuestSpace);
        m_rows->addWidget(guestLoginRow());
    } else {
        m_rows->addWidget(header());
    }

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("navDrawerItems"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    m_shown.clear();
    for (const NavDrawerItem& item : NavDrawerList::handleNavDrawerItems()) {
        if (!NavDrawerList::handleNavTilesVisibility(item))
            continue;
        m_shown.push_back(item);
        rows->addWidget(itemRow(item));
    }
    rows->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    m_rows->addWidget(scroll, 1);

    // Its drawer form, which draws the divider above it.
    m_rows->addWidget(ScreenFactories::shared().make({ScreenId::SocialMediaWidget, {}}));
}

QWidget* NavDrawer::header() const
{
    const bool tablet = tk::MediaQuery::of(this).screenType() == tk::ScreenType::Tablet;
    std::optional<SignInData> user;
    try {
        user = LocalRepo().getUserData();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The drawer's user could not be read: ") +
                                    QString::fromUtf8(error.what());
    }
    const double photoWidth = tablet ? kDrawerPhotoWidthTablet : kDrawerPhotoWidth;
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("navDrawerHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(16, 40, 16, 8);
    auto* photo = new ImageBuilder({.imageUrl = user ? user->photo : std::nullopt,
                                    .fit = BoxFit::Cover,
                                    .height = kDrawerPhotoHeight,
                                    .width = photoWidth,
                                    .radius = 10});
    photo->setFixedSize(int(photoWidth), kDrawerPhotoHeight);
    column->addWidget(photo, 0, Qt::AlignLeft);
    const QString name = user && !user->name.trimmed().isEmpty() ? user->name : drawerAppTitle();
    const NavDrawerConfig drawerConfig = FlavorConfig::instance().navDrawerConfig.value_or(NavDrawerConfig{});
    QLabel* label =
        drawerText(name, tk::toQColor(drawerConfig.position2.value_or(tk::Color(0xFF000000))), kDrawerNameSize);
    label->setObjectName(QStringLiteral("navDrawerName"));
    column->addWidget(label);
    return header;
}

QWidget* NavDrawer::guestLoginRow()
{
    auto* row = new TappableCard([this] { tk::detach(DefaultConfig::logOut(this)); });
    row->setObjectName(QStringLiteral("navDrawerLogin"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(new MaterialIconView(kDrawerLoginIcon, 24, tk::toQColor(kDrawerLoginGreen)));
    layout->addWidget(drawerText(QStringLiteral("Continue to Login"), tk::toQColor(kDrawerLoginGreen), 16), 1);
    return row;
}

QWidget* NavDrawer::itemRow(const NavDrawerItem& item)
{
    const bool tablet = tk::MediaQuery::of(this).screenType() == tk::ScreenType::Tablet;
    const int iconSize = tablet ? kDrawerIconWidthTablet : kDrawerIconWidth;
    auto* row = new TappableCard([this, item] { onItemTapped(item); });
    row->setObjectName(QStringLiteral("navDrawerItem"));
    row->setAccessibleName(item.title);
    row->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(24);
    const QColor tint = tk::toQColor(item.color.value_or(tk::Color(0xFF757575)));
    const std::optional<PictureOrIcon> leading = NavDrawerList::leadingOf(item);
    if (const auto* image = leading ? std::get_if<AssetImage>(&*leading) : nullptr) {
        auto* picture = new QLabel;
        picture->setPixmap(QPixmap(image->resourcePath())
                               .scaledToWidth(iconSize * picture->devicePixelRatioF(), Qt::SmoothTransformation));
        picture->setFixedWidth(iconSize);
        layout->addWidget(picture);
    } else if (const auto* icon = leading ? std::get_if<MaterialIcon>(&*leading) : nullptr) {
        layout->addWidget(new MaterialIconView(*icon, iconSize, tint));
    }
    const QColor textColour = tk::toQColor(item.itemTextColor.value_or(tk::Color(0xDD000000)));
    layout->addWidget(drawerText(item.title, textColour, 15), 1);
    return row;
}

void NavDrawer::onItemTapped(const NavDrawerItem& item)
{
    using T = NavDrawerItemType;
    const FlavorConfig& config = FlavorConfig::instance();
    if (auto* frame = qobject_cast<CustomScaffold*>(parentWidget()))
        frame->closeDrawer();
    switch (item.itemType) {
    case T::logout:
    case T::clearChache:
        tk::detach(DefaultConfig::logOut(this));
        return;
    case T::share:
        UIHelper::shareText(this, QStringLiteral("Hey! Check out official ") + config.appTitle.value_or(QString()) +
                                      QStringLiteral(" App at: ") +
                                      os::storeListingUrl(config.appId.value_or(QString())).toString());
        return;
    case T::rate:
        rate();
        return;
    case T::home:
        openHome();
        return;
    case T::callUs:
        UIHelper::openCall(this, config.phoneNumber.value_or(QString()));
        return;
    default:
        if (item.goTo)
            moveTo(this, ScreenFactories::shared().make(*item.goTo));
        return;
    }
}

// The root Home is kept rather than stacked again: the routes above it go,
// and it shows its first tab (the dashboard), so the row acts also when the
// drawer was opened on Home itself. Without a Home on the stack a new one is
// pushed.
void NavDrawer::openHome()
{
    tk::Navigator& navigator = tk::Navigator::of(this);
    const std::vector<tk::Route*>& routes = navigator.routes();
    const auto home = std::find_if(routes.cbegin(), routes.cend(), [](const tk::Route* route) {
        return route->content() && qobject_cast<const Home*>(route->content());
    });
    if (home == routes.cend()) {
        moveTo(this, new Home);
        return;
    }
    const tk::Route* root = *home;
    while (navigator.currentRoute() && navigator.currentRoute() != root)
        navigator.pop();
    if (auto* shell = root->content()->findChild<DefaultHomeScreen*>())
        shell->onItemTapped(0);
}

// This desktop has no in-app review prompt: the store listing opens.
void NavDrawer::rate()
{
    const QUrl listing = os::storeListingUrl(FlavorConfig::instance().appId.value_or(QString()));
    if (!os::openUrl(listing))
        UIHelper::showMessage(this, UIHelper::couldNotOpen(listing.toString()));
}
