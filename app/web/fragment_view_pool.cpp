#include "app/web/fragment_view_pool.h"

#include "app/web/app_web_profile.h"
#include "app/web/fragment_view.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineView>

#include <algorithm>
#include <vector>

namespace {

// Parked in the windows they were shown in, which may delete them: those
// are dropped from the list here.
std::vector<QPointer<QWebEngineView>>& idleViews()
{
    static std::vector<QPointer<QWebEngineView>> views;
    std::erase_if(views, [](const QPointer<QWebEngineView>& view) { return view.isNull(); });
    return views;
}

// After the application's last turn no view waits: the pages must go before
// their profile, which goes with the application.
bool g_fragmentPoolClosed = false;

void makeTransparentForInput(QWidget* widget, bool transparent)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    widget->setFocusPolicy(transparent ? Qt::NoFocus : Qt::StrongFocus);
}

// A pooled view. The engine gives a view the widget that draws it when its
// page first shows, and may replace it: each one gets the view's input
// setting.
class FragmentWebView final : public QWebEngineView {
public:
    FragmentWebView() = default;
    Q_DISABLE_COPY_MOVE(FragmentWebView)

    void setInteractive(bool interactive)
    {
        m_transparent = !interactive;
        makeTransparentForInput(this, m_transparent);
        for (QWidget* child : findChildren<QWidget*>())
            makeTransparentForInput(child, m_transparent);
    }

protected:
    void childEvent(QChildEvent* event) override
    {
        QWebEngineView::childEvent(event);
        // Polished, not added: an added child may not be made yet.
        if (event->type() == QEvent::ChildPolished && event->child()->isWidgetType())
            makeTransparentForInput(static_cast<QWidget*>(event->child()), m_transparent);
    }

private:
    bool m_transparent = false;
};

QWebEngineView* newFragmentView()
{
    static const bool clearedAtQuit = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         &FragmentViewPool::clear);
        return true;
    }();
    (void)clearedAtQuit;
    auto* view = new FragmentWebView;
    view->setPage(new FragmentPage(view));
    return view;
}

} // namespace

QWebEngineView* FragmentViewPool::take(QWidget* holder)
{
    std::vector<QPointer<QWebEngineView>>& idle = idleViews();
    // Last in, first out; one parked in the holder's window before any other.
    const auto sameWindow = std::find_if(idle.rbegin(), idle.rend(), [holder](const QPointer<QWebEngineView>& view) {
        return view->window() == holder->window();
    });
    if (sameWindow != idle.rend())
        std::rotate(sameWindow.base() - 1, sameWindow.base(), idle.end());
    QWebEngineView* view = nullptr;
    while (!idle.empty() && !view) {
        view = idle.back();
        idle.pop_back();
        if (view->page()->profile() != AppWebProfile::current()) {
            delete view;
            view = nullptr;
        }
    }
    if (!view)
        view = newFragmentView();
    view->setParent(holder);
    return view;
}

void FragmentViewPool::giveBack(QWebEngineView* view)
{
    static_cast<FragmentPage*>(view->page())->clear();
    view->hide();
    std::vector<QPointer<QWebEngineView>>& idle = idleViews();
    if (g_fragmentPoolClosed || int(idle.size()) >= kMaxIdle || view->page()->profile() != AppWebProfile::current()) {
        delete view;
        return;
    }
    // Parked in the holder's window, hidden, so that the next holder there
    // gets it without a change of window; a holder that is a window itself
    // is going, and takes its view out of windows.
    QWidget* holder = view->parentWidget();
    QWidget* window = holder ? holder->window() : nullptr;
    view->setParent(window == holder ? nullptr : window);
    idle.emplace_back(view);
}

void FragmentViewPool::setInteractive(QWebEngineView* view, bool interactive)
{
    // Every view of the pool is one.
    static_cast<FragmentWebView*>(view)->setInteractive(interactive);
}

void FragmentViewPool::clear()
{
    std::vector<QPointer<QWebEngineView>> views = std::exchange(idleViews(), {});
    for (const QPointer<QWebEngineView>& view : views)
        delete view.data();
}

int FragmentViewPool::idleCount()
{
    return int(idleViews().size());
}
