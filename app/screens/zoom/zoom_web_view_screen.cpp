#include "app/screens/zoom/zoom_web_view_screen.h"

#include "app/helpers/zoom_helper.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/storage/local_repo.h"
#include "platform/os/wake_lock.h"
#include "platform/player/system_ui.h"
#include "toolkit/navigation/will_pop_scope.h"

#include <QVBoxLayout>

namespace {

using player::SystemUi;
using player::SystemUiOverlay;

} // namespace

ZoomWebViewScreen::ZoomWebViewScreen(QString meetingNumber, QString password, QWidget* parent)
    : tk::Screen(parent),
      m_link(ZoomHelper::meetingPageLink(meetingNumber, password, LocalRepo().getUserName())),
      m_wakeLock(std::make_unique<os::WakeLock>())
{
    setObjectName(QStringLiteral("ZoomWebViewScreen"));
    m_wakeLock->acquire();
    SystemUi::setEnabledOverlays({});
    new tk::WillPopScope(this, [this]() -> QCoro::Task<bool> {
        leave();
        co_return true;
    });
}

ZoomWebViewScreen::~ZoomWebViewScreen()
{
    leave();
}

QWidget* ZoomWebViewScreen::build()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new MyWebView({.url = m_link.toString(QUrl::FullyEncoded), .showAppBar = true, .sideInset = 0}));
    return page;
}

void ZoomWebViewScreen::leave()
{
    m_wakeLock->release();
    SystemUi::setEnabledOverlays({SystemUiOverlay::top, SystemUiOverlay::bottom});
}
