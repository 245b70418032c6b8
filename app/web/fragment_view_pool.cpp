#include "app/web/fragment_view_pool.h"

#include "app/web/app_web_profile.h"
#include "app/web/fragment_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWebEngineView>

#include <vector>

namespace {

std::vector<QWebEngineView*>& idleViews()
{
    static std::vector<QWebEngineView*> views;
    return views;
}

void makeTransparentForInput(QWidget* widget, bool transparent)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    widget->setFocusPolicy(transparent ? Qt::NoFocus : Qt::StrongFocus);
}

// The engine gives a view the widget that draws it when its page first
// shows, and may replace it: each one gets the view's input setting.
class InputSetting final : public QObject {
public:
    explicit InputSetting(QWebEngineView* view) : QObject(view) { view->installEventFilter(this); }
    bool transparent = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                makeTransparentForInput(static_cast<QWidget*>(child), transparent);
        }
        return false;
    }
};

QWebEngineView* newFragmentView()
{
    static const bool clearedAtQuit = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         &FragmentViewPool::clear);
        return true;
    }();
    (void)clearedAtQuit;
    auto* view = new QWebEngineView;
    new InputSetting(view);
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
    if (int(idle.size()) < kMaxIdle && view->page()->profile() == AppWebProfile::current())
        idle.push_back(view);
    else
        delete view;
}

void FragmentViewPool::setInteractive(QWebEngineView* view, bool interactive)
{
    auto* setting = view->findChild<InputSetting*>(QString(), Qt::FindDirectChildrenOnly);
    setting->transparent = !interactive;
    makeTransparentForInput(view, !interactive);
    for (QWidget* child : view->findChildren<QWidget*>())
        makeTransparentForInput(child, !interactive);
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
