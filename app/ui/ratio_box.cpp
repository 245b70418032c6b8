#include "app/ui/ratio_box.h"

#include "platform/player/picture_fit.h"

AspectRatioBox::AspectRatioBox(double aspectRatio, QWidget* child, QWidget* parent)
    : QWidget(parent), m_aspectRatio(aspectRatio), m_child(child)
{
    child->setParent(this);
}

void AspectRatioBox::resizeEvent(QResizeEvent*)
{
    m_child->setGeometry(player::aspectFit(size(), m_aspectRatio));
}

void AspectRatioBox::setAspectRatio(double aspectRatio)
{
    if (aspectRatio == m_aspectRatio)
        return;
    m_aspectRatio = aspectRatio;
    updateGeometry();
    m_child->setGeometry(player::aspectFit(size(), m_aspectRatio));
}
