#include "app/ui/ratio_box.h"

#include <algorithm>

#include "platform/player/picture_fit.h"

namespace {

// A yielding box keeps this share of its window's height, its ratio's
// height allowing.
constexpr double kYieldingBoxLeastShare = 0.3;

} // namespace

AspectRatioBox::AspectRatioBox(double aspectRatio, QWidget* child, QWidget* parent)
    : QWidget(parent), m_aspectRatio(aspectRatio), m_child(child)
{
    child->setParent(this);
}

void AspectRatioBox::resizeEvent(QResizeEvent*)
{
    m_child->setGeometry(player::aspectFit(size(), m_aspectRatio));
    // A yielding box's hint follows its width, which its layout gives it.
    if (m_yields && width() != m_hintedWidth) {
        m_hintedWidth = width();
        updateGeometry();
    }
}

void AspectRatioBox::setYields(bool yields)
{
    m_yields = yields;
    updateGeometry();
}

QSize AspectRatioBox::sizeHint() const
{
    if (!m_yields)
        return QWidget::sizeHint();
    return {width(), heightForWidth(width())};
}

QSize AspectRatioBox::minimumSizeHint() const
{
    if (!m_yields)
        return QWidget::minimumSizeHint();
    return {0, std::min(heightForWidth(width()), int(window()->height() * kYieldingBoxLeastShare))};
}

void AspectRatioBox::setAspectRatio(double aspectRatio)
{
    if (aspectRatio == m_aspectRatio)
        return;
    m_aspectRatio = aspectRatio;
    updateGeometry();
    m_child->setGeometry(player::aspectFit(size(), m_aspectRatio));
}
