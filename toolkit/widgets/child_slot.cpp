#include "toolkit/widgets/child_slot.h"

#include <QVBoxLayout>

namespace tk {

ChildSlot::ChildSlot(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void ChildSlot::setChild(QWidget* child)
{
    if (child == m_child)
        return;
    if (QWidget* old = m_child) {
        m_layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    m_child = child;
    if (!child)
        return;
    m_layout->addWidget(child);
    // A layout shows a child added to a visible parent only on the next turn
    // of the event loop; show it now so the new tree is there at once, unless
    // the builder hid it on purpose.
    if (!(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        child->show();
}

} // namespace tk
