#include "app/ui/lazy_html_view.h"

#include "toolkit/async/uncaught_error.h"

#include <QTimer>
#include <QVBoxLayout>

LazyHtmlView::LazyHtmlView(TestHtmlWidgetSelector::Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(kPlaceholderHeight);
}

void LazyHtmlView::make()
{
    if (m_selector)
        return;
    m_selector = new TestHtmlWidgetSelector(std::move(m_properties));
    setMinimumHeight(0);
    m_layout->addWidget(m_selector);
}

void LazyHtmlView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Not during the paint: making the renderer changes the layout.
    if (m_selector || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] { tk::guarded([this] { make(); }); });
}
