/*
 * Builds the page at the first show event and at every setState() after it, and hands the result
 * to the child slot.
 */
#include "toolkit/widgets/screen.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/widgets/error_widget.h"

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
        buildPage();
    }
    return ChildSlot::event(event);
}

void Screen::buildPage()
{
    try {
        setChild(build());
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        reportUncaught(error);
        // Without a replacement the slot keeps what it had: nothing after a first build, the
        // previous page after a rebuild.
        if (QWidget* replacement = buildErrorWidget(error))
            setChild(replacement);
    }
}

} // namespace tk
