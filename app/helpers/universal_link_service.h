#pragma once

#include "app/config/screen_request.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace os {
class AppLinks;
}
namespace tk {
class NavigatorKey;
}

// Opens the screen an app link names, for the link the app was started with
// and for each link a later start hands over. A link's first path segment is
// its kind, the second its id, its query field "type" its type; scheme and
// host are not looked at. Signed out, every link opens the opening screen.
// The screen replaces the route on top of the navigator the service was
// started with, once the current frame is drawn; while that key has no
// navigator a link opens nothing and is dropped.
class UniversalLinkService final : public QObject {
public:
    explicit UniversalLinkService(std::unique_ptr<os::AppLinks> links);
    ~UniversalLinkService() override;
    Q_DISABLE_COPY_MOVE(UniversalLinkService)

    // The one service of the process, made on first use from this start's
    // command line and the user's hand-over socket.
    [[nodiscard]] static UniversalLinkService& instance();
    // For tests only: `service` becomes the process's instance; null makes
    // the next instance() call make one anew.
    static void setInstanceForTesting(std::unique_ptr<UniversalLinkService> service);

    // Handles the start link, then listens for later links. A failure of
    // either is only logged. Only the first call counts; `navigatorKey`
    // must outlive the service.
    void init(tk::NavigatorKey& navigatorKey);

private:
    void handleDeepLink(const QUrl& link);
    QCoro::Task<> navigateToScreen(QString kind, std::optional<QString> id, std::optional<QString> type);
    [[nodiscard]] static QCoro::Task<ScreenRequest> liveClassScreen(std::optional<QString> streamId);
    void navigate(ScreenRequest screen);

    std::unique_ptr<os::AppLinks> m_links;
    tk::NavigatorKey* m_navigatorKey = nullptr;
};
