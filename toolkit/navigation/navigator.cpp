#include "toolkit/navigation/navigator.h"

#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/navigator_observer.h"
#include "toolkit/navigation/will_pop_scope.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

namespace tk {
namespace {

QCoro::Task<> discardResult(QCoro::Task<bool> task)
{
    co_await std::move(task);
}

} // namespace

Navigator::Navigator(QWidget* parent, NavigatorKey* key) : QWidget(parent), m_key(key)
{
    if (m_key) {
        if (m_key->m_navigator)
            throw std::logic_error("a navigator key names one navigator at a time");
        m_key->m_navigator = this;
    }
    // Back keys and buttons go to whatever widget has focus or is under the
    // pointer; only an application-wide filter sees them all.
    qApp->installEventFilter(this);
}

// Routes still on the stack go with their children; whoever awaits them is
// never resumed, rather than resumed into a navigator being torn down. The
// key lets go first: the routes and their pages go after this body, when
// what is left of the navigator is a plain QWidget, so a page being destroyed
// finds no navigator through the key rather than that remnant.
Navigator::~Navigator()
{
    if (m_key)
        m_key->m_navigator = nullptr;
}

NavigatorKey* Navigator::defaultKey()
{
    return &rootNavigatorKey();
}

Navigator* Navigator::maybeOf(const QWidget* context)
{
    for (const QWidget* widget = context; widget; widget = widget->parentWidget())
        if (auto* navigator = qobject_cast<Navigator*>(const_cast<QWidget*>(widget)))
            return navigator;
    return rootNavigatorKey().currentState();
}

Navigator& Navigator::of(const QWidget* context)
{
    if (Navigator* navigator = maybeOf(context))
        return *navigator;
    throw std::logic_error("no navigator above the widget");
}

void Navigator::addObserver(NavigatorObserver* observer)
{
    m_observers.push_back(observer);
}

void Navigator::removeObserver(NavigatorObserver* observer)
{
    std::erase(m_observers, observer);
}

template<typename Notify>
void Navigator::notifyObservers(const Notify& notify)
{
    // An observer may add or remove observers while being told.
    const auto observers = m_observers;
    for (NavigatorObserver* observer : observers)
        guarded([&] { notify(*observer); });
}

Route& Navigator::pushRoute(std::unique_ptr<Route> route)
{
    Route* previous = currentRoute();
    Route& pushed = install(std::move(route), {});
    notifyObservers([&](NavigatorObserver& observer) { observer.didPush(pushed, previous); });
    Q_EMIT stackChanged();
    return pushed;
}

Route& Navigator::replaceRoute(std::unique_ptr<Route> route, std::any result)
{
    Route* replaced = currentRoute();
    if (!replaced)
        return pushRoute(std::move(route));
    m_stack.pop_back();
    Route& pushed = install(std::move(route), {replaced});
    notifyObservers([&](NavigatorObserver& observer) { observer.didReplace(pushed, *replaced); });
    Q_EMIT stackChanged();
    replaced->m_popped.complete(std::move(result));
    return pushed;
}

Route& Navigator::pushRouteAndRemoveUntil(std::unique_ptr<Route> route, const std::function<bool(const Route&)>& keep)
{
    Route* previous = currentRoute();
    std::vector<Route*> removed;
    while (!m_stack.empty() && !keep(*m_stack.back())) {
        removed.push_back(m_stack.back());
        m_stack.pop_back();
    }
    Route& pushed = install(std::move(route), removed);
    Route* kept = m_stack.size() > 1 ? m_stack[m_stack.size() - 2] : nullptr;
    notifyObservers([&](NavigatorObserver& observer) {
        observer.didPush(pushed, previous);
        for (std::size_t i = 0; i < removed.size(); ++i)
            observer.didRemove(*removed[i], i + 1 < removed.size() ? removed[i + 1] : kept);
    });
    Q_EMIT stackChanged();
    for (Route* gone : removed)
        gone->m_popped.complete();
    return pushed;
}

Route& Navigator::install(std::unique_ptr<Route> owned, std::vector<Route*> retired)
{
    Route* route = owned.release();
    const bool first = m_stack.empty() && retired.empty();
    // The page being covered keeps where its focus was, for when it is on
    // top again.
    if (Route* covered = currentRoute()) {
        if (QWidget* focused = QApplication::focusWidget(); focused && covered->isAncestorOf(focused))
            covered->m_chosenFocus = focused;
    }
    route->setParent(this);
    m_stack.push_back(route);
    route->m_arriving = true;
    // The first route is simply there, as an app's first screen is; any other
    // is shown where its arrival starts, which repaints nothing it does not
    // cover yet.
    if (!first)
        route->prepareArrival();
    route->place(rect());
    route->show();
    route->raise();
    focusCurrent();
    const auto arrived = [this, guard = QPointer<Route>(route), retired = std::move(retired)] {
        if (guard)
            guard->m_arriving = false;
        for (Route* gone : retired)
            dispose(gone);
        updateVisibility();
    };
    if (first)
        arrived();
    else
        route->transition(true, arrived);
    return *route;
}

void Navigator::pop(std::any result)
{
    if (m_stack.empty()) {
        qWarning("Navigator::pop with no route");
        return;
    }
    Route* route = m_stack.back();
    m_stack.pop_back();
    Route* uncovered = currentRoute();
    updateVisibility();
    focusCurrent();
    route->transition(false, [this, guard = QPointer<Route>(route)] {
        if (guard)
            dispose(guard);
    });
    notifyObservers([&](NavigatorObserver& observer) { observer.didPop(*route, uncovered); });
    Q_EMIT stackChanged();
    // Last: the pusher resumes right here and may push again.
    route->m_popped.complete(std::move(result));
}

void Navigator::removeRoute(Route* route)
{
    const auto found = std::find(m_stack.begin(), m_stack.end(), route);
    if (found == m_stack.end())
        return;
    if (route == currentRoute()) {
        pop();
        return;
    }
    Route* below = found == m_stack.begin() ? nullptr : *(found - 1);
    m_stack.erase(found);
    dispose(route);
    updateVisibility();
    notifyObservers([&](NavigatorObserver& observer) { observer.didRemove(*route, below); });
    Q_EMIT stackChanged();
    route->m_popped.complete();
}

QCoro::Task<bool> Navigator::maybePop(std::any result)
{
    const QPointer<Navigator> self(this);
    const QPointer<Route> route(currentRoute());
    if (!route)
        co_return false;
    const QList<WillPopScope*> found = route->findChildren<WillPopScope*>();
    const std::vector<QPointer<WillPopScope>> hooks(found.begin(), found.end());
    for (const QPointer<WillPopScope>& hook : hooks) {
        if (!hook)
            continue;
        const bool allowed = co_await hook->willPop();
        // The hook may have popped the route itself, or closed the app.
        if (!self || !route || !route->isCurrent())
            co_return true;
        if (!allowed)
            co_return true;
    }
    if (!canPop())
        co_return false;
    pop(std::move(result));
    co_return true;
}

void Navigator::back()
{
    detach(discardResult(maybePop()));
}

void Navigator::dispose(Route* route)
{
    route->hide();
    route->deleteLater();
}

void Navigator::updateVisibility()
{
    bool covered = false;
    for (auto route = m_stack.rbegin(); route != m_stack.rend(); ++route) {
        (*route)->setVisible(!covered);
        covered = covered || ((*route)->isOpaque() && !(*route)->m_arriving);
    }
}

void Navigator::focusCurrent()
{
    // Keys must not reach a covered page, which may still hold the focus; a
    // page that focused one of its own widgets keeps that.
    Route* route = currentRoute();
    QWidget* focused = QApplication::focusWidget();
    if (!route || focused == route || route->isAncestorOf(focused))
        return;
    // A content that focused a widget while it was made (a dialog's field),
    // or had the focus there when it was covered, gets it back, so keys go
    // there without a click first.
    if (QWidget* chosen = route->m_chosenFocus; chosen && route->isAncestorOf(chosen) && chosen->isVisibleTo(route))
        chosen->setFocus(Qt::OtherFocusReason);
    else
        route->setFocus(Qt::OtherFocusReason);
}

bool Navigator::isBackEvent(QObject* watched, QEvent* event) const
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool altLeft = key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier;
        if (!escape && !altLeft)
            return false;
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::BackButton)
            return false;
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    if (widget == this || isAncestorOf(widget))
        return true;
    // An embedded native view (a web page) keeps the keyboard without a
    // focus widget, so its keys go to the window itself: the window's
    // outermost navigator takes them, or the page would have no way back.
    return widget->isWindow() && widget == window() && isOutermost();
}

bool Navigator::isOutermost() const
{
    for (const QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const Navigator*>(above))
            return false;
    return true;
}

bool Navigator::isCoveredKeyEvent(QObject* watched, QEvent* event) const
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const Route* current = currentRoute();
    return widget && current && widget != current && !current->isAncestorOf(widget) && isAncestorOf(widget);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // A page below the current route may still hold the focus; its keys go to
    // the current route instead, so Space cannot press a button behind a dialog.
    if (isCoveredKeyEvent(watched, event)) {
        focusCurrent();
        return true;
    }
    // With nothing to pop, the event goes on, to an outer navigator if any.
    if (!isBackEvent(watched, event) || !canPop())
        return false;
    // A route that refuses the back action swallows it, so no outer navigator
    // pops the page beneath it.
    if (currentRoute()->closesOnBack())
        back();
    return true;
}

void Navigator::resizeEvent(QResizeEvent*)
{
    for (QObject* child : children())
        if (auto* route = qobject_cast<Route*>(child))
            route->place(rect());
}

} // namespace tk
