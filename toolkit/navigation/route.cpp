#include "toolkit/navigation/route.h"

#include "toolkit/navigation/navigator.h"

#include <QEvent>

namespace tk {

Route::Route(QWidget* content) : m_content(content)
{
    if (content) {
        // Reparenting clears the focus the content chose while it was made.
        m_chosenFocus = content->focusWidget();
        content->setParent(this);
        // The route sizes its content once placed (layOutContent); shown
        // unsized, the content would first be sized to its own hint, laying
        // its texts out for nothing.
        content->setAttribute(Qt::WA_Resized);
        content->show();
    }
}

Route::~Route() = default;

Navigator* Route::navigator() const
{
    return qobject_cast<Navigator*>(parentWidget());
}

bool Route::isCurrent() const
{
    const Navigator* owner = navigator();
    return owner && owner->currentRoute() == this;
}

Route* Route::of(const QWidget* context)
{
    for (const QWidget* widget = context; widget; widget = widget->parentWidget())
        if (auto* route = qobject_cast<Route*>(const_cast<QWidget*>(widget)))
            return route;
    return nullptr;
}

void Route::place(const QRect& area)
{
    setGeometry(area);
}

void Route::transition(bool, std::function<void()> done)
{
    done();
}

void Route::layOutContent()
{
    if (m_content)
        m_content->setGeometry(contentGeometry());
}

bool Route::event(QEvent* event)
{
    // The content's size hint changed.
    if (event->type() == QEvent::LayoutRequest)
        layOutContent();
    return QWidget::event(event);
}

void Route::resizeEvent(QResizeEvent*)
{
    layOutContent();
}

void Route::focusInEvent(QFocusEvent*)
{}

void Route::focusOutEvent(QFocusEvent*)
{}

} // namespace tk
