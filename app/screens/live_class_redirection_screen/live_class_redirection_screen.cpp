/*
 * Runs the live-class flow once from a page that shows only a spinner, then takes that page off
 * the stack. build() schedules run() after a frame, run() hands the record from liveClass() to
 * LiveVideoHelper::videoClick and waits for it, and leaveWhenDone() then decides how the page
 * goes. m_done links them: back is refused until run() sets it.
 */
#include "app/screens/live_class_redirection_screen/live_class_redirection_screen.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/live/course_live_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

// Keeps an argument that was not given apart from one that was: a missing one becomes nullopt,
// while a number such as 1 comes out as the text "1".
std::optional<QString> redirectionText(const QVariant& argument)
{
    return argument.isValid() && !argument.isNull() ? std::optional(argument.toString()) : std::nullopt;
}

} // namespace

LiveClassRedirectionScreen::Properties
LiveClassRedirectionScreen::Properties::fromArguments(const QVariantList& arguments)
{
    // value() gives an invalid variant past the end of the list, so a short list is accepted: with
    // six arguments, index 6 is missing and isPurchased stays nullopt.
    return {
        .id = arguments.value(0).toString(),
        .isFolderWise = arguments.value(1).toBool(),
        .ytFlag = redirectionText(arguments.value(2)),
        .courseId = arguments.value(3).toString(),
        .fromPushNotification = arguments.value(4).toBool(),
        .fromNotificationHistory = arguments.value(5).toBool(),
        .isPurchased = redirectionText(arguments.value(6)),
    };
}

LiveClassRedirectionScreen::LiveClassRedirectionScreen(Properties properties, LiveVideoHelper::Ui ui, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties)), m_ui(std::move(ui))
{
    setObjectName(QStringLiteral("LiveClassRedirectionScreen"));
    new tk::WillPopScope(this, [self = QPointer(this)]() -> QCoro::Task<bool> { co_return self && self->m_done; });
}

CourseLiveData LiveClassRedirectionScreen::liveClass() const
{
    CourseLiveData live;
    // An empty id stays absent: the flow refuses it.
    if (!m_properties.id.isEmpty())
        live.id = m_properties.id.toStdString();
    if (!m_properties.courseId.isEmpty())
        live.courseId = m_properties.courseId.toStdString();
    bool number = false;
    // The whole text must parse: "2" gives 2, while "2x" fails and gives 0.
    const int ytFlag = m_properties.ytFlag.value_or(QString()).toInt(&number);
    live.ytFlag = number ? ytFlag : 0;
    if (m_properties.isPurchased == u"1")
        live.isPurchased = "1";
    live.lowLatencyEnabled = false;
    return live;
}

QWidget* LiveClassRedirectionScreen::build()
{
    // build() may be called again, and the flag keeps a second call from starting a second run.
    if (!m_started) {
        m_started = true;
        tk::addPostFrameCallback(this, [self = QPointer(this)] {
            if (self)
                tk::detach(self->run());
        });
    }
    return new CustomScaffold({.body = new Loading});
}

QCoro::Task<> LiveClassRedirectionScreen::run()
{
    // Everything needed across the wait is copied into locals, because the page can be destroyed
    // while the flow is suspended; `self` tells afterwards whether it was.
    const QPointer<LiveClassRedirectionScreen> self(this);
    const CourseLiveData live = liveClass();
    const LiveVideoHelper::Road road{.fromNotificationHistory = m_properties.fromNotificationHistory,
                                     .fromPushNotification = m_properties.fromPushNotification};
    const LiveVideoHelper::Ui ui = m_ui;
    try {
        co_await LiveVideoHelper::videoClick(this, live, m_properties.isFolderWise, road, ui);
    } catch (...) {
        // The flow has shown why; the page leaves below.
    }
    if (!self)
        co_return;
    // Set before trying to leave, so that back already works if the page has to stay for a while.
    m_done = true;
    // The page may not be able to leave yet, so each later stack change tries again. The queued
    // connection lets the navigator finish its change before leaveWhenDone() alters the stack
    // itself; the timer below makes the first try even if the stack never changes.
    if (tk::Route* route = tk::Route::of(this)) {
        connect(route->navigator(), &tk::Navigator::stackChanged, this, &LiveClassRedirectionScreen::leaveWhenDone,
                Qt::QueuedConnection);
    }
    QTimer::singleShot(0, this, &LiveClassRedirectionScreen::leaveWhenDone);
}

void LiveClassRedirectionScreen::leaveWhenDone()
{
    tk::Route* route = tk::Route::of(this);
    tk::Navigator* navigator = route ? route->navigator() : nullptr;
    if (!navigator)
        return;
    const std::vector<tk::Route*>& routes = navigator->routes();
    // A queued call can arrive after the route has left the stack; then there is nothing to do.
    const auto own = std::find(routes.begin(), routes.end(), route);
    if (own == routes.end())
        return;
    // A deep link puts the page in place of the one on top, which may have
    // been the only one: with nothing below, the page makes way for Home.
    const bool alone = own == routes.begin();
    // With the stack written bottom to top, [page] is replaced by Home, [list, page] is popped,
    // [list, page, player] loses the middle route, and [page, player] waits until the player
    // closes.
    if (route->isCurrent()) {
        if (alone)
            moveTo(this, ScreenFactories::shared().make({.id = ScreenId::Home}), {.pushReplacement = true});
        else
            navigator->pop();
        return;
    }
    // A sheet or a dialog over the page is still the run's business; a page
    // over it is what the run opened. Alone, the page stays under it until
    // that screen closes.
    if (!alone && std::any_of(own + 1, routes.end(), [](const tk::Route* above) { return above->isOpaque(); }))
        navigator->removeRoute(route);
}

void addLiveClassRedirectionScreen(ScreenFactories& factories)
{
    factories.add(ScreenId::LiveClassRedirectionScreen, [](const ScreenRequest& spec) {
        return new LiveClassRedirectionScreen(LiveClassRedirectionScreen::Properties::fromArguments(spec.arguments));
    });
}
