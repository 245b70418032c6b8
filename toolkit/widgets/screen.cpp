#include "toolkit/widgets/screen.h"

#include "toolkit/async/uncaught_error.h"

#include <QEvent>

namespace tk {

Screen::Screen(QWidget* parent) : ChildSlot(parent)
{}

void Screen::setState(const std::function<void()>& change)
{
    if (change)
        change();
    if (m_built)
        buildPage();
}

bool Screen::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_built) {
        m_built = true;
        guarded([this] { buildPage(); });
    }
    return ChildSlot::event(event);
}

void Screen::buildPage()
{
    setChild(build());
}

} // namespace tk
