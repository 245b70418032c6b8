#include "app/screens/notifications/notification_history_screen.h"

#include "app/blocs/notification/notification_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/style_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/lazy_list.h"
#include "app/ui/no_data.h"
#include "app/ui/tiles/notification_history_tile.h"
#include "app/ui/tiles/orlenby_notification_history_tile.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/circular_progress_indicator.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QVBoxLayout>

namespace {

QWidget* centredProgress()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new tk::CircularProgressIndicator, 0, Qt::AlignCenter);
    return box;
}

// Newest first: row i is the notification stored at count - 1 - i. A card
// that cannot be made leaves its row empty.
QWidget* historyList(const QList<PushNotification>& notifications, const QString& userName)
{
    const qsizetype count = notifications.size();
    return new LazyList(
        count,
        [notifications, userName, count](int index) -> QWidget* {
            try {
                return StyleHelper::getNotificationCard(QVariant::fromValue(notifications.at(count - 1 - index)),
                                                        userName);
            } catch (...) {
                dLog(QStringLiteral("Error building notification tile at index ") + QString::number(index) +
                     QStringLiteral(": ") + QString::fromStdString(tk::describeError(std::current_exception())));
                return nullptr;
            }
        },
        Axis::Vertical, false);
}

QWidget* historyBody(const NotificationState& state, const QString& userName)
{
    if (std::holds_alternative<NotificationInitial>(state) || std::holds_alternative<NotificationLoading>(state))
        return centredProgress();
    if (const auto* error = std::get_if<NotificationError>(&state))
        return new NoData(QStringLiteral("Error loading notifications: ") + error->message,
                          NoDataScreenType::notification);
    if (const auto* loaded = std::get_if<NotificationsLoaded>(&state); loaded && !loaded->notifications.isEmpty())
        return historyList(loaded->notifications, userName);
    return new NoData(QStringLiteral("No notifications"), NoDataScreenType::notification);
}

template<typename Card>
void addNotificationCard(ScreenFactories& factories, ScreenId id)
{
    factories.add(id, [](const ScreenRequest& spec) {
        return new Card(spec.arguments.value(0).value<PushNotification>(), spec.arguments.value(1).toString());
    });
}

} // namespace

NotificationHistoryScreen::NotificationHistoryScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("NotificationHistoryScreen"));
    if (const std::optional<SignInData> user = LocalRepo().getUserData())
        m_userName = user->name;
}

QWidget* NotificationHistoryScreen::build()
{
    auto& bloc = tk::read<NotificationBloc>(this);
    // The count that marking read reports keeps the list on the page.
    auto* body = new tk::BlocBuilder<NotificationState>(
        bloc,
        [userName = m_userName](const NotificationState& state, QWidget*) { return historyBody(state, userName); },
        [](const NotificationState&, const NotificationState& current) {
            return !std::holds_alternative<NotificationCountLoaded>(current);
        });
    // The controller lives as long as the root, longer than the page.
    tk::addPostFrameCallback(this, [&bloc] { bloc.add(LoadNotifications{}); });
    return new CustomScaffold(
        {.body = body, .backgroundColor = tk::Color(0xFFFFFFFF), .title = QStringLiteral("Notifications")});
}

void addNotificationScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::NotificationHistoryScreen,
                  [](const ScreenRequest&) { return new NotificationHistoryScreen; });
    addNotificationCard<NotificationHistoryTile>(factories, ScreenId::NotificationHistoryTile);
    addNotificationCard<OrlenbyNotificationHistoryTile>(factories, ScreenId::OrlenbyNotificationHistoryTile);
}
