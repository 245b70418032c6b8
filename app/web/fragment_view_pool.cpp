#include "app/web/fragment_view_pool.h"

#include "app/web/app_web_profile.h"
#include "app/web/fragment_view.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QWebEngineView>

#include <vector>

namespace {

std::vector<QWebEngineView*>& idleViews()
{
    static std::vector<QWebEngineView*> views;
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
    std::vector<QWebEngineView*>& idle = idleViews();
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
    view->setParent(nullptr);
    std::vector<QWebEngineView*>& idle = idleViews();
    if (!g_fragmentPoolClosed && int(idle.size()) < kMaxIdle && view->page()->profile() == AppWebProfile::current())
        idle.push_back(view);
    else
        delete view;
}

void FragmentViewPool::setInteractive(QWebEngineView* view, bool interactive)
{
    // Every view of the pool is one.
    static_cast<FragmentWebView*>(view)->setInteractive(interactive);
}

void FragmentViewPool::clear()
{
    std::vector<QWebEngineView*> views = std::exchange(idleViews(), {});
    for (QWebEngineView* view : views)
        delete view;
}

int FragmentViewPool::idleCount()
{
    return int(idleViews().size());
}
