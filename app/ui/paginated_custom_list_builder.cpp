/*
 * Puts a lazy list in a box and keeps the caller's scroll bar in step with the list's own: the
 * value both ways, the range only from list to caller.
 */
#include "app/ui/paginated_custom_list_builder.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr int kTopMargin = 10;

} // namespace

PaginatedCustomListBuilder::PaginatedCustomListBuilder(Properties properties, QWidget* parent)
    : QWidget(parent), m_list(nullptr)
{
    QScrollBar* controller = properties.controller;
    if (!controller)
        throw std::invalid_argument("PaginatedCustomListBuilder: no controller");
    m_list = new LazyList(properties.itemCount, std::move(properties.itemBuilder), Axis::Vertical,
                          /*shrinkWrap=*/false, this);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, kTopMargin, 0, 0);
    box->addWidget(m_list);

    QScrollBar* own = m_list->verticalScrollBar();
    // Range before value, since setValue() clamps to the range.
    controller->setRange(own->minimum(), own->maximum());
    controller->setValue(own->value());
    connect(own, &QScrollBar::rangeChanged, controller, &QScrollBar::setRange);
    connect(own, &QScrollBar::valueChanged, controller, &QScrollBar::setValue);
    // The two value connections do not loop: a scroll bar set to the value it already has emits
    // nothing.
    connect(controller, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}
