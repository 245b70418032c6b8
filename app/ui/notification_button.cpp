/*
 * Shows a bell button with an unread badge, or collapses to nothing when the bell is not wanted.
 * rebuild() decides between the two and makes the button anew each time, while the count lives in
 * m_count and so outlasts the button. The first show event subscribes to the notification bloc,
 * whose states pass through unreadCountOf() into showCount(). showCount() is the one place that
 * sets the badge's text, visibility and position.
 */
#include "app/ui/notification_button.h"

#include "app/blocs/notification/notification_bloc.h"
#include "app/config/default_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <exception>

namespace {

constexpr int kBellIconSize = 24;
constexpr int kBellButtonSize = 40;
constexpr int kBadgeOverlap = 4;
constexpr int kBadgeMinimumSize = 16;
constexpr int kBadgeFontSize = 8;

bool toolbarNotificationWanted()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        return configuration && configuration->sections.TOOLBAR_NOTIFICATION.value_or(QString()) == u"1";
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The notification button found no readable configuration: ") +
             QString::fromUtf8(error.what()));
        return false;
    }
}

// States other than these two count as 0, so the badge disappears while the bloc is in one of
// them.
int unreadCountOf(const NotificationState& state)
{
    if (const auto* loaded = std::get_if<NotificationsLoaded>(&state))
        return loaded->unreadCount;
    if (const auto* counted = std::get_if<NotificationCountLoaded>(&state))
        return counted->count;
    return 0;
}

} // namespace

NotificationButton::NotificationButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout must be in place by now, because rebuild() adds the bell to it.
    rebuild();
}

NotificationButton::~NotificationButton() = default;

QString NotificationButton::badgeText(int count)
{
    if (count < 1)
        return {};
    return count > kBadgeCap ? QStringLiteral("99+") : QString::number(count);
}

QToolButton* NotificationButton::bell() const
{
    return m_bell;
}

QString NotificationButton::shownBadge() const
{
    // isHidden() is true only when the badge itself was hidden. isVisible() would also be false
    // while the window around it is not shown yet.
    return m_badge && !m_badge->isHidden() ? m_badge->text() : QString();
}

void NotificationButton::rebuild()
{
    // The badge is a child of the bell and is deleted with it. Both members are QPointers and turn
    // null by themselves, so the early return below leaves no dangling pointer.
    delete m_bell;
    if (!toolbarNotificationWanted() || DefaultConfig::inReviewMode()) {
        setFixedSize(0, 0);
        return;
    }
    auto* bell = new QToolButton;
    bell->setAutoRaise(true);
    bell->setCursor(Qt::PointingHandCursor);
    bell->setToolTip(QStringLiteral("Notifications"));
    bell->setIcon(AssetHelper::notificationIcon());
    bell->setIconSize(QSize(kBellIconSize, kBellIconSize));
    bell->setFixedSize(kBellButtonSize, kBellButtonSize);
    connect(bell, &QToolButton::clicked, this, [this] {
        tk::guarded(
            [this] { moveTo(this, ScreenFactories::shared().make({.id = ScreenId::NotificationHistoryScreen})); });
    });
    // The badge sits over the icon's top-right corner, overlapping it.
    auto* badge = new QLabel(bell);
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumSize(kBadgeMinimumSize, kBadgeMinimumSize);
    // The radius is half the badge's height, 8 for 16, which gives it round ends at any width.
    badge->setStyleSheet(QStringLiteral("background: #F44336; color: white; font-weight: bold; font-size: %1px; "
                                        "border-radius: %2px; padding: 0 3px;")
                             .arg(kBadgeFontSize)
                             .arg(kBadgeMinimumSize / 2));
    layout()->addWidget(bell);
    m_bell = bell;
    m_badge = badge;
    // Lifts the fixed zero size that an earlier rebuild without a bell may have set. Otherwise the
    // new bell would have no room.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The new badge starts out blank, so the last known count is put back without waiting for the
    // bloc.
    showCount(m_count);
}

void NotificationButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come each time the widget reappears, and the flag keeps it to one subscription.
    // It is set before the lookup, so a lookup that throws is not repeated at the next show.
    if (m_following)
        return;
    m_following = true;
    tk::guarded([this] {
        auto& bloc = tk::read<NotificationBloc>(this);
        // Takes over the count the bloc has already reached, before listening for later states.
        showCount(unreadCountOf(bloc.state()));
        m_subscription = bloc.subscribe([this](const NotificationState& state) { showCount(unreadCountOf(state)); });
    });
}

void NotificationButton::showCount(int count)
{
    // Stored before the check, so a count that arrives while the bell is absent appears at the
    // next rebuild.
    m_count = count;
    if (!m_badge || !m_bell)
        return;
    const QString text = badgeText(count);
    m_badge->setText(text);
    m_badge->setVisible(!text.isEmpty());
    // The label must be resized to its new text before its width is read below.
    m_badge->adjustSize();
    const int width = qMax(kBadgeMinimumSize, m_badge->width());
    const int iconRight = (kBellButtonSize + kBellIconSize) / 2;
    const int iconTop = (kBellButtonSize - kBellIconSize) / 2;
    // The right edge is fixed and a wider text grows to the left. The icon spans 8 to 32 in the 40
    // wide button, so a badge 16 wide sits at x 32 + 4 - 16 = 20 and y 8 - 4 = 4, and one 22 wide
    // starts at x 14.
    m_badge->setGeometry(iconRight + kBadgeOverlap - width, iconTop - kBadgeOverlap, width, kBadgeMinimumSize);
}
