/*
 * Swaps one child widget for another by fading a snapshot of the old one out above the new. The
 * old child is deleted at once, so only its picture outlives the swap. That label sits outside the
 * layout and is sized by hand.
 */
#include "app/screens/onboarding/cross_fade.h"

#include "toolkit/time/animation.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QStackedLayout>

#include <chrono>

CrossFade::CrossFade(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child)
{
    auto* layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_child);
}

CrossFade::~CrossFade() = default;

bool CrossFade::isFading() const
{
    return m_fade && m_fade->isRunning();
}

void CrossFade::setChild(QWidget* child)
{
    // Stopped before the label goes, because the animation's step writes to an opacity effect the
    // label owns.
    if (m_fade)
        m_fade->stop();
    delete m_fadingOut;
    m_fadingOut = new QLabel(this);
    m_fadingOut->setPixmap(m_child->grab());
    m_fadingOut->setGeometry(rect());
    auto* opacity = new QGraphicsOpacityEffect(m_fadingOut);
    m_fadingOut->setGraphicsEffect(opacity);
    delete m_child;
    m_child = child;
    auto* stack = static_cast<QStackedLayout*>(layout());
    stack->addWidget(m_child);
    stack->setCurrentWidget(m_child);
    m_fadingOut->show();
    // The new child was parented after the label and would otherwise cover it.
    m_fadingOut->raise();
    m_fade = std::make_unique<tk::Animation>(
        std::chrono::milliseconds(kDurationMs), [opacity](double progress) { opacity->setOpacity(1 - progress); },
        [this] {
            m_fadingOut->deleteLater();
            // Null makes the next swap's delete a no-op and lets resizeEvent skip the label.
            m_fadingOut = nullptr;
        });
    m_fade->start();
}

void CrossFade::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_fadingOut)
        m_fadingOut->setGeometry(rect());
}
